#pragma once

#include "menus/MenuText.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The practice menu's lines: stages 1-5, then their bosses.
constexpr int kPracticeItems = 2 * kStages;

// The name of stage `stage` (1-5), or of its boss, as the practice menu and the replay list show
// it.
const PlacedText& stageOrBossName(int stage, bool boss);

// Opens the practice menu from the title.
void openPracticeMenu(GameState& g);

// One frame of SCENE_PRACTICE: every stage and boss with its practice best, those not reached
// yet marked so. Up and Down choose, confirm asks the shell to start the chosen practice
// (g.practiceRequest), Esc leaves for the title.
void runPracticeMenu(GameState& g, Platform& platform);

}  // namespace orv
