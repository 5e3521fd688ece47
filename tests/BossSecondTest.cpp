#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "support/BossFixture.h"

namespace orv::test {
namespace {

using std::numbers::pi;

class SecondBoss : public BossFixture {
  protected:
    SecondBoss() {
        enter(1);
        protectHeroine();
    }
    // Resting between its sweeps and its flight off the field, no volley due.
    void restAt(double x, double y) {
        g.bossTimer = 1300;
        g.bossX = x;
        g.bossY = y;
    }
};

struct Waypoint {
    int timer;
    double x, y;
    int scale;  // ten-thousandths
};

TEST_F(SecondBoss, FliesItsRouteSwellsAndShrinksBackExactly) {
    // The heroine waits at her start, top edge at y 500, which the boss shadows in 1450..1599.
    const Waypoint lap[] = {
        {300, 250, 100, 10000},   {400, 250, 100, 10000},  {500, 250, 600, 10000},
        {800, 298, 201, 10000},   {850, 548, 201, 10000},  {950, 48, 201, 10000},
        {1050, 548, 201, 10000},  {1150, 48, 201, 10000},  {1250, 548, 201, 10000},
        {1300, 298, 201, 10000},  {1450, 898, -99, 10000}, {1600, 898, 501, 10000},
        {1680, -302, 501, 10000}, {2050, 298, 201, 10000}, {2100, 1048, 51, 15000},
        {2400, 301, 198, 15000},  {2449, 301, 198, 10100}, {2450, 301, 198, 10000},
        {2500, 301, 198, 10000},
    };
    for (const Waypoint& w : lap) {
        SCOPED_TRACE(w.timer);
        runUntilTimer(w.timer);
        EXPECT_EQ(g.bossX, w.x);
        EXPECT_EQ(g.bossY, w.y);
        EXPECT_EQ(g.bossScale.tenThousandths, w.scale);
    }
    frame();
    EXPECT_EQ(g.bossTimer, 301);
    runUntilTimer(500);
    EXPECT_EQ(g.bossX, 301);
    EXPECT_EQ(g.bossY, 698);
}

TEST_F(SecondBoss, SpawnersFireOnTheirPeriods) {
    std::map<int, int> volleys;
    for (int t = 300; t < 400; t += 7) volleys[t] += 20;    // S0: turning ring
    for (int t = 800; t < 1300; t += 31) volleys[t] += 10;  // S1: pinwheel
    for (int t = 800; t < 1300; t += 3) volleys[t] += 8;    // S2: spiral
    // S2's countdown, left at 1 at 1299, runs out at 1600.
    for (int t = 1601; t < 1680; t += 3) volleys[t] += 8;
    for (int t = 2050; t < 2100; t += 6) volleys[t] += 30;  // S3: fan
    while (g.bossTimer < 2500) {
        frame();
        const auto found = volleys.find(g.bossTimer);
        EXPECT_EQ(fireSounds(), found == volleys.end() ? 0 : found->second) << g.bossTimer;
    }
    // The ring's countdown stood at 5 at 399: the second lap's first ring comes at 306.
    for (int t = 301; t <= 306; ++t) {
        frame();
        EXPECT_EQ(fireSounds(), t == 306 ? 20 : 0) << t;
    }
}

TEST_F(SecondBoss, TurningRingAimsItsSpritesThenMirrorsAcross) {
    g.bossX = 250;
    g.bossY = 99;  // moves down 1 in the frame
    heroineCentreAt(269, 528);
    nextFrameAt(300);
    frame();
    ASSERT_EQ(liveBullets(), 20);
    const double a = (2 * pi / 20) * 3 - 0.01 * 300;
    const Bullet& b = bullet(3);
    EXPECT_EQ(b.kind, 1);
    EXPECT_NEAR(b.x, 250 + 2 * std::cos(a), 1e-9);
    EXPECT_NEAR(b.y, 100 + 2 * std::sin(a), 1e-9);
    EXPECT_EQ(drawsOf("chara\\shoot6.bmp").size(), 20u);

    frames(49);  // ages 0..49 flown
    const double outX = 2 * std::cos(a);
    EXPECT_NEAR(b.stepX, outX, 1e-12);
    frame();  // age 50: the sprite turns to the heroine, the flight goes on
    EXPECT_NEAR(b.angle, std::atan2(528 - (b.y - b.stepY), 269 - (b.x - b.stepX)), 1e-12);
    EXPECT_NEAR(b.stepX, outX, 1e-12);
    frames(130);  // age 180: mirrored once
    EXPECT_NEAR(b.stepX, -outX, 1e-12);
    frames(5);
    EXPECT_NEAR(b.stepX, -outX, 1e-12);
}

TEST_F(SecondBoss, PinwheelFliesOutHoversAndLeavesSideways) {
    g.bossX = 300;
    g.bossY = 200;  // at home: the frame at 799 leaves it there
    // A bullet leaves the field from slot 1, which keeps age 1.
    putBullet(1, 1798, 150, 4).dirX = 1;
    nextFrameAt(799);
    frame();
    ASSERT_EQ(bullet(1).age, 1);
    frame();  // t 800: pinwheel and spiral
    EXPECT_EQ(bullet(0).kind, 2);
    EXPECT_EQ(bullet(1).kind, 2);
    frames(29);  // slot 0 flew ages 0..29; slot 1 ages 1..29 and stopped at 30
    EXPECT_NEAR(bullet(0).x, 420, 1e-9);
    const double a1 = 2 * pi / 10;
    EXPECT_NEAR(bullet(1).x, 300 + 29 * 4 * std::cos(a1), 1e-9);
    EXPECT_EQ(bullet(1).stepX, 0);
    frame();
    EXPECT_NEAR(bullet(0).x, 420, 1e-9);
    EXPECT_EQ(bullet(0).stepX, 0);
    frames(100);  // slot 0 at age 130: off at right angles, even slots one way, odd the other
    EXPECT_NEAR(bullet(0).stepX, 3 * std::cos(pi / 2), 1e-12);
    EXPECT_NEAR(bullet(0).stepY, 3, 1e-12);
    EXPECT_NEAR(bullet(1).stepX, 3 * std::cos(a1 - pi / 2), 1e-12);
    EXPECT_NEAR(bullet(1).stepY, 3 * std::sin(a1 - pi / 2), 1e-12);
    const std::vector<DrawCall> draws = drawsOf("chara\\shoot9.bmp");
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].blend, BLEND_ALPHA);
    EXPECT_EQ(draws[0].blendParam, 256);
}

