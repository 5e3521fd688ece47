#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// A menu cursor moved ("SE\idou.ogg").
inline void playCursorSound(const GameState& g, Platform& platform) {
    platform.playSound(g.seHandles[SE_CURSOR], PlayType::Once);
}

// A menu choice was confirmed ("SE\kettei.ogg").
inline void playConfirmSound(const GameState& g, Platform& platform) {
    platform.playSound(g.seHandles[SE_CONFIRM], PlayType::Once);
}

}  // namespace orv
