#include <gtest/gtest.h>

#include "support/LateBossFixture.h"

namespace orv::test {
namespace {

struct RoutePoint {
    int32_t timer;  // after the frame
    double x, y;
};

class FourthBossRouteTest : public LateBossFixture {};

// Through the first lap the boss sinks to (250, 150), traces a rectangle, rises, homes on the
// centre (resting at 301, 201, where homing stops within 2 pixels), then sweeps, dives and
// zigzags before homing again.
TEST_F(FourthBossRouteTest, FollowsItsRouteThroughTheFirstLap) {
    enter(3);
    const RoutePoint route[] = {
        {1, 250, -199},   {350, 250, 150},  {351, 250, 150},  {450, 547, 150},  {550, 547, 450},
        {720, 37, 450},   {850, 37, 60},    {900, 37, -90},   {1100, 301, 201}, {1500, 301, 201},
        {1600, 601, 201}, {1700, 301, 201}, {1800, 301, 501}, {1900, 301, -99}, {2000, 1, 201},
        {2100, 601, 201}, {2200, 301, 501}, {2400, 301, 201},
    };
    for (const RoutePoint& point : route) {
        runUntilTimer(point.timer);
        EXPECT_DOUBLE_EQ(g.bossX, point.x) << "timer " << point.timer;
        EXPECT_DOUBLE_EQ(g.bossY, point.y) << "timer " << point.timer;
    }
}

// At 2400 the timer goes back to 350 and steps to 351: the loop runs 351..2400, so the pause at
// 350 belongs to the first lap only.
TEST_F(FourthBossRouteTest, LoopsFromTimer2400To351) {
    enter(3);
    runUntilTimer(2400);
    runFrames(1);
    EXPECT_EQ(g.bossTimer, 351);
    EXPECT_DOUBLE_EQ(g.bossX, 301);
    EXPECT_DOUBLE_EQ(g.bossY, 201);
    runUntilTimer(450);
    EXPECT_DOUBLE_EQ(g.bossX, 301 + 99 * 3);
    EXPECT_DOUBLE_EQ(g.bossY, 201);
}

// Homing sets the velocity: an axis at exactly 298 or 302 (198 or 202) keeps its velocity, and
// inside those bounds it stops.
TEST_F(FourthBossRouteTest, HomingKeepsTheVelocityAtTheEdgeOfTheRestingBox) {
    enter(3);
    struct Case {
        double x, y, stepX, stepY;
        double nextX, nextY;
    };
    const Case cases[] = {
        {310, 190, 0, 0, 307, 193},      // far: 3 toward the centre on each axis
        {298, 202, 3, -3, 301, 199},     // on the edges: both keep their velocity
        {299.5, 201, 3, 3, 299.5, 201},  // inside: both stop
        {302, 200, 7, 7, 309, 200},      // x on the edge keeps even a velocity away from home
    };
    for (const Case& c : cases) {
        bossAtRest(c.x, c.y);
        nextFrameAt(951);
        g.bossStepX = c.stepX;
        g.bossStepY = c.stepY;
        runFrames(1);
        EXPECT_DOUBLE_EQ(g.bossX, c.nextX) << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(g.bossY, c.nextY) << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace orv::test
