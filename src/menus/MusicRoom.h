#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of SCENE_MUSIC_ROOM: the fourteen tracks, each listed and playable once unlocked.
void runMusicRoomFrame(GameState& g, Platform& platform);

}  // namespace orv
