#pragma once

#include <functional>
#include <string>

#include "platform/Platform.h"
#include "replay/ReplayPlayer.h"
#include "state/GameState.h"

namespace orv {

// What playing a replay needs of the back end besides Platform.
struct ReplayControls {
    // Hands the game the recorded keys for the next frame.
    std::function<void(KeySet)> giveGame;
    // The keys the watcher holds, as of the last frame; empty for a check at full speed with no
    // one watching.
    std::function<KeySet()> watcher;
};

// Plays a replay that has begun on the game to its end. Watched, Space pauses, holding Right plays
// 4 frames for each one shown and holding Left Ctrl 16, Esc (or closing the window) leaves, and a
// caption names the stage, the date and the speed. Returns 0 when every recorded fingerprint
// matched (or the watcher left), 3 after printing where the replay went out of step.
int playReplay(GameState& g, Platform& platform, ReplayPlayer& replay,
               const ReplayControls& controls, const std::string& fileName);

}  // namespace orv
