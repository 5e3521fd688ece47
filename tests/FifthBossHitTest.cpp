#include <gtest/gtest.h>

#include "support/LateBossFixture.h"

namespace orv::test {
namespace {

// A frame at timer 2301 keeps the boss still and fires nothing.
constexpr int32_t kQuietTimer = 2301;

class FifthBossHitTest : public LateBossFixture {
  protected:
    void SetUp() override {
        enter(4);
        frame();
    }
    void quietFrameWithHeroineAt(int x, int y) {
        bossAtRest(300, 300);
        nextFrameAt(kQuietTimer);
        g.hearts = 3;
        g.invulnerableFrames = 0;
        heroineCentreAt(x, y);
        frame();
    }
};

// A point on a body circle's edge (no hit) and one a pixel further in (a hit), with the boss at
// (300, 300); every circle but the third, whose edge lies inside its neighbours all round.
struct EdgeCase {
    int circle;
    int edgeX, edgeY, insideX, insideY;
};

TEST_F(FifthBossHitTest, BodyCirclesHitStrictlyInside) {
    const EdgeCase cases[] = {
        {0, 300, 112, 300, 113},  {1, 280, 175, 281, 175},  {3, 345, 280, 344, 280},
        {4, 235, 260, 236, 260},  {5, 235, 230, 236, 230},  {6, 270, 175, 270, 176},
        {7, 365, 255, 364, 255},  {8, 355, 230, 354, 230},  {9, 320, 175, 320, 176},
        {10, 257, 320, 258, 320}, {11, 257, 350, 258, 350}, {12, 263, 378, 264, 378},
        {13, 263, 400, 264, 400}, {14, 262, 425, 263, 425}, {15, 262, 447, 263, 447},
        {16, 283, 478, 283, 477}, {17, 265, 488, 265, 487}, {18, 345, 320, 344, 320},
        {19, 303, 350, 304, 350}, {20, 303, 378, 304, 378}, {21, 303, 400, 304, 400},
        {22, 304, 425, 305, 425}, {23, 304, 447, 305, 447}, {24, 305, 460, 306, 460},
        {25, 339, 488, 339, 487},
    };
    for (const EdgeCase& c : cases) {
        quietFrameWithHeroineAt(c.edgeX, c.edgeY);
        EXPECT_EQ(g.hearts, 3) << "edge of circle " << c.circle;
        quietFrameWithHeroineAt(c.insideX, c.insideY);
        EXPECT_EQ(g.hearts, 2) << "inside circle " << c.circle;
    }
}

// Inside several circles: one heart. A bullet at the respawn point then costs another.
TEST_F(FifthBossHitTest, BodyChainCostsOneHeartThenBulletsAreTested) {
    quietFrameWithHeroineAt(300, 250);  // inside the third and fourth circles
    EXPECT_EQ(g.hearts, 2);

    bossAtRest(300, 300);
    nextFrameAt(kQuietTimer);
    putBullet(0, 269, 528, 0);
    g.hearts = 3;
    g.invulnerableFrames = 0;
    heroineCentreAt(300, 250);
    frame();
    EXPECT_EQ(g.hearts, 1);
}

// Only the head circle takes shots; a hit takes one point, and none below 0.
TEST_F(FifthBossHitTest, ShotsHitTheHeadCircleOnly) {
    struct ShotCase {
        const char* what;
        int x, y;
        int32_t hpBefore;
        bool hit;
        int32_t hpAfter;
    };
    const ShotCase cases[] = {
        {"in the head", 300, 145, 2080, true, 2079},
        {"on the head's edge", 333, 145, 2080, false, 2080},
        {"in the chest", 300, 220, 2080, false, 2080},
        {"at 0 hit points", 300, 145, 0, true, 0},
    };
    for (const ShotCase& c : cases) {
        bossAtRest(300, 300);
        nextFrameAt(kQuietTimer);
        g.bossHp = c.hpBefore;
        g.bossActive = 1;
        g.playMode = PLAY_BOSS;
        g.bossFlash = 0;
        PlayerShot& shot = mainShotReaching(0, c.x, c.y);
        frame();
        EXPECT_EQ(g.bossHp, c.hpAfter) << c.what;
        EXPECT_EQ(shot.active, c.hit ? 0 : 1) << c.what;
        EXPECT_EQ(g.bossFlash, c.hit ? 1 : 0) << c.what;
        shot.active = 0;
    }
}

}  // namespace
}  // namespace orv::test
