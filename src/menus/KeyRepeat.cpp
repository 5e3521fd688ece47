#include "menus/KeyRepeat.h"

#include "platform/Input.h"

namespace orv {

CursorStep stepVerticalCursor(uint32_t pad, bool canGoDown, bool canGoUp, int32_t& countdown,
                              RepeatCount count) {
    int direction = 0;
    if ((pad & BTN_DOWN) != 0 && canGoDown) {
        direction = 1;
    } else if ((pad & BTN_UP) != 0 && canGoUp) {
        direction = -1;
    } else {
        countdown = 0;
        return {false, 0};
    }

    int move = 0;
    if (countdown == 0) {
        countdown = kKeyRepeatFrames;
        move = direction;
        if (count == RepeatCount::FromNextFrame) return {true, move};
    }
    if (countdown > 0) --countdown;
    return {true, move};
}

}  // namespace orv
