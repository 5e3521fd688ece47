/*
 * These tests run the stage scripts on the headless game and check which enemies, items and bosses
 * appear at which frame. The fixture reaches a frame either the long way, through the story's
 * hand-over and a skipped dialogue, or by setting the chapter, mode and frame counter in `g`
 * directly. Whole frames are then run, and the checks read the slots in `g` and what the frame
 * drew or played. Tests that loop over cases reuse one `g`, so each pass clears the field and sets
 * again what the last pass changed.
 */
#include <gtest/gtest.h>

#include "EnemyFieldFixture.h"
#include "stage/SpawnScripts.h"
#include "story/StageEntry.h"

namespace orv::test {
namespace {

class SpawnScript : public FieldFixture {
  protected:
    // From the story into the stage's opening dialogue, skipped through: the field section begins.
    void enterField(int stage) {
        // Each stage takes three chapters: opening and field first, then the boss step. Stage 5
        // opens at chapter 12 and its field is chapter 13.
        g.chapter = 3 * (stage - 1);
        g.playMode = PLAY_DIALOGUE;
        enterStageFromStory(g, platform);
        endStageDialogue();
        // A failing ASSERT returns from this helper only. The calling test goes on with the
        // failure recorded.
        ASSERT_EQ(g.playMode, PLAY_FIELD);
        ASSERT_EQ(g.chapter, 3 * (stage - 1) + 1);
    }

    // Runs whole frames until the field frame `frame` has run.
    void runThroughFrame(int frame) { runFrames(frame + 1 - g.frameCounter); }

    // Sets only where the script stands. Enemies, item and hearts stay as they are, so callers
    // clear what would disturb them, and the next `runFrames(1)` is the one that runs `frame`.
    void jumpToFieldFrame(int stage, int frame) {
        g.chapter = 3 * (stage - 1) + 1;
        g.playMode = PLAY_FIELD;
        g.frameCounter = frame;
    }

    // The sum equals the number of live enemies as long as `active` is 0 or 1.
    int liveEnemies() const {
        int count = 0;
        for (const Enemy& e : g.enemies) count += e.active;
        return count;
    }
};

// Adds up `spawnsAt` for each row at each frame, the boss frame included, without running the
// game. A row that spawns at several frames therefore counts once for each spawn. The stage index
// starts at 0 here, while the fixture's helpers start at 1.
TEST_F(SpawnScript, EachStageSpawnsItsNumberOfEnemies) {
    const int expected[5] = {85, 60, 69, 83, 109};
    for (int stage = 0; stage < 5; ++stage) {
        int spawns = 0;
        for (int frame = 0; frame <= kBossEntryFrame; ++frame) {
            for (const SpawnRow& row : stageScript(stage).spawns) spawns += spawnsAt(row, frame);
        }
        EXPECT_EQ(spawns, expected[stage]) << "stage " << stage + 1;
    }
}

TEST_F(SpawnScript, StageOneOpensWithAnAimingFireballAtFrameFifty) {
    enterField(1);
    runThroughFrame(49);
    EXPECT_EQ(liveEnemies(), 0);

    runThroughFrame(50);
    // A reference into `g`, so the later checks on `e` see the slot as it stands after further
    // frames.
    const Enemy& e = g.enemies[0];
    ASSERT_EQ(e.active, 1);
    EXPECT_EQ(e.form, 0);
    EXPECT_EQ(e.kind, 1);
    EXPECT_EQ(e.bulletImage, 3);
    EXPECT_EQ(e.pattern, 0);
    EXPECT_EQ(e.hp, 3);
    EXPECT_EQ(e.points, 200);
    EXPECT_DOUBLE_EQ(e.x, 100);
    EXPECT_DOUBLE_EQ(e.y, -48);  // created at -50 and moved once in its first frame
    // Its first volley comes at once: one shot aimed at the heroine, with bullet picture 3.
    EXPECT_EQ(soundsOf("SE\\teki_kougeki.ogg"), 1);
    ASSERT_EQ(liveBullets(0), 1);
    const Bullet& shot = g.enemyBullets[0].slots[0];
    EXPECT_EQ(shot.kind, 0);
    EXPECT_EQ(shot.imageHandle, g.bulletImages[3]);
    EXPECT_EQ(drawsOf("chara\\shoot4.bmp"), 1);
    // The aim starts from where the enemy stands after its first move, (100, -48), which is why 48
    // is added.
    EXPECT_NEAR(shot.angle, std::atan2(kHeroineCentreY + 48, kHeroineCentreX - 100), 1e-12);

    // The next shot 41 frames later.
    int secondVolley = 0;
    // The counter is already one past the frame just run, hence the minus 1: 50 + 41 = 91. The
    // bound stops the search after frame 99, so the position check below is never overshot.
    while (secondVolley == 0 && g.frameCounter <= 99) {
        runFrames(1);
        if (soundsOf("SE\\teki_kougeki.ogg") > 0) secondVolley = g.frameCounter - 1;
    }
    EXPECT_EQ(secondVolley, 91);

    // Straight down at 2 pixels a frame for 50 frames, then the swerve begins.
    runThroughFrame(99);
    EXPECT_DOUBLE_EQ(e.x, 100);
    // 49 more frames at 2 pixels take it from -48 to 50.
    EXPECT_DOUBLE_EQ(e.y, 50);
    runThroughFrame(100);
    EXPECT_DOUBLE_EQ(e.stepX, 0.1);
}

TEST_F(SpawnScript, ASpawnKeepsTheSlotsOldVolleyCountdown) {
    // The slot is free but still holds a countdown of 5. The spawn does not reset it, so the first
    // volley falls at 55 instead of 50.
    g.enemies[0].cooldown = 5;
    shieldHeroine();
    jumpToFieldFrame(1, 50);
    int firstVolley = 0;
    for (int frame = 50; frame < 100 && firstVolley == 0; ++frame) {
        runFrames(1);
        if (soundsOf("SE\\teki_kougeki.ogg") > 0) firstVolley = frame;
    }
    EXPECT_EQ(firstVolley, 55);
}

TEST_F(SpawnScript, SpawnsTakeTheLowestFreeSlotAndAreLostWhenAllAreTaken) {
    for (int slot = 0; slot < kEnemySlots; ++slot) placeEnemy(slot, 300, 300, Scale{0});
    g.enemies[7].active = 0;
    jumpToFieldFrame(5, 2450);  // two identical spawns: one takes slot 7, the other is lost
    runFrames(1);
    EXPECT_EQ(liveEnemies(), 20);
    EXPECT_EQ(g.enemies[7].kind, 1);
    EXPECT_DOUBLE_EQ(g.enemies[7].x, 400);

    // On an empty field the same frame fills slots 0 and 1 at one position, which shows that the
    // script does ask for two enemies there.
    clearField();
    jumpToFieldFrame(5, 2450);
    runFrames(1);
    ASSERT_EQ(liveEnemies(), 2);
    EXPECT_DOUBLE_EQ(g.enemies[0].x, g.enemies[1].x);
    EXPECT_DOUBLE_EQ(g.enemies[0].y, g.enemies[1].y);
}

TEST_F(SpawnScript, FormsGiveHitPointsAndScoreValues) {
    const struct {
        int stage, frame, form, hp, points;
    } cases[] = {
        {1, 50, 0, 3, 200},    {1, 850, 1, 6, 350},  {1, 1400, 2, 9, 450},
        {5, 2850, 3, 12, 500}, {2, 400, 4, 15, 750}, {4, 800, 5, 13, 450},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " frame " << c.frame);
        // With the field cleared, the spawn lands in slot 0, where the checks look.
        clearField();
        jumpToFieldFrame(c.stage, c.frame);
        runFrames(1);
        const Enemy& e = g.enemies[0];
        EXPECT_EQ(e.form, c.form);
        EXPECT_EQ(e.hp, c.hp);
        EXPECT_EQ(e.points, c.points);
    }
}

TEST_F(SpawnScript, ScriptsRunOnlyInTheOpeningAndFieldChaptersOfTheirStage) {
    const struct {
        int chapter;
        bool spawns;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, true}, {13, true}, {14, false}, {15, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.chapter);
        clearField();
        g.chapter = c.chapter;
        // The mode is the field's in each case, so the chapter alone decides. The boss steps 2 and
        // 14 spawn nothing, nor does 15, which lies past the last stage.
        g.playMode = PLAY_FIELD;
        g.frameCounter = 50;
        runFrames(1);
        EXPECT_EQ(liveEnemies() > 0, c.spawns);
    }
}

