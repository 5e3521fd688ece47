#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "EnemyFieldFixture.h"

namespace orv::test {
namespace {

constexpr double kPi = std::numbers::pi;

class BulletMotion : public FieldFixture {
  protected:
    void SetUp() override {
        FieldFixture::SetUp();
        shieldHeroine();
    }

    Bullet& launch(int kind, double x, double y, double dirX, double dirY) {
        Bullet& b = placeBullet(0, 0, x, y, kind);
        b.dirX = dirX;
        b.dirY = dirY;
        b.angle = std::atan2(dirY, dirX);
        b.imageHandle = g.bulletImages[2];
        return b;
    }
};

struct MotionCase {
    int kind;
    double x, y, dirX, dirY, turnX, turnY, speed;
    int frames;
    double expectX, expectY;
};

TEST_F(BulletMotion, EachKindReachesItsMilestones) {
    const MotionCase cases[] = {
        // 0 and 1: 4 pixels a frame for 20 frames, then 2.
        {0, 300, 300, 1, 0, 0, 0, 0, 20, 380, 300},
        {0, 300, 300, 0, 1, 0, 0, 0, 25, 300, 390},
        {1, 300, 300, 0, 1, 0, 0, 0, 25, 300, 390},
        {1, 300, 300, 0.5, 0, 0, 0, 0, 20, 340, 300},  // the direction is not normalised
        // 3: 3 along its direction.
        {3, 300, 300, 0.6, 0.8, 0, 0, 0, 10, 318, 324},
        // 4: 9 for 10 frames, a rest until 100, then 3 along its turn.
        {4, 300, 300, 1, 0, 0, 1, 0, 10, 390, 300},
        {4, 300, 300, 1, 0, 0, 1, 0, 100, 390, 300},
        {4, 300, 300, 1, 0, 0, 1, 0, 101, 390, 303},
        // 6: out for 150 frames, then back.
        {6, 100, 300, 1, 0, 0, 0, 0, 150, 550, 300},
        {6, 100, 300, 1, 0, 0, 0, 0, 160, 520, 300},
        // 7: out at 4, then steering toward the heroine (below left) a tenth a frame.
        {7, 300, 100, 1, 0, 0, 0, 0, 70, 580, 100},
        {7, 300, 100, 1, 0, 0, 0, 0, 71, 580.9, 100.1},
        {7, 300, 100, 1, 0, 0, 0, 0, 100, 563.5, 146.5},
        // 8: out for 240 frames, back until 400, along its turn at 2, then back at 1.
        {8, 300, 300, 0.2, 0, 0, 0.1, 0, 240, 444, 300},
        {8, 300, 300, 0.2, 0, 0, 0.1, 0, 241, 443.4, 300},
        {8, 300, 300, 0.2, 0, 0, 0.1, 0, 400, 348, 300},
        {8, 300, 300, 0.2, 0, 0, 0.1, 0, 401, 348, 300.2},
        {8, 300, 300, 0.2, 0, 0, 0.1, 0, 700, 348, 360},
        {8, 300, 300, 0.2, 0, 0, 0.1, 0, 701, 348, 359.9},
        // 9: out at its own speed for 30 frames, a rest until 80, then 3 along its turn.
        {9, 300, 300, 1, 0, 0, 1, 6, 30, 480, 300},
        {9, 300, 300, 1, 0, 0, 1, 6, 80, 480, 300},
        {9, 300, 300, 1, 0, 0, 1, 6, 81, 480, 303},
        // 10: 3 along its direction.
        {10, 300, 300, 0, 1, 0, 0, 0, 10, 300, 330},
    };
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " after " << c.frames);
        clearField();
        Bullet& b = launch(c.kind, c.x, c.y, c.dirX, c.dirY);
        b.turnX = c.turnX;
        b.turnY = c.turnY;
        b.speed = c.speed;
        runFrames(c.frames);
        ASSERT_EQ(b.active, 1);
        EXPECT_NEAR(b.x, c.expectX, 1e-9);
        EXPECT_NEAR(b.y, c.expectY, 1e-9);
        EXPECT_EQ(b.age, c.frames);
    }
}

TEST_F(BulletMotion, SpinningKindsTurnATenthEveryFrame) {
    for (int kind : {8, 9}) {
        clearField();
        Bullet& b = launch(kind, 300, 300, 0, 0);
        b.angle = 1;
        runFrames(10);
        EXPECT_NEAR(b.angle, 2, 1e-12) << "kind " << kind;
    }
}

TEST_F(BulletMotion, AnUnknownKindKeepsItsStep) {
    Bullet& b = launch(12, 300, 300, 0, 0);
    b.stepX = 1;
    b.stepY = 2;
    runFrames(5);
    EXPECT_DOUBLE_EQ(b.x, 305);
    EXPECT_DOUBLE_EQ(b.y, 310);
}

