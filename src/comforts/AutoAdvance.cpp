/*
 * Times how long a page waits for the reader, then presses Space in the player's place.
 * followAutoAdvance starts or lengthens the pause after a frame, and prepareAutoAdvance compares
 * it with the delay before the next one. They share the waiting flag: clearing it makes the next
 * wait count from zero.
 */
#include "comforts/AutoAdvance.h"

#include <cstring>

#include "story/TextEngine.h"

namespace orv {

namespace {

constexpr int kBaseMs = 1200;
constexpr int kPerCharacterMs = 50;
constexpr int kMiddleTextWaitMs = 100;
constexpr int kFrameMs = 1000 / 60;

int charactersShown(const GameState& g) {
    size_t bytes = 0;
    // The cap stops the count at the buffer's end when a line has no terminator.
    for (const char* line : g.messageLines) bytes += strnlen(line, kMessageLineBytes);
    return static_cast<int>(bytes / 2);  // two bytes a character
}

// A story frame also waits the text speed's delay; a dialogue frame does not.
int frameMs(const GameState& g) {
    return g.scene == SCENE_STORY ? kFrameMs + g.settings.textWaitMs : kFrameMs;
}

}  // namespace

bool readingText(const GameState& g) {
    return g.scene == SCENE_STORY || (g.scene == SCENE_STAGE && g.playMode == PLAY_DIALOGUE &&
                                      g.gameOverActive == 0 && g.hearts >= 0);
}

void prepareAutoAdvance(AutoAdvance& automatic, const GameState& g, Platform& platform,
                        const ComfortInput& input) {
    if (!readingText(g)) return;
    if (input.justPressed(KEY_A)) {
        automatic.on = !automatic.on;
        automatic.waiting = false;
    }
    if (automatic.on && automatic.waiting && automatic.elapsedMs >= automatic.delayMs) {
        platform.pressKeys(keyBit(KEY_SPACE));
        // One pause gives one press; a reader still waiting after the frame starts a new pause.
        automatic.waiting = false;
    }
}

void followAutoAdvance(AutoAdvance& automatic, const GameState& g) {
    if (!automatic.on || !readingText(g)) {
        automatic.waiting = false;
        return;
    }
    const TextTable table =
        g.scene == SCENE_STORY ? storyTable(g.language) : dialogueTable(g.language);
    if (readerWait(g, table) == ReaderWait::None) {
        automatic.waiting = false;
    } else if (!automatic.waiting) {
        automatic.waiting = true;
        automatic.elapsedMs = 0;
        const int middleSpeedMs = kBaseMs + kPerCharacterMs * charactersShown(g);
        // Fixed when the wait begins: 40 characters give 1200 + 2000 = 3200 ms, a textWaitMs of 50
        // halves that to 1600, and 0 presses before the next frame. Multiplying before dividing
        // keeps the integer result from losing the ratio.
        automatic.delayMs = middleSpeedMs * g.settings.textWaitMs / kMiddleTextWaitMs;
    } else {
        automatic.elapsedMs += frameMs(g);
    }
}

}  // namespace orv
