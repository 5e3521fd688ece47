#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Plays sound effect `se` once from the start (cursor, confirm and cancel sounds of the menus).
inline void playEffect(const GameState& g, Platform& platform, Se se) {
    platform.playSound(g.seHandles[se], PlayType::Once);
}

}  // namespace orv
