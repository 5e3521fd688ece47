#pragma once

#include <cstdint>

#include "state/GameState.h"

namespace orv {

// The practice's own best scores, kept beside the five save files in a file of their own,
// "practice.txt": one line for each best there is, "stage K SCORE" or "boss K SCORE" (K 1-5).
// The best scores of "pdata.dat" are those of real runs alone.
constexpr const char* kPracticeFile = "practice.txt";

struct PracticeBests {
    int32_t stage[kStages] = {};
    int32_t boss[kStages] = {};
};

// Whether stage `stage` (1-5), and its boss, may be practised: the first always, a later one
// once the stage before it has been cleared in a real run (its best score is recorded), every
// one once the game has been cleared.
bool practiceReached(const StageRecords& records, int stage);

// The bests kept in the save folder, read from its file the first time they are asked for (and
// again when the save folder changes). A line that does not read is named on stderr and
// skipped.
const PracticeBests& practiceBests();

// Keeps the score of the practice `g` is playing when it beats that practice's best. Like the
// save files, nothing is written while writes are held back or into a folder another copy holds.
void keepPracticeScore(const GameState& g);

}  // namespace orv
