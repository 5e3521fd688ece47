#include <gtest/gtest.h>

#include "support/LateBossFixture.h"

namespace orv::test {
namespace {

class FifthBossRouteTest : public LateBossFixture {};

struct RoutePoint {
    int32_t timer;  // after the frame
    double x, y;
};

// The first lap: sinks to (250, 300), slides right, dives below the screen, swoops up-left,
// drops, homes on the centre (resting within 2 pixels of it), wanders, homes more slowly, rises
// above the screen and waits there, then homes again.
TEST_F(FifthBossRouteTest, FollowsItsRouteThroughTheFirstLapAndLoops) {
    enter(4);
    EXPECT_EQ(g.bossHp, 2080);
    const RoutePoint route[] = {
        {1, 250, -199},    {500, 250, 300},   {501, 250, 300},  {700, 648, 300},
        {750, 648, 700},   {850, 48, 100},    {1000, 48, 550},  {1400, 300, 199},
        {1450, 300, 449},  {1525, 75, 449},   {1580, 75, 449},  {1900, 299, 201},
        {2040, 299, -219}, {2400, 299, -219}, {2800, 299, 199}, {3100, 299, 199},
    };
    for (const RoutePoint& point : route) {
        runUntilTimer(point.timer);
        EXPECT_DOUBLE_EQ(g.bossX, point.x) << "timer " << point.timer;
        EXPECT_DOUBLE_EQ(g.bossY, point.y) << "timer " << point.timer;
    }
    // 3100 sends the timer to 600, and the step makes it 601: the loop skips the pause at 500.
    frame();
    EXPECT_EQ(g.bossTimer, 601);
    runUntilTimer(700);
    EXPECT_DOUBLE_EQ(g.bossX, 299 + 99 * 2);
    EXPECT_DOUBLE_EQ(g.bossY, 199);
}

}  // namespace
}  // namespace orv::test
