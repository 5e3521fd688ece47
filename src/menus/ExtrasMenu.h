#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Items of the extras menu, by `extrasIndex`.
enum ExtrasItem : int32_t {
    EXTRAS_GALLERY = 0,
    EXTRAS_MUSIC_ROOM = 1,
    EXTRAS_RUNNER = 2,
    EXTRAS_HIGH_SCORES = 3,
};

// One frame of SCENE_EXTRAS: the gallery, music room, runner and best-score items and the back
// button. The runner can be chosen only once the game has been cleared.
void runExtrasFrame(GameState& g, Platform& platform);

}  // namespace orv
