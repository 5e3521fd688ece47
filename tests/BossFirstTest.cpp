#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "support/BossFixture.h"

namespace orv::test {
namespace {

using std::numbers::pi;

class FirstBoss : public BossFixture {
  protected:
    FirstBoss() {
        enter(0);
        protectHeroine();
    }
};

TEST_F(FirstBoss, FliesItsRouteAndLoopsBackToTheStars) {
    const Position firstLap[] = {
        {350, 250, 150},  {600, 250, 150},  {650, 500, 150},  {700, 250, 400}, {800, 250, 100},
        {950, 100, 100},  {1100, 100, 500}, {1205, 520, 500}, {1350, 520, 0},  {1400, 20, 0},
        {1450, 20, 500},  {1500, 520, 500}, {1550, 520, 0},   {1600, 20, 0},   {1650, 20, 500},
        {1700, 270, 500}, {1800, 300, 200}, {1900, 300, 200},
    };
    expectRoute(firstLap);
    // The frame at 1900 does not move; the next lap starts from home.
    frame();
    EXPECT_EQ(g.bossTimer, 351);
    EXPECT_EQ(g.bossX, 300);
    EXPECT_EQ(g.bossY, 200);
    const Position secondLap[] = {{600, 300, 200}, {650, 550, 200}, {700, 300, 450}};
    expectRoute(secondLap);
}

// Bullets placed (one firing sound each) by timeline value over the first lap.
std::map<int, int> firstLapVolleys() {
    std::map<int, int> volleys;
    for (int t = 350; t < 600; t += 61) volleys[t] += 120;   // A: five rings of 24
    for (int t = 700; t < 850; t += 61) volleys[t] += 32;    // B: stretched ring
    for (int t = 900; t < 1050; t += 21) volleys[t] += 15;   // C: cluster
    for (int t = 1300; t < 1700; t += 3) volleys[t] += 1;    // D: aimed shot
    for (int t = 1300; t < 1700; t += 61) volleys[t] += 32;  // E: random-speed ring
    return volleys;
}

TEST_F(FirstBoss, SpawnersFireOnTheirPeriods) {
    const std::map<int, int> volleys = firstLapVolleys();
    EXPECT_EQ(volleys.at(1300), 33);
    EXPECT_EQ(volleys.at(1483), 33);
    while (g.bossTimer < 1900) {
        frame();
        const auto found = volleys.find(g.bossTimer);
        EXPECT_EQ(fireSounds(), found == volleys.end() ? 0 : found->second) << g.bossTimer;
    }
    // The stars' countdown stood at 55 when their window closed at 599, so the second lap's
    // first star comes at 406, not 351.
    for (int t = 351; t <= 406; ++t) {
        frame();
        ASSERT_EQ(g.bossTimer, t);
        EXPECT_EQ(fireSounds(), t == 406 ? 120 : 0) << t;
    }
}

TEST_F(FirstBoss, StarVolleyPlacesFiveRotatedRingsOf24) {
    g.bossX = 250;
    g.bossY = 149;  // moves down 1 in the frame
    nextFrameAt(350);
    frame();
    ASSERT_EQ(liveBullets(), 120);
    const int image = bullet(0).image;
    EXPECT_GE(image, 1);
    EXPECT_LE(image, 3);
    EXPECT_EQ(image, g.bossColour + 1);
    for (int arm = 0; arm < 5; ++arm) {
        const double armAngle = 3.0 * 350 + (2 * pi / 5) * arm;
        EXPECT_EQ(bullet(arm).angle2, armAngle);
        for (int j = 0; j < 24; ++j) {
            SCOPED_TRACE(testing::Message() << arm << " " << j);
            const Bullet& b = bullet(24 * arm + j);
            const double a = (2 * pi / 24) * j;
            EXPECT_EQ(b.kind, 1);
            EXPECT_EQ(b.image, image);
            EXPECT_EQ(b.age, 1);
            EXPECT_NEAR(b.x, 250 + std::cos(a) + 2 * std::cos(armAngle), 1e-9);
            EXPECT_NEAR(b.y, 150 + std::sin(a) + 2 * std::sin(armAngle), 1e-9);
        }
    }
    // The last arm's staging is what slots 0..23 show as their draw angle.
    EXPECT_EQ(bullet(5).angle, (2 * pi / 24) * 5);
    EXPECT_EQ(bullet(30).angle, 0);
    const std::vector<DrawCall> draws = drawsOf(platform.imagePath(g.bulletImages[image]));
    ASSERT_EQ(draws.size(), 120u);
    EXPECT_EQ(draws[0].blend, BLEND_ADD);
}

TEST_F(FirstBoss, StretchedRingMovesThreeAcrossAndFiveDown) {
    g.bossX = 250;
    g.bossY = 203;  // rises 3 in the frame
    nextFrameAt(800);
    frame();
    ASSERT_EQ(liveBullets(), 32);
    for (int j : {0, 5, 8, 20}) {
        SCOPED_TRACE(j);
        const double a = pi / 2 + (2 * pi / 32) * j;
        EXPECT_EQ(bullet(j).kind, 2);
        EXPECT_NEAR(bullet(j).x, 250 + 3 * std::cos(a), 1e-9);
        EXPECT_NEAR(bullet(j).y, 200 + 5 * std::sin(a), 1e-9);
        EXPECT_NEAR(bullet(j).angle, std::atan2(std::sin(a), std::cos(a)), 1e-12);
    }
    EXPECT_EQ(drawsOf("chara\\shoot6.bmp").size(), 32u);
}

TEST_F(FirstBoss, ClusterFliesAtTheHeroineAndBurstsAtAge100) {
    g.bossX = 250;
    g.bossY = 150;
    heroineCentreAt(250, 550);  // straight below
    // A bullet leaves the field from slot 0, which keeps age 1.
    putBullet(0, 1799, 150, 4).angle = 0;
    nextFrameAt(899);
    frame();
    ASSERT_EQ(bullet(0).active, 0);
    ASSERT_EQ(bullet(0).age, 1);
    frame();
    ASSERT_EQ(liveBullets(), 15);
    EXPECT_EQ(bullet(1).y, 152);
    EXPECT_EQ(drawsOf("chara\\shoot5.bmp").size(), 15u);
    EXPECT_EQ(drawsOf("chara\\shoot5.bmp")[0].blend, BLEND_ALPHA);

    frames(99);  // slot 0 has had 100 frames, the others 99
    EXPECT_EQ(bullet(0).angle, 0);
    EXPECT_EQ(bullet(0).stepX, 2);
    EXPECT_EQ(bullet(1).angle, pi / 2);
    EXPECT_EQ(bullet(1).y, 350);

    frame();
    const double burst = (2 * pi / 15) * 1;
    EXPECT_NEAR(bullet(1).angle, burst, 1e-12);
    EXPECT_EQ(bullet(1).stepX, 2 * std::cos(burst));
    EXPECT_EQ(bullet(1).y, 350 + 2 * std::sin(burst));
    const int image = bullet(1).image;
    EXPECT_GE(image, 5);
    EXPECT_LE(image, 7);
}

TEST_F(FirstBoss, AimedShotComesFirstAndRingStagingTurnsIt) {
    g.bossX = 250;
    g.bossY = 150;
    heroineCentreAt(450, 150);  // straight to the right
    nextFrameAt(1300);
    frame();
    ASSERT_EQ(liveBullets(), 33);
    EXPECT_EQ(fireSounds(), 33);
    EXPECT_EQ(bullet(0).kind, 4);
    // The ring staged pi/2 into slot 0: the aimed shot goes down instead of right.
    EXPECT_EQ(bullet(0).angle, pi / 2);
    EXPECT_NEAR(bullet(0).x, 250, 1e-9);
    EXPECT_EQ(bullet(0).y, 154);
    for (int s = 1; s <= 32; ++s) {
        SCOPED_TRACE(s);
        const Bullet& b = bullet(s);
        const double a = pi / 2 + (2 * pi / 32) * (s - 1);
        EXPECT_EQ(b.kind, 5);
        EXPECT_GE(b.image, 3);
        EXPECT_LE(b.image, 5);
        EXPECT_EQ(b.image2, g.bossColour2 + 5);
        EXPECT_NEAR(b.x, 250 + b.image * std::cos(a), 1e-9);
        EXPECT_NEAR(b.y, 150 + b.image * std::sin(a), 1e-9);
    }
}

TEST_F(FirstBoss, BodyCirclesTouchStrictly) {
    struct Case {
        int x, y;
        bool hit;
    };
    // Boss at (250, 150): circles (278, 130) r 25, (250, 165) r 20, (263, 158) r 18,
    // (235, 175) r 18.
    const Case cases[] = {
        {303, 130, false}, {302, 130, true}, {250, 185, false}, {250, 184, true},
        {281, 158, false}, {280, 158, true}, {217, 175, false}, {218, 175, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        g.bossTimer = 1250;  // resting, no volley
        g.bossX = 250;
        g.bossY = 150;
        g.invulnerableFrames = 0;
        g.hearts = 3;
        heroineCentreAt(c.x, c.y);
        frame();
        EXPECT_EQ(g.hearts, c.hit ? 2 : 3);
    }
}

}  // namespace
}  // namespace orv::test