// A heart that is never picked up keeps falling, and the talisman of stage 5 never comes.
TEST_F(SpawnScript, StageFiveHeartBlocksTheTalismanUnlessCollected) {
    const struct {
        int heroineX;
        int itemTypeAt4750;
        int hearts;
    } cases[] = {{250, ITEM_TALISMAN, 4}, {10, ITEM_HEART, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "heroine at x " << c.heroineX);
        clearField();
        // The first case ends with the talisman active. The slot must be free again for the second
        // case's heart to appear.
        g.item.active = 0;
        g.hearts = 3;
        g.playerX = c.heroineX;
        shieldHeroine();
        jumpToFieldFrame(5, 1750);
        runFrames(1);
        ASSERT_EQ(g.item.active, 1);
        EXPECT_EQ(g.item.type, ITEM_HEART);
        EXPECT_DOUBLE_EQ(g.item.x, 280);
        runFrames(537);  // a heroine waiting at her start position takes it at y 488
        EXPECT_EQ(g.hearts, c.hearts);
        // Only the counter jumps; the item stays as the 538 frames left it. At x 10 the heart is
        // still active when the talisman is due, so the type stays ITEM_HEART.
        jumpToFieldFrame(5, 4750);
        runFrames(1);
        EXPECT_EQ(g.item.active, 1);
        EXPECT_EQ(g.item.type, c.itemTypeAt4750);
    }
}

TEST_F(SpawnScript, FrameSixtyFourHundredEntersTheBoss) {
    const struct {
        int stage;
        double bossY;
        int bossHp;
    } cases[] = {
        {1, -200, 1040}, {2, -200, 1040}, {3, -150, 1040}, {4, -200, 1040}, {5, -200, 2080}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        clearField();
        // The previous case leaves the boss active.
        g.bossActive = 0;
        // Starts one frame early: the first run must still be in the field, and the second, at the
        // boss frame itself, must switch to the dialogue.
        jumpToFieldFrame(c.stage, kBossEntryFrame - 1);
        runFrames(1);
        EXPECT_EQ(g.playMode, PLAY_FIELD);
        runFrames(1);
        EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
        EXPECT_EQ(g.bossIndex, c.stage - 1);
        EXPECT_EQ(g.bossActive, 1);
        EXPECT_EQ(g.bossHp, c.bossHp);
        EXPECT_DOUBLE_EQ(g.bossX, 250);
        EXPECT_DOUBLE_EQ(g.bossY, c.bossY);
        EXPECT_EQ(g.bossExplosion, 0);
    }
}

}  // namespace
}  // namespace orv::test
