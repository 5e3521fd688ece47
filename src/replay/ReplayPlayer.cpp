#include "replay/ReplayPlayer.h"

#include <algorithm>
#include <type_traits>

#include "boss/BossBattle.h"
#include "save/SaveFiles.h"
#include "stage/SpawnScripts.h"
#include "stage/StageOpening.h"
#include "state/StateReader.h"

namespace orv {

namespace {

constexpr int kMostBossFrames = 2;
// More than any run collects; the score panel draws one icon for each.
constexpr int kMostIcons = 999;
constexpr int kFewestIcons = 3;

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

template <class Slot, size_t N>
bool anyLive(const Slot (&slots)[N]) {
    if constexpr (std::is_array_v<Slot>) {
        return std::any_of(std::begin(slots), std::end(slots),
                           [](const auto& inner) { return anyLive(inner); });
    } else {
        return std::any_of(std::begin(slots), std::end(slots),
                           [](const Slot& slot) { return slot.active != 0; });
    }
}

bool anyLive(const BulletPool& pool) {
    return pool.liveEnd != 0;
}

// A replay's start comes from outside: it is taken only as a stage's opening the game itself
// leaves (nothing on the field, the message window's reader at its start, no frame counted yet),
// with every value the stage's code uses to pick a picture or a table row in its range.
std::string whyNotAnOpening(const GameState& s, const ReplayHeader& header) {
    const int stage = header.stage;
    if (header.boss) {
        if (!isBossPracticeOpening(s) || s.chapter != kStepsPerStage * (stage - 1) + 1) {
            return "it does not start at the battle of boss " + std::to_string(stage);
        }
    } else if (!isStageOpening(s) || s.chapter != kStepsPerStage * (stage - 1)) {
        return "it does not start at the opening of stage " + std::to_string(stage);
    }
    if (s.practiceStage != (header.practice ? stage : 0) || s.practiceBoss != header.boss ||
        s.practiceRequest != 0) {
        return "its practice does not match the header's";
    }
    // The frame that enters a boss practice sets the counter to the boss's entry frame.
    const int firstFrame = header.boss ? kBossEntryFrame : 0;
    // The frame that enters the stage counts itself after setting the counter to 0.
    if (!inRange(s.frameCounter, firstFrame, firstFrame + 1) || s.quitRequested != 0 ||
        s.heroineHitsOff != 0) {
        return "it does not start at a stage's first frame";
    }
    if (s.storyRow != 0 || s.storyColumn != 0 || s.typedChars != 0 || s.lineNumber != 1 ||
        s.cursorColumn != 0 || s.rowLength != 0 || s.markCount != 0) {
        return "its message window is not at the start of the dialogue";
    }
    if (anyLive(s.enemies) || anyLive(s.playerShots) || anyLive(s.powerUps) || anyLive(s.snakes) ||
        anyLive(s.bossBullets) || s.item.active != 0 ||
        std::any_of(std::begin(s.enemyBullets), std::end(s.enemyBullets),
                    [](const BulletPool& pool) { return anyLive(pool); })) {
        return "something is already on the field";
    }
    const bool knownSpeed =
        std::any_of(std::begin(kTextSpeeds), std::end(kTextSpeeds),
                    [&](const TextSpeed& speed) { return speed.waitMs == s.settings.textWaitMs; });
    if (!knownSpeed || s.gameOverIndex != 0 || s.bombTimer != 0 ||
        !inRange(s.bombFrame, 0, std::ssize(s.bombImages) - 1) ||
        !inRange(s.bossFrame, 0, kMostBossFrames) ||
        !inRange(s.bossExplosion, 0, kBossExplosionFrames) ||
        !inRange(s.hearts, kFewestIcons, kMostIcons) ||
        !inRange(s.talismans, kFewestIcons, kMostIcons)) {
        return "a value is out of its range";
    }
    return "";
}

}  // namespace

bool ReplayPlayer::begin(GameState& g, Random& random, std::string& error) {
    std::string problem;
    if (!InputScript::parse(file_.keys, keys_, problem)) {
        error = "damaged keys: " + problem;
        return false;
    }
    if (!readStateJson(file_.startState, g, problem) ||
        !readIdleSlotsJson(file_.idleSlots, g, problem)) {
        error = "damaged header: the start state: " + problem;
        return false;
    }
    if (problem = whyNotAnOpening(g, file_.header); !problem.empty()) {
        error = "damaged header: the start state: " + problem;
        return false;
    }
    if (!random.restore(file_.randomState)) {
        error = "damaged header: the random state";
        return false;
    }
    return true;
}

std::optional<Desync> ReplayPlayer::afterFrame(const GameState& g, KeySet held) {
    ++frame_;
    return log_.afterFrame(g, held);
}

}  // namespace orv
