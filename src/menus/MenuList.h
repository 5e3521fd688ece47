#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

constexpr int kMenuRowSpacing = 30;

// A column of rows 30 pixels apart under a highlight bar, with a back button below the last row,
// as the extras menu and the music room have it; named by the GameState fields that hold it.
struct MenuList {
    int32_t GameState::*index;
    int32_t GameState::*onBack;
    int32_t GameState::*barY;
    int32_t GameState::*lock;  // key-repeat countdown
    int firstBarY;
    int lastIndex;
    Se leaveSound;  // played as the back button takes the player to the title
};

// The rows' keys for one frame, the first held acting: up and down move the bar, down from the
// last row selects the back button, Esc leaves as the back button does; nothing held clears the
// countdown. True when confirm is held with the countdown out: the caller carries out the row's
// choice.
bool runMenuListRows(GameState& g, Platform& platform, const MenuList& list, uint32_t pad);
// One frame on the back button: up returns to the last row; confirm or Esc plays the leaving
// sound, puts the bar back on the first row for the next visit and leaves for the title.
void runMenuListBackButton(GameState& g, Platform& platform, const MenuList& list, uint32_t pad);

}  // namespace orv
