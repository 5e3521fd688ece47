/*
 * Turns a held menu button into single moves spaced by a countdown that the calling screen owns
 * and passes in each frame.
 */
#include "menus/KeyRepeat.h"

#include "platform/Input.h"

namespace orv {

bool heldKeyActs(int32_t& countdown, RepeatCount count) {
    bool acts = false;
    if (countdown == 0) {
        countdown = kKeyRepeatFrames;
        if (count == RepeatCount::FromNextFrame) return true;
        acts = true;
    }
    // With FromSameFrame the reload to 20 drops to 19 at once, so the next move falls 20 frames
    // later, not 21.
    if (countdown > 0) --countdown;
    return acts;
}

CursorStep stepVerticalCursor(uint32_t pad, CursorRoom room, int32_t& countdown,
                              RepeatCount count) {
    int direction = 0;
    if ((pad & BTN_DOWN) != 0 && room.down) {
        direction = 1;
    } else if ((pad & BTN_UP) != 0 && room.up) {
        direction = -1;
    } else {
        countdown = 0;
        return {false, 0};
    }
    return {true, heldKeyActs(countdown, count) ? direction : 0};
}

}  // namespace orv
