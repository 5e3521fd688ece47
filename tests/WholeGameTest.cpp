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
        movies += static_cast<int>(lastFrame().movies.size());
    }

    int clearedStages() const { return static_cast<int>(bestScoresAtClears.size()); }

    BotRun run{g, platform};
    int32_t lastScene = SCENE_TITLE;
    std::vector<SceneVisit> visits;
    std::vector<int32_t> bestScoresAtClears;
    bool runnerTouched = false;
    int movies = 0;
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
    EXPECT_EQ(movies, 1) << "the opening movie plays once, in the first chapter";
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

    const std::pair<int, Scene> extrasItems[] = {
        {0, SCENE_GALLERY}, {1, SCENE_MUSIC_ROOM}, {3, SCENE_HIGH_SCORES}};
    for (const auto& [item, scene] : extrasItems) {
        visits.clear();
        ASSERT_TRUE(visitExtrasItem(run, item));
        const std::vector<SceneVisit> visit = {{SCENE_EXTRAS, 0}, {scene, 0}, {SCENE_TITLE, 0}};
        EXPECT_EQ(visits, visit) << "extras item " << item;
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

// Without the switch, a heroine who stands still in the first stage's field is worn down to the
// game-over screen; continuing plays the stage again from its opening dialogue.
TEST_F(WholeGame, StandingStillEndsInGameOverAndContinueReopensTheStage) {
    constexpr int kFieldFrames = 6400;
    startGame();
    ASSERT_TRUE(run.playUntil(
        [](const GameState& state) {
            return state.scene == SCENE_STAGE && state.playMode == PLAY_FIELD;
        },
        20000, "the first stage's field"));
    ASSERT_EQ(g.chapter, 1);

    hold(0);
    for (int frame = 0; frame < kFieldFrames && g.gameOverActive == 0; ++frame) runFrames(1);
    ASSERT_EQ(g.gameOverActive, 1) << "the field wore the heroine down";
    EXPECT_EQ(g.playMode, PLAY_FIELD);
    EXPECT_LT(g.hearts, 0);
    EXPECT_EQ(draws("bg\\gameover.bmp").size(), 1u);

    ASSERT_TRUE(run.playUntil([](const GameState& state) { return state.gameOverActive == 0; }, 100,
                              "continue"));
    EXPECT_EQ(g.scene, SCENE_STAGE);
    EXPECT_EQ(g.chapter, 0) << "the stage's opening dialogue again";
    EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
    EXPECT_EQ(g.hearts, 3);
    EXPECT_EQ(g.score, 0);

    ASSERT_TRUE(run.playUntil([](const GameState& state) { return state.playMode == PLAY_FIELD; },
                              3000, "the field after the dialogue"));
    EXPECT_EQ(g.chapter, 1);
    EXPECT_EQ(g.scene, SCENE_STAGE);
}

}  // namespace
}  // namespace orv::test
