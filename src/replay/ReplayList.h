#pragma once

#include "platform/Platform.h"
#include "replay/ReplayShelf.h"
#include "state/GameState.h"

namespace orv {

// Rows the list shows at once; more scroll.
constexpr int kReplayListRows = 13;

// One frame of SCENE_REPLAYS: the replays kept in the save folder's replays/, newest first, each
// with its date, stage or boss, score, end and practice mark; their headers are read as the list
// opens. Up and Down choose, confirm asks for the chosen replay to be watched
// (g.replayWatchRequest), X (pad: button 2) asks whether to delete it, Esc returns to the title.
void runReplayList(GameState& g, Platform& platform);

// The replay on row `row` of the list as last read; none for a row it does not have.
const ShelvedReplay* shelvedReplay(int row);

// Hands SCENE_REPLAYS to the scene switch.
void joinReplayList();

}  // namespace orv
