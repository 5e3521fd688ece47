#pragma once

#include <cstdint>

#include "platform/Input.h"

namespace orv {

// The player's input of one loop iteration as the comforts read it, before any of it is kept
// from the game: the keys held and just pressed, and pad 1 (keyboard and pad) likewise.
struct ComfortInput {
    KeySet held = 0;
    KeySet pressed = 0;
    uint32_t pad = 0;
    uint32_t padPressed = 0;

    bool justPressed(Key key) const { return (pressed & keyBit(key)) != 0; }
    bool justPressed(uint32_t padBits) const { return (padPressed & padBits) != 0; }
};

// Esc on the keyboard or Start (button 8) on the pad: the field pause's key. The pad's button 3,
// which pad 1 also reads as Esc's bit, stays the talisman bomb.
inline bool pauseKeyPressed(const ComfortInput& input) {
    return input.justPressed(KEY_ESC) || input.justPressed(padKey(8));
}

}  // namespace orv
