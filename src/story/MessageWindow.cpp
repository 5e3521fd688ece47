/*
 * Draws the story's message window from the state: its background, its lines of text with their
 * shadows, and an image at the page cursor. Lines and cursor share one origin and line spacing, so
 * they stay level. Each drawWindowBackground call during a pause also takes one frame off it.
 */
#include "story/MessageWindow.h"

#include <algorithm>

#include "state/Language.h"
#include "state/TextFace.h"

namespace orv {

namespace {

constexpr int kWindowX = 15;
constexpr int kWindowY = 390;
constexpr int kWindowAlpha = 100;

constexpr int kLineX = 20;
constexpr int kFirstLineY = 430;

constexpr int kCursorStepX = 23;
// About the width of an English letter in the English face at the window's size.
constexpr int kEnglishCursorStepX = 9;

void drawLines(const GameState& g, Platform& platform, int offset, Colour colour) {
    const int lines = std::clamp(g.lineNumber, 1, kWindowLines);
    for (int i = 0; i < lines; ++i) {
        if (g.messageLines[i][0] == '\0') continue;
        const TextOrigin origin = messageLineOrigin(i);
        platform.drawText(origin.x + offset, origin.y + offset, g.messageLines[i], colour);
    }
}

}  // namespace

void drawWindowBackground(GameState& g, Platform& platform) {
    if (g.waitFrames > 0) {
        g.waitFrames -= 1;
        return;
    }
    platform.setBlend(BLEND_ALPHA, kWindowAlpha);
    platform.drawImage(kWindowX, kWindowY, g.messageImage, true);
    // Puts the alpha back to 255, so that what is drawn next does not come out half transparent.
    platform.setBlend(BLEND_ALPHA, 255);
}

void drawMessageLines(const GameState& g, Platform& platform) {
    platform.setFontFace(textFace(static_cast<Language>(g.language)));
    platform.setFontSize(kMessageType.fontSize);
    // The shadows of all lines go down first, so that none covers the text of a neighbouring line.
    drawLines(g, platform, kMessageType.shadowOffset, kMessageType.shadow);
    drawLines(g, platform, 0, kMessageType.text);
}

TextOrigin messageLineOrigin(int line) {
    return {kLineX, kFirstLineY + kMessageType.lineSpacing * line};
}

void drawAtPageCursor(const GameState& g, Platform& platform, ImageHandle image) {
    // Level with the text of its line, one character step per column.
    const int step = g.language == LANGUAGE_ENGLISH ? kEnglishCursorStepX : kCursorStepX;
    platform.drawImage(kLineX + step * g.cursorColumn,
                       kFirstLineY + kMessageType.lineSpacing * (g.lineNumber - 1), image, true);
}

void stepCursorAnimation(GameState& g) {
    // Counter values 0 to 7 give 0, 0, 1, 1, 2, 2, 3, 3; the unsigned cast keeps a negative
    // counter from giving a negative frame.
    g.cursorFrame = static_cast<int>(static_cast<uint32_t>(g.frameCounter) % 8 / 2);
}

int cursorFrameIndex(const GameState& g) {
    return std::clamp(g.cursorFrame, 0, 3);
}

}  // namespace orv