TEST_F(SecondBoss, SpiralTurnsEachWayForFifteenFrames) {
    struct Case {
        int t;
        double turn;
    };
    const Case cases[] = {{1620, 16.2}, {1634, 16.34}, {1635, -16.35}, {1649, -16.49}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        enter(1);
        g.bossCooldown[2] = 0;
        g.bossX = 500;
        g.bossY = 200;
        nextFrameAt(c.t);
        frame();  // the dash moves the boss 15 left before it fires
        ASSERT_EQ(liveBullets(), 8);
        for (int j = 0; j < 8; ++j) {
            const double a = c.turn + (2 * pi / 8) * j;
            EXPECT_EQ(bullet(j).kind, 3);
            EXPECT_NEAR(bullet(j).dirX, std::cos(a), 1e-9);
            EXPECT_NEAR(bullet(j).dirY, std::sin(a), 1e-9);
            EXPECT_NEAR(bullet(j).x, 485 + 4 * std::cos(a), 1e-9);
            EXPECT_NEAR(bullet(j).y, 200 + 4 * std::sin(a), 1e-9);
        }
    }
}

TEST_F(SecondBoss, FanFansThirtyBulletsDownwardInFourDegreeSteps) {
    g.bossX = 300;
    g.bossY = 200;
    nextFrameAt(2050);
    frame();
    ASSERT_EQ(liveBullets(), 30);
    const std::vector<DrawCall> draws = drawsOf("chara\\shoot8.bmp");
    ASSERT_EQ(draws.size(), 30u);
    for (int j : {0, 1, 29}) {
        const double a = pi / 2 + (2 * pi / 90) * j;
        EXPECT_EQ(bullet(j).kind, 4);
        EXPECT_NEAR(bullet(j).x, 300 + 2 * std::cos(a), 1e-9);
        EXPECT_NEAR(bullet(j).y, 200 + 2 * std::sin(a), 1e-9);
        EXPECT_EQ(draws[j].angle, a);  // the staged value, before the heading is taken
    }
}

TEST_F(SecondBoss, WingsFollowTheSpriteFrame) {
    const int cases[][2] = {{0, 1}, {10, 0}, {20, 1}};  // frame counter, hit
    for (const auto& [counter, hit] : cases) {
        SCOPED_TRACE(counter);
        restAt(250, 200);
        g.invulnerableFrames = 0;
        g.hearts = 3;
        g.frameCounter = counter;
        heroineCentreAt(360, 180);
        frame();
        EXPECT_EQ(g.hearts, hit ? 2 : 3);
    }
}

TEST_F(SecondBoss, MainShotsMeetItsCirclesSideShotsTheBox) {
    struct Case {
        int counter;
        bool mainShot;
        int dx, dy;
        bool hit;
    };
    const Case cases[] = {
        {0, true, 0, -41, true},  // the circle above the centre
        {0, false, 0, -41, false},
        {0, true, 0, 94, true},  // the large circle, 64 below its centre
        {0, true, 0, 95, false},
        {0, false, 50, 30, true},
        {0, true, 100, 0, true},    // a wing, 80 out in frame 0
        {10, true, 100, 0, false},  // 40 out in frame 1
        {10, true, -100, 0, false},
        {20, true, -100, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.counter << " " << c.mainShot << " " << c.dx << " " << c.dy);
        restAt(250, 200);
        g.bossHp = 100;
        g.frameCounter = c.counter;
        const int x = 250 + c.dx, y = 200 + c.dy;
        PlayerShot& shot = c.mainShot ? mainShotReaching(0, x, y) : sideShotReaching(0, x, y);
        frame();
        EXPECT_EQ(g.bossHp, c.hit ? 99 : 100);
        shot.active = 0;
    }
}

TEST_F(SecondBoss, SwollenItCannotBeHitNorTouchedUntilBackToExactlyOne) {
    g.invulnerableFrames = 0;
    g.bossTimer = 2448;
    g.bossScale = Scale{10200};
    g.bossX = 298;
    g.bossY = 198;
    heroineCentreAt(298, 230);  // inside the body
    mainShotReaching(0, 298, 220);
    frame();  // shrinks to 1.01
    EXPECT_EQ(g.bossScale.tenThousandths, 10100);
    EXPECT_EQ(g.bossHp, 1040);
    EXPECT_EQ(g.hearts, 3);
    EXPECT_EQ(drawsOf("chara\\boss2.bmp")[0].scale, 1.02);

    g.playerShots[0][0].active = 0;
    mainShotReaching(0, 298, 220);
    frame();  // t 2449: back to 1.0, both tests run again in this frame
    EXPECT_TRUE(g.bossScale.isOne());
    EXPECT_EQ(g.bossHp, 1039);
    EXPECT_EQ(g.hearts, 2);

    frames(10);
    EXPECT_TRUE(g.bossScale.isOne());
}

}  // namespace
}  // namespace orv::test
