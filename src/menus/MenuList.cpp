#include "menus/MenuList.h"

#include "menus/KeyRepeat.h"
#include "menus/MenuHighlight.h"
#include "menus/MenuSound.h"
#include "menus/ReturnToTitle.h"

namespace orv {

namespace {

void moveToRow(GameState& g, const MenuList& list, int row) {
    g.*list.index = row;
    g.*list.barY = list.firstBarY + kMenuRowSpacing * row;
    g.*list.lock = kKeyRepeatFrames;
}

void leave(GameState& g, Platform& platform, const MenuList& list) {
    playEffect(g, platform, list.leaveSound);
    g.*list.index = 0;
    g.*list.onBack = 0;
    g.*list.barY = list.firstBarY;
    returnToTitle(g);
}

}  // namespace

bool runMenuListRows(GameState& g, Platform& platform, const MenuList& list, uint32_t pad) {
    int32_t& lock = g.*list.lock;
    if (pad & BTN_UP) {
        if (lock == 0 && g.*list.index > 0) {
            playEffect(g, platform, SE_CURSOR);
            moveToRow(g, list, g.*list.index - 1);
        }
        countDown(lock);
    } else if (pad & BTN_DOWN) {
        if (lock == 0) {
            playEffect(g, platform, SE_CURSOR);
            // One step per press: the last row goes on to the back button only on a later
            // press, and the countdown is left at zero there.
            if (g.*list.index < list.lastIndex) {
                moveToRow(g, list, g.*list.index + 1);
            } else {
                g.*list.onBack = 1;
            }
        }
        countDown(lock);
    } else if (pad & BTN_4) {
        return lock == 0;  // a held confirm does not count down
    } else if (pad & BTN_3) {
        if (lock == 0) leave(g, platform, list);  // nor does a held Esc
    } else {
        lock = 0;
    }
    return false;
}

void runMenuListBackButton(GameState& g, Platform& platform, const MenuList& list, uint32_t pad) {
    drawBackButtonHighlight(platform);
    if ((pad & BTN_UP) && g.*list.lock == 0) {
        playEffect(g, platform, SE_CURSOR);
        g.*list.onBack = 0;
        g.*list.lock = kKeyRepeatFrames;
    } else if (pad & (BTN_4 | BTN_3)) {
        leave(g, platform, list);
    }
}

}  // namespace orv
