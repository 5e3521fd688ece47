#pragma once

#include <cstdint>
#include <span>

#include "state/GameState.h"

namespace orv {

// Frames first, first + every, ... up to last.
struct SpawnFrames {
    int32_t first, last, every;
};

// One row of a stage script: an enemy entering at each of its frames.
struct SpawnRow {
    SpawnFrames frames;
    double x, y;
    int32_t form;
    int32_t kind;
    int32_t bulletImage;
    int32_t pattern;
    int32_t scale;  // whole units
};

enum ItemType : int32_t { ITEM_HEART = 0, ITEM_TALISMAN = 1 };

struct ItemDropRow {
    int32_t frame;
    ItemType type;
};

struct StageScript {
    std::span<const SpawnRow> spawns;
    std::span<const ItemDropRow> drops;
};

// The field section hands over to the boss at this frame.
constexpr int32_t kBossEntryFrame = 6400;

bool spawnsAt(const SpawnRow& row, int32_t frame);

// The stage (0..4) whose script runs in `chapter`, or -1: a stage's script runs in its opening
// and field chapters.
int scriptedStage(int32_t chapter);
const StageScript& stageScript(int stage);

// Applies the entries of the current stage's script that fall on `frameCounter`.
void runScriptStep(GameState& g);

}  // namespace orv