// Kind 2 re-aims once, at 5 pixels a frame, and is drawn along its new course from then on.
TEST_F(BulletMotion, KindTwoReaimsOnceAtTheHeroine) {
    Bullet& b = launch(2, 300, 300, 1, 0);
    runFrames(40);
    EXPECT_DOUBLE_EQ(b.x, 420);
    runFrames(1);
    const double dx = kHeroineCentreX - 420, dy = kHeroineCentreY - 300;
    const double d = std::sqrt(dx * dx + dy * dy);
    EXPECT_NEAR(b.stepX, dx / d * 5, 1e-12);
    EXPECT_NEAR(b.stepY, dy / d * 5, 1e-12);
    EXPECT_DOUBLE_EQ(b.angle, std::atan2(dy, dx));
    g.playerX = 100;  // she moves; the bullet does not follow
    runFrames(1);
    EXPECT_NEAR(b.stepX, dx / d * 5, 1e-12);
    const auto& draws = lastFrame().draws;
    const auto drawn = std::find_if(draws.begin(), draws.end(), [](const DrawCall& c) {
        return c.image == "chara\\shoot3.bmp";
    });
    ASSERT_NE(drawn, draws.end());
    EXPECT_DOUBLE_EQ(drawn->angle, std::atan2(dy, dx));
}

// Re-aimed while exactly on the heroine's centre, it has nothing to aim at and leaves to the
// right, as an aimed shot does.
TEST_F(BulletMotion, KindTwoOnTheHeroinesCentreLeavesToTheRight) {
    Bullet& b = launch(2, kHeroineCentreX - 120, kHeroineCentreY, 1, 0);
    runFrames(40);
    ASSERT_DOUBLE_EQ(b.x, kHeroineCentreX);
    runFrames(1);
    EXPECT_EQ(b.stepX, 5);
    EXPECT_EQ(b.stepY, 0);
    EXPECT_EQ(b.angle, 0);
    EXPECT_DOUBLE_EQ(b.x, kHeroineCentreX + 5);
}

// Kind 5 watches the heroine from its 50th to its 79th frame, then flies at 7 toward where she
// was in frame 79 while she moves on.
TEST_F(BulletMotion, KindFiveTracksTheHeroineUntilFrameSeventyNine) {
    Bullet& b = launch(5, 300, 100, 1, 0);
    runFrames(45);
    hold(keyBit(KEY_RIGHT));
    runFrames(15);
    ASSERT_EQ(b.age, 60);
    EXPECT_DOUBLE_EQ(b.dirX, heroineCentreX() - (b.x - 3));
    EXPECT_DOUBLE_EQ(b.dirY, heroineCentreY() - b.y);
    EXPECT_DOUBLE_EQ(b.stepX, 3) << "its step does not change while it watches";

    runFrames(20);
    ASSERT_EQ(b.age, 80);
    const double aimX = heroineCentreX() - (b.x - 3), aimY = heroineCentreY() - b.y;
    EXPECT_DOUBLE_EQ(b.dirX, aimX);
    runFrames(1);
    const double heading = std::atan2(aimY, aimX);
    EXPECT_NEAR(b.stepX, 7 * std::cos(heading), 1e-12);
    EXPECT_NEAR(b.stepY, 7 * std::sin(heading), 1e-12);
    runFrames(5);
    EXPECT_NEAR(b.stepX, 7 * std::cos(heading), 1e-12);
    EXPECT_NEAR(b.stepY, 7 * std::sin(heading), 1e-12);
    EXPECT_GT(g.playerX, 250 + 5 * 40) << "she kept moving right";
}

// Kind 11 aims at (playerX + 18, playerY + 17) until its 99th frame and leaves toward it at 6.
TEST_F(BulletMotion, KindElevenFacesAPointAboveTheHeroinesCentre) {
    Bullet& b = launch(11, 100, 100, 1, 0);
    runFrames(50);
    EXPECT_DOUBLE_EQ(b.x, 400);
    runFrames(50);
    EXPECT_DOUBLE_EQ(b.x, 700) << "its step does not change while it turns";
    const double aimX = 250 + 18 - 694.0, aimY = 500 + 17 - 100.0;
    EXPECT_DOUBLE_EQ(b.angle, std::atan2(aimY, aimX));
    runFrames(1);
    EXPECT_DOUBLE_EQ(b.x, 706) << "frame 100 changes nothing";
    runFrames(1);
    EXPECT_NEAR(b.stepX, 6 * std::cos(std::atan2(aimY, aimX)), 1e-12);
    EXPECT_NEAR(b.stepY, 6 * std::sin(std::atan2(aimY, aimX)), 1e-12);
}

}  // namespace
}  // namespace orv::test
