/*
 * Steps a stage frame by frame with chosen keys and follows the bomb from the press that starts it
 * to its last blast frame. The starting step leaves `g.bombTimer` at 149 and each bomb step takes
 * one off, so with the start as frame 0, frame n leaves 149 - n. The tests lean on this count: the
 * blast is drawn on frames 140 to 149 and damage falls on 145 to 149. Boss battles and field play
 * share these times but differ in damage and in which bullets are wiped.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"

namespace orv::test {
namespace {

const std::string kCutIn = "cg\\t_cg.bmp";
const std::string kBlast = "cg\\bom.bmp";
const std::string kStartSound = "SE\\ohuda.ogg";
const std::string kExorcismSound = "SE\\akuryoutaisan.ogg";
const std::string kFinisherSound = "SE\\hissatsu.ogg";

constexpr KeySet kX = keyBit(KEY_X);

// `starts` picks between two outcomes: a bomb costs one talisman, sets both countdowns and gives
// one sound and one rumble; a refused press leaves the talismans alone and both countdowns at 0.
struct TriggerCase {
    const char* name;
    KeySet keys;
    int talismans;
    bool starts;
};

class BombTrigger : public StageFixture, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(BombTrigger, UsesOneTalismanAFrameAtMost) {
    const TriggerCase& c = GetParam();
    enterQuietBossStep(1);
    g.talismans = c.talismans;
    step(c.keys);
    EXPECT_EQ(g.talismans, c.starts ? c.talismans - 1 : c.talismans);
    EXPECT_EQ(g.bombTimer, c.starts ? 149 : 0);
    EXPECT_EQ(g.invulnerableFrames, c.starts ? 200 : 0);
    EXPECT_EQ(plays(kStartSound), c.starts ? 1 : 0);
    EXPECT_EQ(lastFrame().rumbles.size(), c.starts ? 1u : 0u);
}

// With both triggers in one frame 3 talismans fall to 2, not to 1. The last case presses both as
// well, so the empty stock alone stops it. The names end up in test names, where GoogleTest wants
// them unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    KeysAndPad, BombTrigger,
    ::testing::Values(TriggerCase{"KeyX", kX, 3, true},
                      TriggerCase{"PadButtonThree", padButton(3), 3, true},
                      TriggerCase{"KeyXAndPadButtonThree", kX | padButton(3), 3, true},
                      TriggerCase{"PadButtonTwoIsNotTheBomb", padButton(2), 3, false},
                      TriggerCase{"NoTalismansLeft", kX | padButton(3), 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

class Bomb : public StageFixture {};

TEST_F(Bomb, HeldTriggerStartsTheNextBombOnlyWhenTheLastHasEnded) {
    enterQuietBossStep(1);
    // The first of the 150 steps starts the bomb and the last brings the timer to 0. Holding X
    // costs nothing in between; the next bomb waits for step 151.
    for (int frame = 0; frame < 150; ++frame) step(kX);
    EXPECT_EQ(g.talismans, 2);
    EXPECT_EQ(g.bombTimer, 0);
    step(kX);
    EXPECT_EQ(g.talismans, 1);
    EXPECT_EQ(g.bombTimer, 149);
}

TEST_F(Bomb, CutInExorcismAndBlastPlayInTurn) {
    enterQuietBossStep(1);
    std::vector<int> cutInX, exorcismSounds, blastFrames;
    int finisherFrame = -1;
    for (int frame = 0; frame < 152; ++frame) {
        step(frame == 0 ? kX : 0);
        const auto cutIn = draws(kCutIn);
        // -1 stands for a frame without the picture, which keeps the list index equal to the frame
        // number.
        cutInX.push_back(cutIn.empty() ? -1 : cutIn[0].x);
        if (plays(kExorcismSound)) exorcismSounds.push_back(frame);
        // A later repeat would overwrite the frame, so the check for 140 also shows that the sound
        // does not come back afterwards.
        if (plays(kFinisherSound)) finisherFrame = frame;
        const auto blast = draws(kBlast);
        blastFrames.push_back(blast.empty() ? -1 : blast[0].frame);
        if (frame == 100) {
            ASSERT_EQ(draws("cg\\aku.bmp").size(), 1u);
            EXPECT_TRUE(draws("cg\\ryou.bmp").empty());
        }
        if (frame == 139) {
            // All four characters stand, each at its place.
            const struct {
                const char* image;
                int x, y;
            } characters[] = {{"cg\\aku.bmp", 250, 0},
                              {"cg\\ryou.bmp", 250, 300},
                              {"cg\\tai.bmp", 0, 0},
                              {"cg\\san.bmp", 0, 300}};
            for (const auto& c : characters) {
                ASSERT_EQ(draws(c.image).size(), 1u) << c.image;
                EXPECT_EQ(draws(c.image)[0].x, c.x);
                EXPECT_EQ(draws(c.image)[0].y, c.y);
            }
        }
    }
    // The picture slides in from 550 by 10 a frame and rests at 10 until the blast.
    EXPECT_EQ(cutInX[0], 550);
    EXPECT_EQ(cutInX[1], 540);
    EXPECT_EQ(cutInX[54], 10);
    EXPECT_EQ(cutInX[139], 10);
    EXPECT_EQ(cutInX[140], -1);
    EXPECT_EQ(exorcismSounds, (std::vector<int>{100, 110, 120, 130}));
    EXPECT_EQ(finisherFrame, 140);
    // The slice starts one frame before the blast: frame 139 gives -1, 140 gives picture 1, 148
    // gives 9, 149 holds 9, and 150 and 151 give -1 again.
    const std::vector<int> blast(blastFrames.begin() + 139, blastFrames.end());
    EXPECT_EQ(blast, (std::vector<int>{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, -1, -1}));
}

TEST_F(Bomb, BlastHitsTheBossAndWipesItsWholeBulletPool) {
    enterQuietBossStep(1);
    // A live bullet, and a freed slot above the live range that still holds its old values.
    Bullet& live = g.bossBullets.slots[0];
    live.active = 1;
    live.x = 900;  // far from the heroine
    live.y = 100;
    live.kind = 3;
    live.age = 12;
    live.stepX = 0.5;
    // The live range is now slot 0 alone, so slot 4000 is cleared only if the wipe goes over the
    // pool without regard to `liveEnd`.
    g.bossBullets.liveEnd = 1;
    Bullet& stale = g.bossBullets.slots[4000];
    stale.x = 123;
    stale.dirY = 0.7;
    stale.angle = 2.0;
    stale.image = 4;
    stale.turnX = 3;
    stale.age = 9;
    stale.speed = 2.5;

    step(kX);
    // Frames 0 to 144 leave the timer at 5, one frame short of the first damage.
    for (int frame = 1; frame < 145; ++frame) step(0);
    EXPECT_EQ(g.bossHp, 1040);
    EXPECT_EQ(stale.x, 123);

    step(0);  // the first damage frame
    EXPECT_EQ(g.bossHp, 1010);
    for (const Bullet* b : {&live, &stale}) {
        EXPECT_EQ(b->active, 0);
        EXPECT_EQ(b->x, 0);
        EXPECT_EQ(b->y, 0);
        EXPECT_EQ(b->dirX, 0);
        EXPECT_EQ(b->dirY, 0);
        EXPECT_EQ(b->angle, 0);
        EXPECT_EQ(b->image, 0);
        EXPECT_EQ(b->turnX, 0);
        EXPECT_EQ(b->turnY, 0);
        EXPECT_EQ(b->kind, 0);
        EXPECT_EQ(b->age, 0);
    }
    EXPECT_EQ(live.stepX, 0.5) << "fields outside the list are kept";
    EXPECT_EQ(stale.speed, 2.5);

    // Four more hits of 30 make 5 x 30 = 150, and the six steps after the bomb's end must add
    // nothing.
    for (int frame = 0; frame < 10; ++frame) step(0);
    EXPECT_EQ(g.bossHp, 1040 - 150);
    EXPECT_EQ(g.bombTimer, 0);
}

TEST_F(Bomb, BlastLeavesEnemyBulletsAloneInABossBattle) {
    enterQuietBossStep(1);
    g.enemyBullets[2].slots[0].active = 1;
    g.enemyBullets[2].slots[0].x = 900;
    g.enemyBullets[2].liveEnd = 1;
    step(kX);
    for (int frame = 1; frame < 150; ++frame) step(0);
    EXPECT_EQ(g.enemyBullets[2].slots[0].active, 1);
}

TEST_F(Bomb, IsSuspendedWhileADialogueRuns) {
    enterQuietBossStep(1);
    step(kX);
    for (int frame = 1; frame < 10; ++frame) step(0);
    EXPECT_EQ(g.bombTimer, 140);

    g.playMode = PLAY_DIALOGUE;
    for (int frame = 0; frame < 20; ++frame) {
        step(kX);
        EXPECT_TRUE(draws(kCutIn).empty());
    }
    EXPECT_EQ(g.bombTimer, 140);
    EXPECT_EQ(g.talismans, 2);

    g.playMode = PLAY_BOSS;
    step(0);
    EXPECT_EQ(g.bombTimer, 139);
    ASSERT_EQ(draws(kCutIn).size(), 1u);
    // 149 - 139 = 10 frames of the bomb have passed since its start, so the slide goes on from
    // where it stopped and the 20 dialogue frames do not count.
    EXPECT_EQ(draws(kCutIn)[0].x, 550 - 10 * 10);
}

TEST_F(Bomb, BlastDamagesEveryEnemySlotAndClearsTheirBullets) {
    enterField(1);
    g.frameCounter = 2100;  // a quiet stretch of the first stage's script
    // A ready enemy out of reach of the heroine, and a slot that is not live.
    Enemy& enemy = g.enemies[0];
    enemy = Enemy{};
    enemy.active = 1;
    enemy.x = 500;
    enemy.y = 100;
    enemy.scale = Scale::fromUnits(1);
    enemy.hp = 40;
    enemy.points = 750;
    enemy.form = 4;
    enemy.explosion = 35;
    // This slot is not made active, yet it must take the same five hits: 20 - 5 x 10 = -30.
    g.enemies[7].hp = 20;
    Bullet& bullet = g.enemyBullets[5].slots[0];
    bullet.active = 1;
    bullet.x = 500;
    bullet.y = 50;
    g.enemyBullets[5].liveEnd = 1;

    step(kX);
    for (int frame = 1; frame < 145; ++frame) step(0);
    EXPECT_EQ(enemy.hp, 40);
    step(0);  // the first damage frame
    EXPECT_EQ(enemy.hp, 30);
    EXPECT_EQ(bullet.active, 0);
    for (int frame = 0; frame < 3; ++frame) step(0);
    EXPECT_EQ(enemy.hp, 0);
    EXPECT_EQ(enemy.active, 1) << "enemies die of the bomb in the next collision step";

    const int score = g.score;
    step(0);  // the fifth damage frame
    EXPECT_EQ(enemy.active, 0);
    EXPECT_EQ(g.score, score + 750);
    // Within a frame the collision step comes before the bomb's damage: it retires the enemy at 0,
    // and the fifth hit then takes the slot to -10.
    EXPECT_EQ(enemy.hp, -10);
    EXPECT_EQ(g.enemies[7].hp, 20 - 50);
    EXPECT_EQ(g.bombTimer, 0);
}

}  // namespace
}  // namespace orv::test
