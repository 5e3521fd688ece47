#include <gtest/gtest.h>

#include <vector>

#include "save/SaveFiles.h"
#include "support/GameBot.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

// One scene as the run entered it.
struct SceneVisit {
    int32_t scene;
    int32_t storyChapter;
    bool operator==(const SceneVisit&) const = default;
};

void PrintTo(const SceneVisit& visit, std::ostream* out) {
    *out << "{scene " << visit.scene << ", storyChapter " << visit.storyChapter << "}";
}

// The game played through by the bot with the heroine's hits turned off, following the scenes
// it enters and what each cleared stage recorded.
class WholeGame : public GameFixture {
  protected:
    WholeGame() {
        run.onFrame = [this](const GameState& state) { follow(state); };
    }

    void follow(const GameState& state) {
        if (state.scene != lastScene) {
            if (lastScene == SCENE_STAGE && state.scene == SCENE_STORY) {
                bestScoresAtClears.push_back(state.stageRecords.bestScores[clearedStages()]);
            }
            visits.push_back({state.scene, state.storyChapter});
            lastScene = state.scene;
        }
        runnerTouched |= state.scene == SCENE_RUNNER && state.runnerFailed == 1;
    }

    int clearedStages() const { return static_cast<int>(bestScoresAtClears.size()); }

    BotRun run{g, platform};
    int32_t lastScene = SCENE_TITLE;
    std::vector<SceneVisit> visits;
    std::vector<int32_t> bestScoresAtClears;
    bool runnerTouched = false;
};

TEST_F(WholeGame, BotPlaysFromStartUpThroughTheEpilogueAndTheRunnerBackToTheTitle) {
    startGame();
    g.heroineHitsOff = 1;

    ASSERT_TRUE(playStoryThrough(run));
    const std::vector<SceneVisit> story = {
        {SCENE_STORY, 0}, {SCENE_STAGE, 0},   {SCENE_STORY, 1}, {SCENE_STAGE, 1}, {SCENE_STORY, 2},
        {SCENE_STAGE, 2}, {SCENE_STORY, 3},   {SCENE_STAGE, 3}, {SCENE_STORY, 4}, {SCENE_STAGE, 4},
        {SCENE_STORY, 5}, {SCENE_CREDITS, 5}, {SCENE_STORY, 6}, {SCENE_TITLE, 0},
    };
    EXPECT_EQ(visits, story);
    ASSERT_EQ(clearedStages(), 5);
    for (int stage = 0; stage < 5; ++stage) {
        EXPECT_GE(bestScoresAtClears[stage], 1000) << "stage " << stage + 1 << "'s boss counts";
    }
    EXPECT_EQ(g.stageRecords.gameCleared, 1);
    for (int track = 0; track < kMusicFlagCount; ++track) {
        const bool storyTrack = track != 1 && track != 13;  // the menu's own and the runner's
        EXPECT_EQ(g.musicFlags[track], storyTrack ? 1 : 0) << "music room row " << track;
    }
    for (int picture = 0; picture < kCgFlagCount; ++picture) {
        EXPECT_EQ(g.cgFlags[picture], 1) << "gallery picture " << picture;
    }
    {
        std::unique_ptr<GameState> reread = makeGameState();
        readUnlockRecords(*reread);
        EXPECT_EQ(reread->stageRecords.gameCleared, 1) << "the clear is on disk";
        for (int stage = 0; stage < 5; ++stage) {
            EXPECT_EQ(reread->stageRecords.bestScores[stage], g.stageRecords.bestScores[stage]);
        }
        EXPECT_TRUE(std::equal(std::begin(g.musicFlags), std::end(g.musicFlags),
                               std::begin(reread->musicFlags)));
        EXPECT_TRUE(
            std::equal(std::begin(g.cgFlags), std::end(g.cgFlags), std::begin(reread->cgFlags)));
    }

    for (int item : {0, 1, 3}) {
        visits.clear();
        ASSERT_TRUE(visitExtrasItem(run, item));
        ASSERT_GE(visits.size(), 2u);
        EXPECT_EQ(visits[0].scene, SCENE_EXTRAS);
        EXPECT_EQ(visits.back().scene, SCENE_TITLE);
    }

    visits.clear();
    ASSERT_TRUE(playRunnerThrough(run));
    const std::vector<SceneVisit> runner = {
        {SCENE_EXTRAS, 0}, {SCENE_STORY, 7}, {SCENE_RUNNER, 7}, {SCENE_STORY, 8}, {SCENE_TITLE, 0},
    };
    EXPECT_EQ(visits, runner);
    EXPECT_FALSE(runnerTouched) << "the bot clears the run at its first try";
    EXPECT_EQ(g.musicFlags[13], 1) << "the runner's theme is unlocked";
}

}  // namespace
}  // namespace orv::test
