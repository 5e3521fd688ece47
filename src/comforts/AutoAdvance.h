#pragma once

#include "comforts/ComfortInput.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Auto-advance in the story and the stage dialogues: where the reader waits for Space, one press
// of Space is made for the player after a pause that grows with the page (1.2 s and 50 ms a
// character at the middle text speed, longer or shorter with the setting). The press is a real
// one: a recording keeps it. A (the key) turns it on and off; it is off at start-up.
struct AutoAdvance {
    bool on = false;
    bool waiting = false;  // the reader waited for advance after the last frame
    int elapsedMs = 0;
    int delayMs = 0;

    bool operator==(const AutoAdvance&) const = default;
};

// Whether the scene reads text this frame: the story, or a dialogue inside a stage.
bool readingText(const GameState& g);

// Before a frame of the scene: A turns it on or off, and a pause run out presses Space.
void prepareAutoAdvance(AutoAdvance& automatic, const GameState& g, Platform& platform,
                        const ComfortInput& input);
// After a frame of the scene: follows the reader's waiting.
void followAutoAdvance(AutoAdvance& automatic, const GameState& g);
// Starts the pause again, as when the history or the pause has been open.
inline void restartAutoAdvance(AutoAdvance& automatic) {
    automatic.waiting = false;
}

}  // namespace orv
