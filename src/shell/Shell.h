#pragma once

#include <functional>

#include "comforts/Comforts.h"
#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Language.h"

namespace orv {

// One-time start-up: settings and records from disk, platform set-up, asset loading, start
// values, key assignment and font. Returns 0, or -1 when the platform cannot be initialised.
int startUp(GameState& g, Platform& platform);

enum class FrameResult {
    Ended,    // the window was closed or the game quit: the loop ends, nothing was drawn
    Loading,  // assets were still loading: the loading line was drawn
    Played,   // one scene frame ran
};

// How a frame reaches the screen: shown, after `overlay` (if any) has drawn over it, or run
// without drawing the scene (a replay played faster shows only the last frame of each group).
struct FrameOutput {
    bool shown = true;
    std::function<void(Platform&)> overlay;
};

// One iteration of the frame loop: loading line or one scene frame (or, while the player has
// the pause or the history open, the still scene under it), then present.
FrameResult runFrame(GameState& g, Comforts& comforts, Platform& platform,
                     const FrameOutput& output = {});

// Iterations of the loading line alone until every asset has loaded (no scene runs). False when
// the window was closed first.
bool finishLoading(Platform& platform, Language language);

}  // namespace orv
