#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/LateBossFixture.h"

namespace orv::test {
namespace {

using std::numbers::pi;

class FourthBossVolleysTest : public LateBossFixture {
  protected:
    // Live bullets of `kind` placed in the frame just run.
    int placedThisFrame(int32_t kind) {
        int count = 0;
        for (int s : liveSlotsOfKind(kind)) count += bullet(s).age == 1;
        return count;
    }
};

struct SpawnerCase {
    const char* name;
    int32_t firstTimer;
    std::vector<int> cooldownSlots;
    int32_t reload;
    int32_t kind;
    int members;
};

// Each spawner fires as soon as its window opens with a spent countdown, then every reload + 1
// frames; each bullet placed plays the firing sound.
TEST_F(FourthBossVolleysTest, EachSpawnerFiresOnItsFirstFrameThenEveryReloadPlusOne) {
    const SpawnerCase cases[] = {
        {"A ring around the heroine", 300, {0}, 80, 1, 32},
        {"B1 and B2 spirals", 1100, {1, 2}, 8, 2, 32},
        {"C spinning spiral", 1500, {3}, 15, 3, 16},
        {"D falling row", 1800, {5}, 30, 4, 25},
    };
    enter(3);
    for (const SpawnerCase& c : cases) {
        bossAtRest(300, 200);
        nextFrameAt(c.firstTimer);
        for (int cooldown : c.cooldownSlots) g.bossCooldown[cooldown] = 0;
        runFrames(1);
        EXPECT_EQ(placedThisFrame(c.kind), c.members) << c.name;
        EXPECT_EQ(fireSounds(), c.members) << c.name;
        for (int cooldown : c.cooldownSlots) EXPECT_EQ(g.bossCooldown[cooldown], c.reload);
        runFrames(c.reload);
        EXPECT_EQ(placedThisFrame(c.kind), 0) << c.name;
        runFrames(1);
        EXPECT_EQ(placedThisFrame(c.kind), c.members) << c.name;
    }
}

// A fires at 300, 381, 462 and 543; the countdown left at the window's end carries into the
// second lap, whose first ring comes at 375.
TEST_F(FourthBossVolleysTest, RingCountdownCarriesIntoTheSecondLap) {
    enter(3);
    runUntilTimer(599);
    EXPECT_EQ(g.bossCooldown[0], 80 - (599 - 543));
    runUntilTimer(2400);
    EXPECT_EQ(g.bossCooldown[0], 24);
    runUntilTimer(374);
    EXPECT_EQ(placedThisFrame(1), 0);
    runFrames(1);
    EXPECT_EQ(placedThisFrame(1), 32);
}

// Volley A: a circle of radius 150 around the heroine, each bullet holding its spoke and a
// second direction a quarter turn off it, clockwise in even slots, anticlockwise in odd ones.
TEST_F(FourthBossVolleysTest, RingIsPlacedAroundTheHeroine) {
    enter(3);
    bossAtRest(300, 200);
    nextFrameAt(300);
    g.bossCooldown[0] = 0;
    heroineCentreAt(269, 400);
    runFrames(1);
    ASSERT_EQ(liveSlotsOfKind(1).size(), 32u);
    for (int j = 0; j < 32; ++j) {
        const Bullet& b = bullet(j);
        const double a = 2 * pi * j / 32;
        EXPECT_NEAR(b.x, 269 + 150 * std::cos(a), 1e-9) << j;
        EXPECT_NEAR(b.y, 400 + 150 * std::sin(a), 1e-9) << j;
        EXPECT_DOUBLE_EQ(b.angle, a);  // staged in its own slot
        const double turn = j % 2 == 0 ? a + pi / 2 : a - pi / 2;
        EXPECT_DOUBLE_EQ(b.turnX, std::cos(turn));
        EXPECT_DOUBLE_EQ(b.turnY, std::sin(turn));
        EXPECT_EQ(b.image, g.bossColour + 1);
    }
}

// A ring bullet flashes at rest for 25 frames, shows its own picture, and at age 50 flies off
// at 2 pixels a frame along its second direction, mirrored across.
TEST_F(FourthBossVolleysTest, RingBulletFlashesWaitsAndFliesOffAtAge50) {
    enter(3);
    bossAtRest(300, 200);
    nextFrameAt(300);
    g.bossCooldown[0] = 0;
    runFrames(1);
    const Bullet& b = bullet(3);
    const double x0 = b.x, y0 = b.y;
    struct Milestone {
        int32_t age;  // after the frame that processed this age
        double scale;
        bool flash;
    };
    const Milestone milestones[] = {
        {0, 0.0, true},  {1, 0.1, true},  {10, 1.0, true},  {14, 1.0, true},
        {15, 0.9, true}, {24, 0.0, true}, {25, 1.0, false}, {49, 1.0, false},
    };
    for (const Milestone& m : milestones) {
        while (b.age <= m.age) runFrames(1);
        EXPECT_NEAR(b.scale, m.scale, 1e-9) << "age " << m.age;
        EXPECT_EQ(b.shownImage, m.flash ? g.bulletImages[9] : g.bulletImages[b.image]);
        EXPECT_DOUBLE_EQ(b.x, x0);
        EXPECT_DOUBLE_EQ(b.y, y0);
    }
    runFrames(1);  // age 50
    EXPECT_DOUBLE_EQ(b.angle, std::atan2(b.turnY, b.turnX));
    EXPECT_DOUBLE_EQ(b.x, x0 - 2 * b.turnX);
    EXPECT_DOUBLE_EQ(b.y, y0 + 2 * b.turnY);
    runFrames(10);
    EXPECT_NEAR(b.x, x0 - 22 * b.turnX, 1e-9);
    EXPECT_NEAR(b.y, y0 + 22 * b.turnY, 1e-9);
}

// B1 turns its ring by +0.01 per timer step, B2 by -0.01; both start from the boss and move
// 1 pixel a frame for 120 frames, then speed up by 0.02 a frame.
TEST_F(FourthBossVolleysTest, SpiralsStartFromTheBossAndSpeedUpAfter120Frames) {
    enter(3);
    bossAtRest(300, 200);
    nextFrameAt(1100);
    g.bossCooldown[1] = g.bossCooldown[2] = 0;
    runFrames(1);
    ASSERT_EQ(liveSlotsOfKind(2).size(), 32u);
    for (int j = 0; j < 16; ++j) {
        const double clockwise = 0.01 * 1100 + 2 * pi * j / 16;
        const double anticlockwise = 2 * pi * j / 16 - 0.01 * 1100;
        EXPECT_DOUBLE_EQ(bullet(j).dirX, std::cos(clockwise)) << j;
        EXPECT_DOUBLE_EQ(bullet(j).dirY, std::sin(clockwise)) << j;
        EXPECT_DOUBLE_EQ(bullet(16 + j).dirX, std::cos(anticlockwise)) << j;
        EXPECT_DOUBLE_EQ(bullet(16 + j).dirY, std::sin(anticlockwise)) << j;
        // Drawn at the boss, then moved one pixel along its direction.
        EXPECT_NEAR(bullet(j).x, 300 + bullet(j).dirX, 1e-9);
        EXPECT_NEAR(bullet(j).y, 200 + bullet(j).dirY, 1e-9);
    }
    const Bullet& b = bullet(5);
    while (b.age < 120) runFrames(1);
    EXPECT_DOUBLE_EQ(b.speed, 1.0);
    EXPECT_NEAR(b.x, 300 + 120 * b.dirX, 1e-9);
    runFrames(1);
    EXPECT_DOUBLE_EQ(b.speed, 1.02);
    runFrames(9);
    EXPECT_NEAR(b.speed, 1.2, 1e-9);
}

// C flies straight at 3 pixels a frame while its sprite turns by 0.2 a frame.
TEST_F(FourthBossVolleysTest, SpinningBulletsFlyStraightAndSpin) {
    enter(3);
    bossAtRest(300, 200);
    nextFrameAt(1500);
    g.bossCooldown[3] = 0;
    runFrames(1);
    ASSERT_EQ(liveSlotsOfKind(3).size(), 16u);
    const Bullet& b = bullet(4);
    const double a = 2 * pi * 4 / 16 - 0.01 * 1500;
    EXPECT_DOUBLE_EQ(b.dirX, std::cos(a));
    runFrames(9);
    EXPECT_NEAR(b.x, 300 + 30 * std::cos(a), 1e-9);
    EXPECT_NEAR(b.y, 200 + 30 * std::sin(a), 1e-9);
    EXPECT_NEAR(b.angle, a + 10 * 0.2, 1e-9);
}

// D: 25 bullets along y = 30 at x = 0, 22 ... 528 flash for 25 frames, then fall at 2, 3 or 4
// pixels a frame drifting 0.1 right, changing picture at age 100; they are drawn at -90 radians.
TEST_F(FourthBossVolleysTest, FallingRowFlashesThenFalls) {
    enter(3);
    bossAtRest(300, 200);
    nextFrameAt(1800);
    g.bossCooldown[5] = 0;
    runFrames(1);
    ASSERT_EQ(liveSlotsOfKind(4).size(), 25u);
    for (int j = 0; j < 25; ++j) {
        EXPECT_DOUBLE_EQ(bullet(j).x, 22 * j);
        EXPECT_DOUBLE_EQ(bullet(j).y, 30);
        EXPECT_GE(bullet(j).image, 0);
        EXPECT_LE(bullet(j).image, 2);
    }
    const Bullet& b = bullet(24);
    EXPECT_DOUBLE_EQ(b.scale, 0);
    runFrames(1);  // age 1: still 0
    EXPECT_DOUBLE_EQ(b.scale, 0);
    runFrames(1);  // age 2: growing
    EXPECT_NEAR(b.scale, 0.1, 1e-9);
    while (b.age <= 24) runFrames(1);
    EXPECT_EQ(b.shownImage, g.bulletImages[9]);
    EXPECT_DOUBLE_EQ(b.y, 30);
    runFrames(1);  // age 25
    const double fall = b.image + 2;
    EXPECT_EQ(b.shownImage, g.bulletImages[2]);
    EXPECT_DOUBLE_EQ(b.scale, 1.0);
    EXPECT_DOUBLE_EQ(b.y, 30 + fall);
    EXPECT_NEAR(b.x, 528.1, 1e-9);
    const std::vector<DrawCall> draws = drawsOf("chara\\shoot3.bmp");
    ASSERT_FALSE(draws.empty());
    EXPECT_DOUBLE_EQ(draws.back().angle, -90.0);
    while (b.age <= 100) runFrames(1);
    EXPECT_EQ(b.shownImage, g.bulletImages[1]);
    EXPECT_DOUBLE_EQ(b.y, 30 + 76 * fall);
}

// A full pool drops the members that find no slot; the rest of the frame goes on.
TEST_F(FourthBossVolleysTest, FullPoolDropsTheVolleySilently) {
    enter(3);
    bossAtRest(300, 200);
    nextFrameAt(1800);
    for (int s = 0; s < kBulletPoolSize - 10; ++s) {
        bullet(s) = Bullet{};
        bullet(s).active = 1;
        bullet(s).x = 5000;  // leaves the field in this frame's pass
    }
    g.bossBullets.liveEnd = kBulletPoolSize - 10;
    g.bossCooldown[5] = 0;
    runFrames(1);
    EXPECT_EQ(liveSlotsOfKind(4).size(), 10u);
    EXPECT_EQ(fireSounds(), 10);
    EXPECT_DOUBLE_EQ(bullet(kBulletPoolSize - 1).x, 22 * 9);
}

}  // namespace
}  // namespace orv::test
