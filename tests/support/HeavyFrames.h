#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlPlatform.h"
#include "state/GameState.h"

namespace orv::test {

// The heaviest frames to draw, each reached on the headless back end from start-up by a heroine
// who sweeps left and right across the field while firing and cannot be hit. `before` gives the
// state just before the frame, for the pictures of `dataDir`.
struct HeavyFrame {
    const char* name;
    std::unique_ptr<GameState> (*before)(const std::string& dataDir);
};

extern const HeavyFrame kHeavyFrames[6];

// The window's back end off screen and unpaced, loading everything up front (as it does for a
// script): how frames are drawn to be measured or compared.
SdlOptions offscreenDrawing(const std::string& dataDir, bool batched = true);

// Each moment's frame drawn from its state by the window's back end off screen, one copy call a
// picture or in batches, as the screen shows it; none if the renderer cannot start.
std::vector<ScreenPixels> drawMoments(const std::vector<std::unique_ptr<GameState>>& before,
                                      const std::string& dataDir, bool batched);

}  // namespace orv::test
