#pragma once

#include "comforts/Comforts.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One-time start-up: settings and records from disk, platform set-up, asset loading, start
// values, key assignment and font. Returns 0, or -1 when the platform cannot be initialised.
int startUp(GameState& g, Platform& platform);

enum class FrameResult {
    Ended,    // the window was closed or the game quit: the loop ends, nothing was drawn
    Loading,  // assets were still loading: the loading line was drawn
    Played,   // one scene frame ran
};

// One iteration of the frame loop: loading line or one scene frame (or, while the player has
// the pause or the history open, the still scene under it), then present.
FrameResult runFrame(GameState& g, Comforts& comforts, Platform& platform);

}  // namespace orv
