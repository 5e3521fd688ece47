/*
 * Drives the stage with key and pad input and checks when the pause menu opens, what it freezes
 * and where its choices lead. The parameterised test runs once in the field and once against a
 * boss, comparing a dump of the game state from before the pause with those taken during it and on
 * resuming. The single tests cover moments when Esc is ignored, the pad's buttons, and leaving by
 * resume or to the title. The step(0) between presses lets the key go, so that the next press is a
 * new one.
 */
#include "ComfortsFixture.h"
#include "StageFixture.h"
#include "shell/StartingPoint.h"
#include "state/StateHash.h"

namespace orv::test {
namespace {

const std::string kShotSound = "SE\\miko_kougeki.ogg";
const std::string kFieldMusic = "BGM\\oukaranman.ogg";
constexpr KeySet kShot = keyBit(KEY_Z);

class FieldPause : public StageFixture {
  protected:
    bool pauseOpen() const { return comforts.pause.open; }
};

struct PauseCase {
    const char* name;
    bool boss;
};

class FieldPauseHolds : public FieldPause, public ::testing::WithParamInterface<PauseCase> {
  protected:
    void enter() {
        if (GetParam().boss) {
            startGame();
            startAtBoss(g, platform, 2);
            endStageDialogue();
            ASSERT_EQ(g.playMode, PLAY_BOSS);
        } else {
            enterField(1);
        }
        g.heroineHitsOff = 1;
        // Shots in the air, enemies or the boss firing.
        hold(kShot);
        runFrames(300);
        // Lets the shot key go before the dump, so that holding it on resume is a new press made
        // during the pause.
        hold(0);
        runFrames(1);
    }
};

TEST_P(FieldPauseHolds, AMinuteOfPauseLeavesTheStageAsItWas) {
    enter();
    const std::string before = dumpOf(g);
    step(kEsc);
    ASSERT_TRUE(pauseOpen());
    EXPECT_EQ(soundCalls(SoundCall::Op::Pause, kFieldMusic), 1);
    hold(0);
    // 3600 frames are the minute in the test's name, at 60 frames a second.
    runFrames(3600);
    EXPECT_TRUE(pauseOpen());
    EXPECT_EQ(dumpOf(g), before);
    EXPECT_EQ(draws("title\\tr.bmp").size(), 1u);  // the menu's cursor over the still field

    // Resumed with the shot key held: nothing fires until it is let go and pressed again.
    step(kEsc | kShot);
    EXPECT_FALSE(pauseOpen());
    EXPECT_EQ(soundCalls(SoundCall::Op::Resume, kFieldMusic), 1);
    // The frame that closes the menu does not advance the stage either.
    EXPECT_EQ(dumpOf(g), before);
    for (int frame = 0; frame < 30; ++frame) {
        step(kShot);
        EXPECT_EQ(plays(kShotSound), 0) << "frame " << frame;
    }
    step(0);
    step(kShot);
    EXPECT_EQ(plays(kShotSound), 1);
}

INSTANTIATE_TEST_SUITE_P(FieldAndBoss, FieldPauseHolds,
                         ::testing::Values(PauseCase{"Field", false}, PauseCase{"Boss", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldPause, NeverOpensUnderTheGameOverScreen) {
    enterField(1);
    runFrames(10);
    g.hearts = -1;
    runFrames(1);
    ASSERT_EQ(g.gameOverActive, 1);
    const int frame = g.frameCounter;
    step(kEsc);
    EXPECT_FALSE(pauseOpen());
    // Esc is ignored but the frame still runs; a pause would have held the counter.
    EXPECT_EQ(g.frameCounter, frame + 1);
}

TEST_F(FieldPause, NeverOpensDuringTheBombsCutIn) {
    enterField(1);
    runFrames(10);
    step(keyBit(KEY_X));
    // More than 10 frames left, so the bomb is still running when Esc comes in the next frame.
    ASSERT_GT(g.bombTimer, 10);
    step(kEsc);
    EXPECT_FALSE(pauseOpen());
}

TEST_F(FieldPause, NeverOpensInADialogue) {
    enterStage(1);
    runFrames(10);
    step(kEsc);
    EXPECT_FALSE(pauseOpen());
}

TEST_F(FieldPause, PadStartOpensItWhileThePadsButtonThreeStaysTheBomb) {
    enterField(1);
    runFrames(10);
    const int talismans = g.talismans;
    step(padButton(3));
    EXPECT_FALSE(pauseOpen());
    EXPECT_EQ(g.talismans, talismans - 1);
    hold(0);
    // Needed because Esc during a bomb is ignored, and Start could fail for the same reason.
    runFrames(200);  // the bomb runs out
    step(padButton(8));
    EXPECT_TRUE(pauseOpen());
    step(0);
    step(padButton(8));
    EXPECT_FALSE(pauseOpen());
}

TEST_F(FieldPause, ResumeIsTheFirstChoice) {
    enterField(1);
    runFrames(10);
    step(kEsc);
    step(0);
    step(kSpace);
    EXPECT_FALSE(pauseOpen());
    EXPECT_EQ(g.scene, SCENE_STAGE);
}

TEST_F(FieldPause, BackToTheTitleAsksFirstAndKeepsTheUnlocks) {
    enterField(1);
    runFrames(10);
    step(kEsc);
    step(keyBit(KEY_DOWN));
    step(0);
    step(kSpace);
    step(0);
    EXPECT_EQ(draws("bg\\menu3.bmp").size(), 1u);  // the story pause's question
    // The question starts on yes, so one press to the right reaches no.
    step(keyBit(KEY_RIGHT));                       // no
    step(0);
    step(kSpace);
    step(0);
    EXPECT_EQ(g.scene, SCENE_STAGE);
    // Answering no leads back to the menu, not into play, with the cursor still on the title
    // choice; that is why no second KEY_DOWN is needed below.
    EXPECT_TRUE(pauseOpen());
    EXPECT_EQ(draws("title\\tr.bmp").size(), 1u);

    step(0);
    step(kSpace);  // back to the title: asked again, with yes chosen
    step(0);
    step(kSpace);
    EXPECT_FALSE(pauseOpen());
    EXPECT_EQ(g.scene, SCENE_TITLE);
    EXPECT_EQ(g.fadeAlpha, 0);
    EXPECT_EQ(g.chapter, 0);
    EXPECT_EQ(readInts("mdata.dat").size(), 14u);
}

}  // namespace
}  // namespace orv::test
