/*
 * These tests follow the hand-overs between the story and a stage: what entering resets, how a
 * dialogue keeps the stage's frame count, and what its end starts, unlocks and saves. Instead of
 * playing a stage through, they set the chapter, mode and counters in `g` by hand and let a
 * skipped dialogue make the transition. The results are read from `g`, from the recorded sounds
 * and from the records file in the save folder. A stage's dialogues run in a fixed order, before
 * the field, before the boss and after the boss, and the chapter tells which of them is ending.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "StageFixture.h"

namespace orv::test {
namespace {

constexpr KeySet kSpace = keyBit(KEY_SPACE);
constexpr KeySet kCtrl = keyBit(KEY_LCTRL);

class StageEntry : public StageFixture {
  protected:
    // The six integers of "pdata.dat": five best scores and the game-cleared record.
    std::vector<int32_t> readStageRecords() {
        std::ifstream file(saveFolder.path() / "pdata.dat", std::ios::binary);
        // A missing or short file fails the read and gives an empty vector, so callers assert the
        // size of 6 before they index. The -1 values never reach them.
        std::vector<int32_t> values(6, -1);
        file.read(reinterpret_cast<char*>(values.data()), 6 * sizeof(int32_t));
        return file ? values : std::vector<int32_t>{};
    }
};

TEST_F(StageEntry, StoryHandOverStartsTheStageFresh) {
    startGame();
    // Chapter 6 is the opening of stage 3 and must survive the hand-over. The fields below get
    // values that differ from a fresh start, so a reset left out would show.
    g.chapter = 6;
    g.playMode = PLAY_DIALOGUE;
    g.frameCounter = 777;
    g.savedStageFrame = 55;
    g.storyRow = 12;
    g.storyColumn = 40;
    g.typedChars = 9;
    g.lineNumber = 3;
    g.cursorColumn = 8;
    g.rowLength = 60;
    g.markCount = 2;
    g.playerX = 30;
    g.playerY = 40;
    g.backgroundAlpha = 261;
    g.cloudAlpha = 72;
    g.power = 44;
    g.blinkHidden = 1;
    g.bombTimer = 20;
    g.gameOverIndex = 1;
    g.score = 999;
    g.bossExplosion = 3;
    g.hearts = 1;
    g.talismans = 7;

    enterStageFromStory(g, platform);

    EXPECT_EQ(g.scene, SCENE_STAGE);
    EXPECT_EQ(g.chapter, 6);
    EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
    EXPECT_EQ(g.frameCounter, 0);
    EXPECT_EQ(g.savedStageFrame, 0);
    EXPECT_EQ(g.storyRow, 0);
    EXPECT_EQ(g.storyColumn, 0);
    EXPECT_EQ(g.typedChars, 0);
    EXPECT_EQ(g.lineNumber, 1);
    EXPECT_EQ(g.cursorColumn, 0);
    EXPECT_EQ(g.rowLength, 0);
    EXPECT_EQ(g.markCount, 0);
    EXPECT_EQ(g.playerX, 250);
    EXPECT_EQ(g.playerY, 500);
    EXPECT_EQ(g.backgroundAlpha, 0);
    EXPECT_EQ(g.cloudAlpha, 0);
    EXPECT_EQ(g.power, 0);
    EXPECT_EQ(g.blinkHidden, 0);
    EXPECT_EQ(g.bombTimer, 0);
    EXPECT_EQ(g.gameOverIndex, 0);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.bossExplosion, 40) << "no boss explosion shows";
    EXPECT_EQ(g.hearts, 3);
    EXPECT_EQ(g.talismans, 7) << "talismans are raised to three, never lowered";
}

TEST_F(StageEntry, DialogueRecordsTheStageFrameOnItsFirstFrameAndWaitsForAdvance) {
    enterStage(1);
    // 6400 stands in for a field that has run that far. The first dialogue frame records it.
    g.frameCounter = 6400;
    step(0);
    EXPECT_EQ(g.savedStageFrame, 6400);

    // Long enough to type any page: the dialogue then waits for advance or skip.
    constexpr int kFramesToTypeAPage = 1000;
    // Shoot is held, which neither advances nor skips. The recorded frame must stay the same
    // through all 1000 frames, since the dialogue's end goes back to it.
    for (int frame = 0; frame < kFramesToTypeAPage; ++frame) step(keyBit(KEY_Z));
    EXPECT_EQ(g.chapter, 0) << "only advance or skip ends a dialogue";
    EXPECT_EQ(g.savedStageFrame, 6400);
    EXPECT_TRUE(lastFrame().waits.empty()) << "a stage dialogue has no per-frame delay";

    endStageDialogue();
    EXPECT_EQ(g.chapter, 1);
    EXPECT_EQ(g.frameCounter, 6400 + 1) << "back to the recorded frame, then counted";
}

// What one stage's boss step must start and unlock; `bossFlag` is an index into `g.musicFlags`.
struct StageMusic {
    int stage;
    const char* bossMusic;
    int bossFlag;
};

class StageSteps : public StageEntry, public ::testing::WithParamInterface<StageMusic> {
  protected:
    // Counts the unlocked pieces, given flags of 0 or 1. Together with the check of a single flag
    // it shows that no other piece was unlocked.
    int musicFlagsSet() const {
        int count = 0;
        for (int flag : g.musicFlags) count += flag;
        return count;
    }
};

TEST_P(StageSteps, DialoguesLeadThroughFieldAndBossToTheNextStory) {
    const StageMusic& m = GetParam();
    // The stage's opening chapter. For stage 4 it is 9, so the field is 10, the boss step 11, and
    // clearing the stage leads to 12.
    const int first = 3 * (m.stage - 1);
    enterStage(m.stage);
    // Leftover text that the end of the dialogue has to wipe.
    g.messageLines[2][0] = 'x';

    // Opening dialogue ends: the field with its music.
    endStageDialogue(kSpace);
    EXPECT_EQ(g.chapter, first + 1);
    EXPECT_EQ(g.playMode, PLAY_FIELD);
    EXPECT_EQ(g.messageLines[2][0], 0);
    EXPECT_EQ(plays("BGM\\oukaranman.ogg"), 1);
    EXPECT_EQ(g.musicFlags[12], m.stage == 1 ? 1 : 0) << "only the first field unlocks it";
    EXPECT_EQ(musicFlagsSet(), m.stage == 1 ? 1 : 0);

    // The script's boss entry at 6400 hands over to the dialogue before the boss.
    g.playMode = PLAY_DIALOGUE;
    // With the saved frame at 0, as the hand-over leaves it, the dialogue records 6400 and the
    // boss step starts at 6401.
    g.savedStageFrame = 0;
    g.frameCounter = 6400;
    endStageDialogue(kSpace);
    EXPECT_EQ(g.chapter, first + 2);
    EXPECT_EQ(g.playMode, PLAY_BOSS);
    EXPECT_EQ(g.frameCounter, 6401);
    EXPECT_EQ(plays(m.bossMusic), 1);
    EXPECT_EQ(g.musicFlags[m.bossFlag], 1);
    // Stage 1 has unlocked its field and its boss music by now, the other stages only the boss
    // music.
    EXPECT_EQ(musicFlagsSet(), m.stage == 1 ? 2 : 1);

    // The boss is beaten: the closing dialogue clears the stage.
    g.playMode = PLAY_DIALOGUE;
    g.score = 1234;
    // Below the starting three, so that the refill to 3 can be seen.
    g.hearts = 1;
    endStageDialogue(kSpace);
    EXPECT_EQ(g.chapter, first + 3);
    EXPECT_EQ(g.storyChapter, m.stage);
    EXPECT_EQ(g.scene, SCENE_STORY);
    EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
    EXPECT_EQ(g.stageRecords.bestScores[m.stage - 1], 1234);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.hearts, 3);
    for (const SoundCall& call : lastFrame().sounds) {
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // just for names that begin with the music folder.
        EXPECT_NE(call.sound.rfind("BGM\\", 0), 0u) << "a stage clear starts no music";
    }
    const std::vector<int32_t> records = readStageRecords();
    ASSERT_EQ(records.size(), 6u) << "the unlock files are written";
    EXPECT_EQ(records[m.stage - 1], 1234);
}

INSTANTIATE_TEST_SUITE_P(FiveStages, StageSteps,
                         ::testing::Values(StageMusic{1, "BGM\\kieyukukioku_boss.ogg", 5},
                                           StageMusic{2, "BGM\\sakura_boss.ogg", 11},
                                           StageMusic{3, "BGM\\komorebi_boss.ogg", 9},
                                           StageMusic{4, "BGM\\morinoseirei_boss.ogg", 7},
                                           StageMusic{5, "BGM\\miraduna_boss.ogg", 2}),
                         [](const auto& info) {
                             return "Stage" + std::to_string(info.param.stage);
                         });

// The best score before the clear, the score it is cleared with, and the best score expected after
// it.
struct ClearCase {
    int best, score, expectBest;
};

class StageClear : public StageEntry, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(StageClear, BestScoreIsOnlyRaised) {
    const ClearCase& c = GetParam();
    enterStage(2);
    // Stage 2's boss step. The mode is still the dialogue that `enterStage` set, so skipping it
    // clears the stage.
    g.chapter = 5;
    g.stageRecords.bestScores[1] = c.best;
    g.score = c.score;
    endStageDialogue(kSpace);
    EXPECT_EQ(g.scene, SCENE_STORY);
    EXPECT_EQ(g.stageRecords.bestScores[1], c.expectBest);
    const std::vector<int32_t> records = readStageRecords();
    ASSERT_EQ(records.size(), 6u) << "the unlock files are written either way";
    EXPECT_EQ(records[1], c.expectBest);
}

// A score of 300 leaves a best of 500 alone, 500 replaces 300, and equal zeros stay zero.
INSTANTIATE_TEST_SUITE_P(Scores, StageClear,
                         ::testing::Values(ClearCase{500, 300, 500}, ClearCase{300, 500, 500},
                                           ClearCase{0, 0, 0}),
                         [](const auto& info) {
                             // Test names have to be unique and made of letters, digits or
                             // underscores, so both numbers go in: "Best500Score300".
                             return "Best" + std::to_string(info.param.best) + "Score" +
                                    std::to_string(info.param.score);
                         });

}  // namespace
}  // namespace orv::test
