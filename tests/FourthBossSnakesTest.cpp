#include <gtest/gtest.h>

#include <cmath>

#include "support/LateBossFixture.h"

namespace orv::test {
namespace {

class FourthBossSnakesTest : public LateBossFixture {
  protected:
    int activeSegments(int group, int s) {
        int count = 0;
        for (const Bullet& segment : g.snakes[group][s]) count += segment.active;
        return count;
    }
    int activeHeads() {
        int count = 0;
        for (auto& group : g.snakes) {
            for (auto& snake : group) count += snake[0].active;
        }
        return count;
    }
};

// One countdown serves all thirty snakes and is counted down once per snake visited, so the
// first snake leaves at 200, the 22nd of the visiting order (group 3, snake 3) at 206, and the
// 13th (group 2, snake 0) at 213.
TEST_F(FourthBossSnakesTest, SnakesLeaveTheBossByTheSharedCountdown) {
    enter(3);
    runUntilTimer(199);
    EXPECT_EQ(activeHeads(), 0);
    runFrames(1);
    EXPECT_EQ(activeHeads(), 1);
    EXPECT_EQ(g.snakes[0][0][0].active, 1);
    EXPECT_EQ(g.bossCooldown[4], 200 - 29);
    runUntilTimer(205);
    EXPECT_EQ(activeHeads(), 1);
    runFrames(1);
    EXPECT_EQ(g.snakes[3][3][0].active, 1);
    EXPECT_EQ(g.bossCooldown[4], 200 - 8);
    runUntilTimer(213);
    EXPECT_EQ(g.snakes[2][0][0].active, 1);
    EXPECT_EQ(activeHeads(), 3);
}

// A snake launched long after its last exit does not home: its stored steering is zero, so it
// flies g + s radians from the right, 5 pixels a frame; it grows one segment a frame to 60 and
// vanishes whole in the frame its head reaches x = 1400.
TEST_F(FourthBossSnakesTest, UnaimedSnakeFliesItsFixedCourseGrowsAndVanishesWhole) {
    enter(3);
    runUntilTimer(200);
    const Bullet& head = g.snakes[0][0][0];
    EXPECT_DOUBLE_EQ(head.x, 255);  // the boss at (250, 0), then one step right
    EXPECT_DOUBLE_EQ(head.y, 0);
    EXPECT_EQ(activeSegments(0, 0), 2);
    runUntilTimer(206);
    const Bullet& turned = g.snakes[3][3][0];
    EXPECT_NEAR(turned.x, 250 + 5 * std::cos(6.0), 1e-9);
    EXPECT_NEAR(turned.y, 6 + 5 * std::sin(6.0), 1e-9);
    runUntilTimer(257);
    EXPECT_EQ(activeSegments(0, 0), 59);
    runFrames(1);
    EXPECT_EQ(activeSegments(0, 0), 60);
    runFrames(1);
    EXPECT_EQ(activeSegments(0, 0), 60);
    runUntilTimer(428);
    EXPECT_DOUBLE_EQ(head.x, 1395);
    EXPECT_EQ(activeSegments(0, 0), 60);
    runFrames(1);
    EXPECT_EQ(activeSegments(0, 0), 0);
    EXPECT_EQ(head.age, 1);  // reset on the exit, then aged with every snake
}

// Within 60 frames of its last exit a snake homes: its head flies g + s radians clockwise of the
// heroine's centre and each body segment chases the one before it.
TEST_F(FourthBossSnakesTest, FreshSnakeHomesTurnedByItsIndex) {
    enter(3);
    bossAtRest(300, 199);
    nextFrameAt(200);  // sinking 1 a frame: at (300, 200) when the window opens
    heroineCentreAt(300, 500);
    g.bossCooldown[4] = 0;
    for (auto& group : g.snakes) {
        for (auto& snake : group) snake[0].age = 0;
    }
    runFrames(1);
    const Bullet& head = g.snakes[0][0][0];
    EXPECT_DOUBLE_EQ(head.x, 300);
    EXPECT_DOUBLE_EQ(head.y, 205);
    const Bullet& body = g.snakes[0][0][1];
    EXPECT_DOUBLE_EQ(body.x, 300);
    EXPECT_DOUBLE_EQ(body.y, 205);
    EXPECT_EQ(g.snakes[0][0][1].active, 1);

    // When the countdown has run out again, snake (0, 1) leaves, turned by 1 radian.
    g.bossCooldown[4] = 0;
    runFrames(1);
    const Bullet& next = g.snakes[0][1][0];
    const double a = std::atan2(500 - 201.0, 300 - 300.0) + 1;
    EXPECT_NEAR(next.x, 300 + 5 * std::cos(a), 1e-9);
    EXPECT_NEAR(next.y, 201 + 5 * std::sin(a), 1e-9);
}

// The segment draws use the group's sheet, frame l for segment l, added at 200.
TEST_F(FourthBossSnakesTest, SegmentsAreDrawnWithTheirGroupsFrames) {
    enter(3);
    runUntilTimer(202);
    std::vector<DrawCall> draws = drawsOf("chara\\shoot10.bmp");
    ASSERT_EQ(draws.size(), 4u);
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(draws[l].frame, l);
        EXPECT_EQ(draws[l].blend, BLEND_ADD);
        EXPECT_EQ(draws[l].blendParam, 200);
    }
}

}  // namespace
}  // namespace orv::test
