#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Lines of the message window, each a buffer of messageLines.
constexpr int kWindowLines = 5;

// How the message window sets its lines; the page history sets them the same way.
struct MessageTypography {
    int fontSize;
    int lineSpacing;   // from the top of one line to the top of the next
    int shadowOffset;  // the grey shadow, right and down of the text
    Colour shadow;
    Colour text;
};
constexpr MessageTypography kMessageType{22, 25, 2, {100, 100, 100}, {255, 255, 255}};

// The window behind the text: "bg\message.bmp", half transparent. While a pause of the story
// runs (waitFrames) it is hidden and the pause counts down instead.
void drawWindowBackground(GameState& g, Platform& platform);

// Draws the filled lines of the window (line 1 always, up to line 5), each over a grey shadow.
void drawMessageLines(const GameState& g, Platform& platform);

// Where the text of line `line` (0 for the first) is drawn; its shadow lies
// kMessageType.shadowOffset right and down of it.
struct TextOrigin {
    int x, y;
};
TextOrigin messageLineOrigin(int line);

// Draws `image` where the page cursor stands: after the last character typed.
void drawAtPageCursor(const GameState& g, Platform& platform, ImageHandle image);

// The cursors' four-frame animation: each frame shows for two frames of the game.
void stepCursorAnimation(GameState& g);
// The animation frame to draw, 0 to 3.
int cursorFrameIndex(const GameState& g);

}  // namespace orv
