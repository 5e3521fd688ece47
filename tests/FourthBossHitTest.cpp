#include <gtest/gtest.h>

#include <numbers>

#include "support/LateBossFixture.h"

namespace orv::test {
namespace {

constexpr int32_t kQuietTimer = 861;

// The boss at rest at (300, 200) with nothing in flight; the stone far to the left, so the
// rope runs left from the hand, well away from the body.
class FourthBossHitTest : public LateBossFixture {
  protected:
    void SetUp() override {
        enter(3);
        runFrames(1);
    }
    void quietFrameWithHeroineAt(int x, int y) {
        bossAtRest(300, 200);
        nextFrameAt(kQuietTimer);
        g.stone.x = -150;
        g.stone.y = 185;
        g.hearts = 3;
        g.invulnerableFrames = 0;
        heroineCentreAt(x, y);
        runFrames(1);
    }
};

struct HitCase {
    const char* what;
    int x, y;  // the heroine's centre
    bool hit;
};

// Each body circle hits strictly inside its radius: on the edge nothing, one pixel in a hit.
TEST_F(FourthBossHitTest, BodyCirclesHitStrictlyInside) {
    const HitCase cases[] = {
        {"head, top edge", 295, 78, false},       {"head, inside", 295, 79, true},
        {"chest, left edge", 250, 160, false},    {"chest, inside", 251, 160, true},
        {"belly, right edge", 335, 208, false},   {"belly, inside", 334, 208, true},
        {"left hip, left edge", 250, 235, false}, {"left hip, inside", 251, 235, true},
        {"left leg, left edge", 242, 260, false}, {"left leg, inside", 243, 260, true},
        {"left foot, bottom", 270, 303, false},   {"left foot, inside", 270, 302, true},
        {"right hip, right", 345, 235, false},    {"right hip, inside", 344, 235, true},
        {"right leg, right", 353, 260, false},    {"right leg, inside", 352, 260, true},
        {"right foot, bottom", 330, 303, false},  {"right foot, inside", 330, 302, true},
    };
    for (const HitCase& c : cases) {
        quietFrameWithHeroineAt(c.x, c.y);
        EXPECT_EQ(g.hearts, c.hit ? 2 : 3) << c.what;
    }
}

// The heroine inside several body circles at once loses one heart.
TEST_F(FourthBossHitTest, BodyChainCostsOneHeartAtMost) {
    quietFrameWithHeroineAt(297, 180);  // chest and belly overlap here
    EXPECT_EQ(g.hearts, 2);
}

// The stone ends the body chain with radius 25, taken at its position after this frame's move.
TEST_F(FourthBossHitTest, StoneHitsWithin25) {
    for (const HitCase& c : {HitCase{"edge", 243, 515, false}, HitCase{"inside", 243, 514, true}}) {
        bossAtRest(300, 200);
        nextFrameAt(kQuietTimer);
        g.stone.x = 243;  // right under the hand, so the rope comes from above
        g.stone.y = 485;
        g.stone.heading = std::numbers::pi / 2;
        g.stone.toHand[0] = 0;  // a pull of 5 pixels a frame
        g.stone.toHand[1] = -200;
        g.hearts = 3;
        g.invulnerableFrames = 0;
        heroineCentreAt(c.x, c.y);
        runFrames(1);
        EXPECT_DOUBLE_EQ(g.stone.y, 490);
        EXPECT_EQ(g.hearts, c.hit ? 2 : 3) << c.what;
    }
}

// Rope segments hit within 9 pixels; snake segments within 7, whether live or not.
TEST_F(FourthBossHitTest, RopeAndSnakeSegmentsHit) {
    quietFrameWithHeroineAt(100, 182);  // the rope runs left near y 185 .. 178
    EXPECT_EQ(g.hearts, 2);

    Bullet& segment = g.snakes[4][5][59];
    segment = Bullet{};
    segment.x = 100;
    segment.y = 400;
    for (const HitCase& c : {HitCase{"edge", 107, 400, false}, HitCase{"inside", 106, 400, true}}) {
        quietFrameWithHeroineAt(c.x, c.y);
        EXPECT_EQ(g.hearts, c.hit ? 2 : 3) << c.what;
    }
}

// After a hit the heroine is back at (250, 500); the remaining tests of the frame are made
// there, and each of them that holds costs another heart.
TEST_F(FourthBossHitTest, SeveralHitsInOneFrameEachCostAHeart) {
    Bullet& segment = g.snakes[0][0][59];
    segment.x = 269;
    segment.y = 528;
    bossAtRest(300, 200);
    nextFrameAt(kQuietTimer);
    putBullet(0, 269, 528, 0);
    g.stone.x = -150;
    g.stone.y = 185;
    g.hearts = 3;
    g.invulnerableFrames = 0;
    heroineCentreAt(295, 100);
    runFrames(1);
    EXPECT_EQ(g.hearts, 0);  // body, then snake and bullet at the respawn position
}

TEST_F(FourthBossHitTest, InvulnerableHeroineIsNotTested) {
    bossAtRest(300, 200);
    nextFrameAt(kQuietTimer);
    g.hearts = 3;
    g.invulnerableFrames = 5;
    heroineCentreAt(295, 100);
    runFrames(1);
    EXPECT_EQ(g.hearts, 3);
}

// Only the head circle takes shots, and only while the boss is at scale 1.
TEST_F(FourthBossHitTest, ShotsHitTheHeadCircleOnly) {
    struct ShotCase {
        const char* what;
        int group;
        int x, y;  // where the shot is when the boss tests it
        Scale scale;
        bool hit;
    };
    const ShotCase cases[] = {
        {"main shot in the head", 0, 295, 105, Scale::fromUnits(1), true},
        {"main shot on the head's edge", 0, 322, 105, Scale::fromUnits(1), false},
        {"side shot in the head", 1, 300, 90, Scale::fromUnits(1), true},
        {"main shot in the chest", 0, 295, 160, Scale::fromUnits(1), false},
        {"boss swollen", 0, 295, 105, Scale{10100}, false},
    };
    for (const ShotCase& c : cases) {
        bossAtRest(300, 200);
        nextFrameAt(kQuietTimer);
        g.bossHp = 1040;
        g.bossScale = c.scale;
        PlayerShot& shot = g.playerShots[c.group][0];
        shot.active = 1;
        // Shots move before the boss tests them: the main shot 20 up, group 1 also 5 left.
        shot.x = c.group == 0 ? c.x : c.x + 5;
        shot.y = c.y + 20;
        runFrames(1);
        EXPECT_EQ(g.bossHp, c.hit ? 1039 : 1040) << c.what;
        EXPECT_EQ(shot.active, c.hit ? 0 : 1) << c.what;
        EXPECT_EQ(g.bossFlash, c.hit ? 1 : 0) << c.what;
        shot.active = 0;
        g.bossFlash = 0;
    }
    g.bossScale = Scale::fromUnits(1);
}

}  // namespace
}  // namespace orv::test
