#pragma once

#include "platform/Platform.h"
#include "platform/Random.h"
#include "replay/ReplayPlayback.h"
#include "state/GameState.h"

namespace orv {

// Watches the replay the list asked for (g.replayWatchRequest) with the controls of --replay, on
// a game of its own, then returns to the list with the player's game as it was: its state, the
// random generator `random`, and no save file, best score or replay written. A replay that does
// not read or begin is named on stderr in one line and not played. True when the replay was
// played in another language than the player's: `platform` then holds its pictures, and the
// caller loads the player's again.
bool watchRequestedReplay(GameState& g, Platform& platform, Random& random,
                          const ReplayControls& controls);

}  // namespace orv
