/*
 * Creates the single game state on the heap, owned by the caller, and sets the fields that do not
 * start at zero.
 */
#include "state/GameState.h"

namespace orv {

std::unique_ptr<GameState> makeGameState() {
    auto g = std::make_unique<GameState>();  // value-initialised: every byte zero
    g->lineNumber = 1;
    // Must start above 0, because runStageFrame draws the boss explosion whenever bossHp is below
    // 1.
    g->bossHp = 1040;
    g->bossScale = Scale::fromUnits(1);
    g->titleCursorY = 38;
    g->pauseCursorY = 240;
    g->confirmCursorX = 295;
    g->settingsCursorX = 310;
    g->settingsCursorY = 48;
    g->musicKnobAlpha = g->effectsKnobAlpha = g->speedMarkerAlpha = 100;
    g->extrasBarY = 240;
    g->musicBarY = 120;
    g->runnerX = 300;
    g->runnerY = 300;
    g->runnerVisible = 1;
    g->skyX[1] = 800;
    return g;
}

}  // namespace orv
