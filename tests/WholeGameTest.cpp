#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "replay/ReplayLog.h"
#include "save/SaveFiles.h"
#include "shell/Shell.h"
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

// The unlock records as the game holds them and as they were read back from disk.
struct UnlockRecords {
    int32_t musicFlags[kMusicFlagCount];
    int32_t cgFlags[kCgFlagCount];
    StageRecords stageRecords;
};

UnlockRecords recordsOf(const GameState& state) {
    UnlockRecords records{};
    std::copy(std::begin(state.musicFlags), std::end(state.musicFlags), records.musicFlags);
    std::copy(std::begin(state.cgFlags), std::end(state.cgFlags), records.cgFlags);
    records.stageRecords = state.stageRecords;
    return records;
}

// The game played by the bot, following the scenes it enters, what each cleared stage recorded
// and the unlock records when the story first returns to the title.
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
            if (state.scene == SCENE_TITLE && !storyEnded) noteTheStoryEnd(state);
            visits.push_back({state.scene, state.storyChapter});
            lastScene = state.scene;
        }
        runnerTouched |= state.scene == SCENE_RUNNER && state.runnerFailed == 1;
        movies += static_cast<int>(lastFrame().movies.size());
    }

    void noteTheStoryEnd(const GameState& state) {
        storyEnded = true;
        atStoryEnd = recordsOf(state);
        std::unique_ptr<GameState> reread = makeGameState();
        readUnlockRecords(*reread);
        onDiskAtStoryEnd = recordsOf(*reread);
    }

    int clearedStages() const { return static_cast<int>(bestScoresAtClears.size()); }

    BotRun run{g, platform};
    int32_t lastScene = SCENE_TITLE;
    std::vector<SceneVisit> visits;
    std::vector<int32_t> bestScoresAtClears;
    bool runnerTouched = false;
    int movies = 0;
    bool storyEnded = false;
    UnlockRecords atStoryEnd{}, onDiskAtStoryEnd{};
};

TEST_F(WholeGame, BotPlaysFromStartUpThroughTheEpilogueAndTheRunnerBackToTheTitle) {
    ASSERT_TRUE(playWholeGame(run));

    const std::vector<SceneVisit> scenes = {
        // The story: five stages, the credits and the epilogue.
        {SCENE_STORY, 0},
        {SCENE_STAGE, 0},
        {SCENE_STORY, 1},
        {SCENE_STAGE, 1},
        {SCENE_STORY, 2},
        {SCENE_STAGE, 2},
        {SCENE_STORY, 3},
        {SCENE_STAGE, 3},
        {SCENE_STORY, 4},
        {SCENE_STAGE, 4},
        {SCENE_STORY, 5},
        {SCENE_CREDITS, 5},
        {SCENE_STORY, 6},
        {SCENE_TITLE, 0},
        // The extras: the gallery, the music room and the best scores each lead back to the title.
        {SCENE_EXTRAS, 0},
        {SCENE_GALLERY, 0},
        {SCENE_TITLE, 0},
        {SCENE_EXTRAS, 0},
        {SCENE_MUSIC_ROOM, 0},
        {SCENE_TITLE, 0},
        {SCENE_EXTRAS, 0},
        {SCENE_HIGH_SCORES, 0},
        {SCENE_TITLE, 0},
        // The runner with its prologue and the story after it.
        {SCENE_EXTRAS, 0},
        {SCENE_STORY, 7},
        {SCENE_RUNNER, 7},
        {SCENE_STORY, 8},
        {SCENE_TITLE, 0},
    };
    EXPECT_EQ(visits, scenes);
    EXPECT_EQ(movies, 1) << "the opening movie plays once, in the first chapter";

    ASSERT_EQ(clearedStages(), 5);
    for (int stage = 0; stage < 5; ++stage) {
        EXPECT_GE(bestScoresAtClears[stage], 1000) << "stage " << stage + 1 << "'s boss counts";
        EXPECT_EQ(onDiskAtStoryEnd.stageRecords.bestScores[stage], bestScoresAtClears[stage]);
    }
    EXPECT_EQ(atStoryEnd.stageRecords.gameCleared, 1);
    EXPECT_EQ(onDiskAtStoryEnd.stageRecords.gameCleared, 1);
    for (int track = 0; track < kMusicFlagCount; ++track) {
        const bool storyTrack = track != 1 && track != 13;  // the menu's own and the runner's
        EXPECT_EQ(atStoryEnd.musicFlags[track], storyTrack ? 1 : 0) << "music room row " << track;
        EXPECT_EQ(onDiskAtStoryEnd.musicFlags[track], atStoryEnd.musicFlags[track]);
    }
    for (int picture = 0; picture < kCgFlagCount; ++picture) {
        EXPECT_EQ(atStoryEnd.cgFlags[picture], 1) << "gallery picture " << picture;
        EXPECT_EQ(onDiskAtStoryEnd.cgFlags[picture], 1) << "gallery picture " << picture;
    }

    EXPECT_FALSE(runnerTouched) << "the bot clears the run at its first try";
    EXPECT_EQ(g.musicFlags[13], 1) << "the runner's theme is unlocked";
    EXPECT_EQ(g.scene, SCENE_TITLE);
}

// The whole game recorded as a player's replay (the keys of every frame and the state's
// fingerprints), then replayed from the same empty save folder: every fingerprint matches.
TEST_F(WholeGame, ItsRecordingReplaysWithEveryFingerprintMatching) {
    ReplayLog recorder;
    run.onFrame = [&](const GameState& state) {
        ASSERT_EQ(recorder.afterFrame(state, platform.heldKeys()), std::nullopt);
    };
    ASSERT_TRUE(playWholeGame(run));
    InputScript recording;
    std::string error;
    ASSERT_TRUE(InputScript::parse(recorder.recording(1), recording, error)) << error;

    TempSaveFolder emptySaves;
    HeadlessPlatform replayPlatform(testOptions());
    replayPlatform.setInputScript(recording);
    auto replayed = makeGameState();
    auto comforts = std::make_unique<Comforts>();
    ASSERT_EQ(startUp(*replayed, replayPlatform), 0);
    replayed->heroineHitsOff = 1;
    ReplayLog checker(&recording);
    for (int frame = 0; frame < run.framesPlayed; ++frame) {
        ASSERT_EQ(runFrame(*replayed, *comforts, replayPlatform), FrameResult::Played);
        const auto desync = checker.afterFrame(*replayed, replayPlatform.heldKeys());
        ASSERT_EQ(desync, std::nullopt) << desync->message();
    }
    EXPECT_EQ(replayed->scene, SCENE_TITLE);
    EXPECT_EQ(replayed->storyChapter, g.storyChapter);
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
