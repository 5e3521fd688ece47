#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "support/BossFixture.h"

namespace orv::test {
namespace {

using std::numbers::pi;

class ThirdBoss : public BossFixture {
  protected:
    ThirdBoss() {
        enter(2);
        protectHeroine();
    }
    // Home again after its rise, no volley due until the loop.
    void restAt(double x, double y) {
        g.bossTimer = 2100;
        g.bossX = x;
        g.bossY = y;
    }
    // A pinwheel (kind 1) put straight into `slot`, resting at `age`.
    Bullet& pinwheel(int slot, int age) {
        Bullet& b = putBullet(slot, 100, 300, 1);
        b.age = age;
        b.stepX = b.stepY = 0;
        return b;
    }
};

TEST_F(ThirdBoss, ToursTheFieldFollowsTheHeroineAndLoops) {
    // The heroine waits at her start: x 250, so the boss closes on x 264..274.
    const Position lap[] = {
        {350, 250, 200},  {600, 250, 200},  {650, 500, 200},  {700, 500, 450},  {750, 150, 450},
        {800, 150, 200},  {850, 400, 200},  {900, 150, 450},  {1300, 300, 201}, {1350, 300, 451},
        {1650, 300, 451}, {1700, 270, 351}, {1750, 270, 101}, {2100, 300, 200}, {2200, 300, 200},
    };
    expectRoute(lap);
    frame();
    EXPECT_EQ(g.bossTimer, 351);
    runUntilTimer(650);
    EXPECT_EQ(g.bossX, 550);
    EXPECT_EQ(g.bossY, 200);
}

TEST_F(ThirdBoss, SpawnersFireOnTheirPeriods) {
    std::map<int, int> volleys;
    for (int t = 350; t < 600; t += 7) volleys[t] += 10;     // S0: pinwheels
    for (int t = 350; t < 1000; t += 51) volleys[t] += 100;  // S1: wide fan
    for (int t = 1300; t < 1700; t += 31) volleys[t] += 16;  // S2: darts
    // S3 shares S1's countdown, left at 13 at 999.
    for (int t = 1713; t < 2000; t += 51) volleys[t] += 8;
    while (g.bossTimer < 2200) {
        frame();
        const auto found = volleys.find(g.bossTimer);
        EXPECT_EQ(fireSounds(), found == volleys.end() ? 0 : found->second) << g.bossTimer;
    }
    // Second lap: the pinwheels' countdown stood at 2, the shared one at 19.
    for (int t = 351; t <= 370; ++t) {
        frame();
        const int pinwheels = t >= 353 && (t - 353) % 7 == 0 ? 10 : 0;
        EXPECT_EQ(fireSounds(), pinwheels + (t == 370 ? 100 : 0)) << t;
    }
}

TEST_F(ThirdBoss, PinwheelsComeBeforeTheFanAndTakeItsStagedAngles) {
    g.bossX = 250;
    g.bossY = 199;  // moves down 1 in the frame
    nextFrameAt(350);
    frame();
    ASSERT_EQ(liveBullets(), 110);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(bullet(s).kind, 1) << s;
    for (int s = 10; s < 110; ++s) EXPECT_EQ(bullet(s).kind, 2) << s;
    // The fan staged its ray 3 into slot 3, whose pinwheel then spun 0.1 on.
    const double ray3 = 0.01 * 350 + ((2 * pi / 115) * 3 - pi / 2);
    EXPECT_EQ(bullet(3).angle, ray3 + 0.1);
    // Fan bullet of ray 20 sits in slot 30, three pixels out.
    const double ray20 = 0.01 * 350 + ((2 * pi / 115) * 20 - pi / 2);
    EXPECT_NEAR(bullet(30).x, 250 + 3 * std::cos(ray20), 1e-9);
    EXPECT_NEAR(bullet(30).y, 200 + 3 * std::sin(ray20), 1e-9);
    EXPECT_NEAR(bullet(30).angle, ray20, 1e-12);
    for (int s = 0; s < 10; ++s) {
        EXPECT_GE(bullet(s).image, 0);
        EXPECT_LE(bullet(s).image, 7);
        EXPECT_GE(bullet(s).randA, 0);
        EXPECT_LE(bullet(s).randB, 3);
    }
}

TEST_F(ThirdBoss, PinwheelFliesHoversSlidesTwiceAndDrifts) {
    g.bossX = 250;
    g.bossY = 199;
    nextFrameAt(350);
    frame();
    Bullet& b = bullet(0);  // ray 0, slides toward +y (its ray turned a quarter clockwise)
    const Position path[] = {
        {30, 370, 200},   // ages 0..29 at 4 a frame
        {130, 370, 200},  // hovering
        {143, 370, 239},  // ages 130..142 at 3 a frame
        {400, 370, 239},  //
        {440, 370, 359},  // ages 400..439
        {600, 370, 359},
    };
    int flown = 1;
    for (const Position& p : path) {
        SCOPED_TRACE(p.timer);
        frames(p.timer - flown);
        flown = p.timer;
        EXPECT_NEAR(b.x, p.x, 1e-9);
        EXPECT_NEAR(b.y, p.y, 1e-9);
    }
    frame();  // age 600: its own random drift
    const double driftY = b.randB == b.image ? 2 : b.randB - b.image;
    EXPECT_EQ(b.stepX, b.randA - b.image);
    EXPECT_EQ(b.stepY, driftY);
}

TEST_F(ThirdBoss, PinwheelDriftNeverStandsStillVertically) {
    struct Case {
        int image, randA, randB;
        double stepX, stepY;
    };
    const Case cases[] = {{3, 1, 3, -2, 2}, {0, 3, 0, 3, 2}, {7, 0, 0, -7, -7}, {2, 2, 1, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        restAt(300, 200);
        Bullet& b = pinwheel(0, 600);
        b.image = c.image;
        b.randA = c.randA;
        b.randB = c.randB;
        frame();
        EXPECT_EQ(b.stepX, c.stepX);
        EXPECT_EQ(b.stepY, c.stepY);
        EXPECT_EQ(b.x, 100 + c.stepX);
        EXPECT_EQ(b.y, 300 + c.stepY);
    }
}

TEST_F(ThirdBoss, HoveringPinwheelsShowTheImageLastSetInThePass) {
    restAt(300, 200);
    g.bossBulletImage = g.bulletImages[3];
    pinwheel(0, 50);             // hovering: shows the image left from before
    pinwheel(1, 135).turnX = 1;  // sliding: sets image 1
    pinwheel(2, 200);            // hovering: shows image 1
    frame();
    const std::vector<DrawCall>& draws = lastFrame().draws;
    std::vector<std::string> shown;
    for (const DrawCall& draw : draws) {
        if (draw.image.rfind("chara\\shoot", 0) == 0) shown.push_back(draw.image);
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "chara\\shoot4.bmp");
    EXPECT_EQ(shown[1], "chara\\shoot2.bmp");
    EXPECT_EQ(shown[2], "chara\\shoot2.bmp");
}

TEST_F(ThirdBoss, DartsFlyOutThenGoForWhereTheHeroineWas) {
    g.bossX = 300;
    g.bossY = 200;
    heroineCentreAt(100, 500);
    nextFrameAt(1300);
    frame();
    ASSERT_EQ(liveBullets(), 16);
    Bullet& b = bullet(5);
    const double ray = 0.01 * 1300 + ((2 * pi / 125) * 5 - pi / 2);
    EXPECT_EQ(b.kind, 3);
    frames(29);  // ages 0..29 at 6 a frame along the ray
    EXPECT_NEAR(b.x, 300 + 180 * std::cos(ray), 1e-9);
    EXPECT_NEAR(b.y, 200 + 180 * std::sin(ray), 1e-9);
    const double stepX = b.stepX;
    frames(19);  // ages 30..48: the sprite turns to her, the flight goes on
    EXPECT_EQ(b.stepX, stepX);
    const double x49 = b.x, y49 = b.y;
    frame();  // age 49: last aim
    EXPECT_EQ(b.dirX, 100 - x49);
    EXPECT_EQ(b.dirY, 500 - y49);
    heroineCentreAt(400, 100);  // too late to change its course
    frame();
    const double aim = std::atan2(500 - y49, 100 - x49);
    EXPECT_NEAR(b.stepX, 6 * std::cos(aim), 1e-12);
    EXPECT_NEAR(b.stepY, 6 * std::sin(aim), 1e-12);
}

TEST_F(ThirdBoss, HomingBulletsSteerByTenthsUpToJustPastThree) {
    struct Case {
        double x, dirX, newDirX;
    };
    // The heroine's centre is at x 269.
    const Case cases[] = {
        {100, 2.95, 3.05},   {100, 3.0, 3.0},   {100, 3.05, 3.05},
        {400, -2.95, -3.05}, {400, -3.0, -3.0}, {269, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.dirX);
        restAt(300, 200);
        heroineCentreAt(269, 300);
        Bullet& b = putBullet(0, c.x, 300, 4);
        b.age = 70;
        b.dirX = c.dirX;
        b.dirY = 0;
        frame();
        EXPECT_NEAR(b.dirX, c.newDirX, 1e-12);
        EXPECT_EQ(b.stepX, b.dirX);
        EXPECT_EQ(b.x, c.x + b.dirX);
    }
}

TEST_F(ThirdBoss, HomingRingSlowsSteersThenHoldsItsCourse) {
    g.bossX = 270;  // level with the heroine it follows: only rises 2 in the frame
    g.bossY = 202;
    heroineCentreAt(269, 528);
    g.bossCooldown[1] = 0;
    nextFrameAt(1700);
    frame();
    ASSERT_EQ(liveBullets(), 8);
    Bullet& b = bullet(0);  // ray 0: to the right, away from her
    EXPECT_EQ(b.kind, 4);
    EXPECT_NEAR(b.x, 273, 1e-9);
    frames(69);  // ages 0..69 at 3 a frame
    EXPECT_NEAR(b.x, 270 + 3 * 70, 1e-9);
    frame();  // age 70: steering starts from the unit direction
    EXPECT_NEAR(b.dirX, 0.9, 1e-12);
    EXPECT_NEAR(b.stepX, 0.9, 1e-12);
    frames(79);  // through age 149
    const double stepX = b.stepX, stepY = b.stepY;
    frames(20);
    EXPECT_EQ(b.stepX, stepX);
    EXPECT_EQ(b.stepY, stepY);
    const std::vector<DrawCall> draws = drawsOf("chara\\shoot9.bmp");
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws[0].blend, BLEND_ALPHA);
    EXPECT_NEAR(draws[0].angle, 0.1 * 170, 1e-9);  // spins on its own
}

TEST_F(ThirdBoss, BodyCirclesTouchStrictly) {
    struct Case {
        int dx, dy;
        bool hit;
    };
    const Case cases[] = {
        {-7, -100, false}, {-7, -99, true},  // top circle, radius 30
        {39, 62, false},   {38, 62, true},   // tail circle, radius 11
        {-10, 91, false},  {-10, 90, true},  // lowest left circle, radius 13
        {40, -20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        restAt(300, 200);
        g.invulnerableFrames = 0;
        g.hearts = 3;
        heroineCentreAt(300 + c.dx, 200 + c.dy);
        frame();
        EXPECT_EQ(g.hearts, c.hit ? 2 : 3);
    }
}

TEST_F(ThirdBoss, AtAnyOtherScaleItsBulletsCannotHurtEither) {
    restAt(300, 200);
    g.invulnerableFrames = 0;
    g.bossScale = Scale{10100};
    heroineCentreAt(100, 400);
    putBullet(0, 100, 400, 0);  // kind 0: lies still
    frame();
    EXPECT_EQ(g.hearts, 3);
    g.bossScale = Scale::fromUnits(1);
    frame();
    EXPECT_EQ(g.hearts, 2);
}

}  // namespace
}  // namespace orv::test
