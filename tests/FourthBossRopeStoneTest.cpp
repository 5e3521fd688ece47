#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/LateBossFixture.h"

namespace orv::test {
namespace {

using std::numbers::pi;

// A frame at timer 861 keeps the velocity and fires nothing.
constexpr int32_t kQuietTimer = 861;

class FourthBossRopeStoneTest : public LateBossFixture {
  protected:
    // The stone at (x, y) heading `heading`, already placed, with `toHand` as last stored.
    void placeStone(double x, double y, double heading) {
        g.stone.stoneReady = 1;
        g.stone.x = x;
        g.stone.y = y;
        g.stone.heading = heading;
        g.stone.bounced = 0;
        g.stone.toHand[0] = g.bossX - 55 - x;
        g.stone.toHand[1] = g.bossY - 15 - y;
    }
};

// The first battle frame of the run places the stone at (300, -500) heading down; with no
// stored pull it moves at 4 pixels a frame.
TEST_F(FourthBossRopeStoneTest, StoneIsPlacedOnceAndKeptAcrossBattles) {
    enter(3);
    runFrames(1);
    EXPECT_EQ(g.stone.stoneReady, 1);
    EXPECT_NEAR(g.stone.x, 300, 1e-9);
    EXPECT_DOUBLE_EQ(g.stone.y, -496);
    EXPECT_DOUBLE_EQ(g.stone.toHand[0], 250 - 55 - 300);
    EXPECT_DOUBLE_EQ(g.stone.toHand[1], -199 - 15 + 500);
    runFrames(30);
    const Stone before = g.stone;
    enter(3);
    runFrames(1);
    EXPECT_DOUBLE_EQ(g.stone.x, before.x + g.stone.stepX);
    EXPECT_DOUBLE_EQ(g.stone.y, before.y + g.stone.stepY);
}

// With the boss at rest at (300, 200) and the stone flying away below, the stone turns back,
// mirrored about the line to the hand, on the first frame it is 400 away, and from 440 on it is
// pulled straight at the hand.
TEST_F(FourthBossRopeStoneTest, StoneTurnsAtTheTetherAndIsPulledBeyond440) {
    enter(3);
    bossAtRest(300, 200);
    nextFrameAt(kQuietTimer);
    placeStone(300, 594, pi / 2);
    runFrames(1);  // 394 away: flies on
    EXPECT_EQ(g.stone.bounced, 0);
    EXPECT_GT(g.stone.stepY, 0);
    ASSERT_GE(std::hypot(g.stone.x - 300, g.stone.y - 200), 400);
    const double toHand = std::atan2(200 - 15 - g.stone.y, 300 - 55 - g.stone.x);
    runFrames(1);  // 400 or more away: turns back
    EXPECT_EQ(g.stone.bounced, 1);
    EXPECT_NEAR(g.stone.heading, 2 * toHand - pi / 2 + pi, 1e-12);
    EXPECT_LT(g.stone.stepY, 0);

    placeStone(300, 640, pi / 2);
    g.stone.bounced = 1;
    runFrames(1);
    EXPECT_DOUBLE_EQ(g.stone.heading, std::atan2(200 - 15 - 640.0, 300 - 55 - 300.0));
}

// Near the boss the trail copies brighten, far out they fade; the stone itself is drawn
// opaque on top. Alpha of the outer copies can go below 0 and is passed on as it is.
TEST_F(FourthBossRopeStoneTest, TrailCopiesFadeWithDistance) {
    enter(3);
    bossAtRest(300, 200);
    nextFrameAt(kQuietTimer);
    placeStone(300, 550, pi / 2);  // 350 away
    g.stone.trailFade = 150;
    runFrames(1);
    std::vector<DrawCall> draws = drawsOf("chara\\stone.bmp");
    ASSERT_EQ(draws.size(), 6u);
    EXPECT_EQ(draws[0].blendParam, 255 - 151);
    EXPECT_EQ(draws[1].blendParam, 255 - 50 - 151);  // no more fading past 150
    EXPECT_EQ(draws[4].blendParam, 255 - 200 - 151);
    EXPECT_EQ(draws[5].blend, BLEND_NONE);
    EXPECT_EQ(draws[2].y, static_cast<int>(550 - 4 * g.stone.stepY));
    EXPECT_EQ(g.stone.trailFade, 152);

    placeStone(300, 400, pi / 2);  // 200 away
    g.stone.trailFade = 3;
    runFrames(1);
    draws = drawsOf("chara\\stone.bmp");
    EXPECT_EQ(draws[0].blendParam, 252);
    EXPECT_EQ(draws[1].blendParam, 255 - 50 - 1);
    EXPECT_EQ(draws[2].blendParam, 255 - 100 + 1);  // below 0 the fade stops
    EXPECT_EQ(g.stone.trailFade, 0);
}

// The rope runs from the hand to the stone as a cubic curve whose first inner control point is
// pushed sideways by 6000 / L: with the stone 300 straight below the hand, 20 pixels.
TEST_F(FourthBossRopeStoneTest, RopeCurvesFromTheHandToTheStone) {
    enter(3);
    bossAtRest(300, 200);
    nextFrameAt(kQuietTimer);
    g.frameCounter = 0;  // sprite frame 0: the hand at (243, 185)
    placeStone(243, 485, pi / 2);
    runFrames(1);
    EXPECT_DOUBLE_EQ(g.rope[0].x, 243);
    EXPECT_DOUBLE_EQ(g.rope[0].y, 185);
    EXPECT_NEAR(g.rope[25].x, 238, 1e-9);
    EXPECT_NEAR(g.rope[25].y, 335, 1e-9);
    EXPECT_NEAR(g.rope[50].x, 243, 1e-9);
    EXPECT_NEAR(g.rope[50].y, 485, 1e-9);
    EXPECT_DOUBLE_EQ(g.ropeParam, 1.0);
    const std::vector<DrawCall> draws = drawsOf("chara\\rope.bmp");
    ASSERT_EQ(draws.size(), 50u);
    EXPECT_EQ(draws[0].blend, BLEND_ALPHA);
    EXPECT_EQ(draws[0].blendParam, 100);
    EXPECT_NEAR(draws[49].angle,
                std::atan2(g.rope[50].y - g.rope[49].y, g.rope[50].x - g.rope[49].x), 1e-12);
}

// Closer than 30 pixels the rope has no bulge; at 30 it has the largest, 200 pixels.
TEST_F(FourthBossRopeStoneTest, RopeBulgesMostAt30Pixels) {
    enter(3);
    struct Case {
        double distance;
        double bulge;  // sideways push of the first inner control point
    };
    for (const Case c : {Case{29, 0}, Case{30, 200}, Case{300, 20}}) {
        bossAtRest(300, 200);
        nextFrameAt(kQuietTimer);
        g.frameCounter = 0;
        placeStone(243, 185 + c.distance, pi / 2);
        runFrames(1);
        // The curve's point at u = 1/2 lies 3/8 of the push to the side of the control polygon
        // without it; the hand point P0 sits 5 pixels right of the rope's start.
        const double straightX = (248 + 3 * 248 + 3 * 243 + 243) / 8.0;
        EXPECT_NEAR(g.rope[25].x, straightX - 3 * c.bulge / 8, 1e-9) << c.distance;
    }
}

}  // namespace
}  // namespace orv::test
