#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/LateBossFixture.h"

namespace orv::test {
namespace {

using std::numbers::pi;

enum Kind { FAN = 1, RING = 2, CURTAIN = 3, MAZE = 5 };

class FifthBossVolleysTest : public LateBossFixture {
  protected:
    void SetUp() override {
        enter(4);
        protectHeroine();
    }
    // Live bullets of `kind` placed in the frame just run.
    std::vector<int> placedThisFrame(int32_t kind) {
        std::vector<int> slots = liveSlotsOfKind(kind);
        std::erase_if(slots, [this](int s) { return bullet(s).age != 1; });
        return slots;
    }
};

// P1 fires a row of the fan picture every 4 frames from 200: row 0 is empty, row 1 holds
// columns 58..63, each a bullet from the boss along pi/5 + 2 pi j / 258.
TEST_F(FifthBossVolleysTest, FanRowsFanOutFromTheBoss) {
    runUntilTimer(200);
    EXPECT_TRUE(placedThisFrame(FAN).empty());
    EXPECT_EQ(g.bitmapRow, 1);
    EXPECT_EQ(g.bitmapColumn, 0);
    runUntilTimer(203);
    EXPECT_TRUE(placedThisFrame(FAN).empty());
    frame();
    const std::vector<int> fan = placedThisFrame(FAN);
    ASSERT_EQ(fan.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        const Bullet& b = bullet(fan[k]);
        const double a = pi / 5 + 2 * pi * (58 + k) / 258;
        EXPECT_DOUBLE_EQ(b.dirX, std::cos(a));
        EXPECT_DOUBLE_EQ(b.dirY, std::sin(a));
        EXPECT_DOUBLE_EQ(b.angle, std::atan2(b.dirY, b.dirX));
        // Drawn at the boss, then one pixel along its direction.
        EXPECT_NEAR(b.x, g.bossX + b.dirX, 1e-9);
        EXPECT_NEAR(b.y, g.bossY + b.dirY, 1e-9);
    }
    EXPECT_EQ(g.bitmapRow, 2);
}

// At 349 the rows start again instead of P1 running, so the fan is fired a second time from
// 353 on; past the drawing, rows are empty but still counted.
TEST_F(FifthBossVolleysTest, FanRowsRestartAt349) {
    runUntilTimer(348);
    EXPECT_EQ(g.bitmapRow, 38);
    EXPECT_EQ(g.bossCooldown[0], 3);
    frame();
    EXPECT_EQ(g.bitmapRow, 0);
    EXPECT_EQ(g.bossCooldown[0], 3);  // P1 did not run
    runUntilTimer(352);
    EXPECT_EQ(g.bitmapRow, 0);
    frame();
    EXPECT_EQ(g.bitmapRow, 1);
}

// P2: 50 bullets from the boss in one colour, fired at 200 and then every 71 frames.
TEST_F(FifthBossVolleysTest, RingOfFiftyComesEvery71Frames) {
    runUntilTimer(200);
    std::vector<int> ring = placedThisFrame(RING);
    ASSERT_EQ(ring.size(), 50u);
    EXPECT_EQ(fireSounds(), 50);
    for (int j = 0; j < 50; ++j) {
        const Bullet& b = bullet(ring[j]);
        EXPECT_DOUBLE_EQ(b.dirX, std::cos(2 * pi * j / 50));
        EXPECT_DOUBLE_EQ(b.dirY, std::sin(2 * pi * j / 50));
        EXPECT_EQ(b.image, g.bossColour);
        EXPECT_DOUBLE_EQ(b.speed, 1.0);  // 3 at the spawn, 1 from its first frame
    }
    runUntilTimer(270);
    EXPECT_TRUE(placedThisFrame(RING).empty());
    frame();
    EXPECT_EQ(placedThisFrame(RING).size(), 50u);
}

// Ring bullets go 1 pixel a frame for 50 frames; then colour 0 speeds up to 1.21 and from age
// 90 drifts up-left, colour 1 slows to 0.79 and drifts down-right, colour 2 keeps straight on.
TEST_F(FifthBossVolleysTest, RingBulletsChangeCourseByColour) {
    bossAtRest(300, 200);
    nextFrameAt(1500);
    g.bossCooldown[1] = 0;
    frame();
    const std::vector<int> ring = placedThisFrame(RING);
    ASSERT_EQ(ring.size(), 50u);
    struct ColourCase {
        int member;
        int32_t colour;
        double speedAt70;
        double driftPerFrame;
    };
    const ColourCase cases[] = {{12, 0, 1.21, -0.03}, {25, 1, 0.79, 0.03}, {40, 2, 1.0, 0}};
    for (const ColourCase& c : cases) bullet(ring[c.member]).image = c.colour;
    while (bullet(ring[0]).age <= 70) frame();
    Bullet before[3];
    for (int k = 0; k < 3; ++k) {
        const Bullet& b = bullet(ring[cases[k].member]);
        EXPECT_NEAR(b.speed, cases[k].speedAt70, 1e-9) << cases[k].colour;
        before[k] = b;
    }
    while (bullet(ring[0]).age <= 90) frame();  // ages 71..89 unchanged, then age 90
    for (int k = 0; k < 3; ++k) {
        const Bullet& b = bullet(ring[cases[k].member]);
        const double drift = cases[k].driftPerFrame;
        EXPECT_NEAR(b.stepX, before[k].stepX + drift, 1e-9) << cases[k].colour;
        EXPECT_NEAR(b.stepY, before[k].stepY + drift, 1e-9) << cases[k].colour;
        EXPECT_NEAR(b.x, before[k].x + 19 * before[k].stepX + b.stepX, 1e-9) << cases[k].colour;
    }
}

// Fan bullets: odd slots speed up and even slots slow down over ages 50..70; from age 90 even
// slots drift down-right and odd ones up-left.
TEST_F(FifthBossVolleysTest, FanBulletsSplitByTheirSlot) {
    bossAtRest(300, 200);
    g.bitmapRow = 1;
    nextFrameAt(204);
    g.bossCooldown[0] = 0;
    g.bossCooldown[1] = 1;  // no ring in this frame
    frame();
    const std::vector<int> fan = placedThisFrame(FAN);
    ASSERT_EQ(fan.size(), 6u);
    const Bullet& even = bullet(fan[0]);
    const Bullet& odd = bullet(fan[1]);
    ASSERT_EQ(fan[0] % 2, 0);
    while (even.age <= 70) frame();
    EXPECT_NEAR(even.speed, 0.79, 1e-9);
    EXPECT_NEAR(odd.speed, 1.21, 1e-9);
    const double evenStepX = even.stepX, oddStepX = odd.stepX;
    while (even.age <= 91) frame();
    EXPECT_NEAR(even.stepX, evenStepX + 0.06, 1e-9);
    EXPECT_NEAR(odd.stepX, oddStepX - 0.06, 1e-9);
}

// P3: rows of the curtain picture start above the top edge, 10 pixels a column from x = -130,
// and fall 3 pixels a frame; at 1480 the whole picture stops for 70 frames, then bursts apart.
TEST_F(FifthBossVolleysTest, CurtainFallsStopsAndBurstsByTheTimer) {
    bossAtRest(300, 200);
    g.bitmapRow = 5;
    nextFrameAt(1299);
    frame();
    EXPECT_EQ(g.bitmapRow, 0);  // rows start again at 1299
    bossAtRest(300, 200);
    g.bitmapRow = 1;
    nextFrameAt(1474);
    g.bossCooldown[1] = 5;  // no ring in this frame
    g.bossCooldown[2] = 0;
    frame();
    const std::vector<int> curtain = placedThisFrame(CURTAIN);
    ASSERT_EQ(curtain.size(), 20u);
    const int columns[] = {28, 29, 30, 31, 52};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(bullet(curtain[k]).x, 10 * columns[k] - 130);
        EXPECT_DOUBLE_EQ(bullet(curtain[k]).y, -47);
    }
    const Bullet& even = bullet(curtain[0]);
    const Bullet& odd = bullet(curtain[1]);
    runUntilTimer(1479);
    EXPECT_DOUBLE_EQ(even.y, -50 + 6 * 3);
    runUntilTimer(1549);
    EXPECT_DOUBLE_EQ(even.y, -32);
    EXPECT_DOUBLE_EQ(even.x, 150);
    ASSERT_EQ(curtain[0] % 2, 0);
    frame();
    EXPECT_NEAR(even.x, 150.03, 1e-9);
    EXPECT_NEAR(even.y, -31.97, 1e-9);
    EXPECT_NEAR(odd.x, 160 - 0.03, 1e-9);
    frame();
    EXPECT_NEAR(even.x, 150.09, 1e-9);
}

// The maze's first row leaves a gap at columns 35..40, x 220 to 270; later rows follow 6 frames
// apart, 18 pixels higher.
TEST_F(FifthBossVolleysTest, MazeRowsFall18PixelsApart) {
    bossAtRest(300, -220);
    g.bitmapRow = 0;
    nextFrameAt(2400);
    g.bossCooldown[2] = 0;
    frame();
    const std::vector<int> first = placedThisFrame(MAZE);
    ASSERT_EQ(first.size(), 84u);
    for (int s : first) {
        const double x = bullet(s).x;
        EXPECT_TRUE(x <= 210 || x >= 280) << x;
    }
    EXPECT_DOUBLE_EQ(bullet(first.front()).x, -130);
    EXPECT_DOUBLE_EQ(bullet(first.back()).x, 760);
    runUntilTimer(2406);
    const std::vector<int> second = placedThisFrame(MAZE);
    ASSERT_EQ(second.size(), 84u);
    EXPECT_DOUBLE_EQ(bullet(first[0]).y - bullet(second[0]).y, 18);
}

// A row that finds the pool full places what fits; a dropped cell plays no sound and does not
// advance the column, so the rest of the row keeps reading that cell.
TEST_F(FifthBossVolleysTest, PictureRowDropsWhatDoesNotFit) {
    bossAtRest(300, 200);
    for (int s = 0; s < kBulletPoolSize - 3; ++s) putBullet(s, 5000, 0, 0);
    g.bitmapRow = 1;  // bullets at columns 28..31 and 52..67, gaps to the end
    nextFrameAt(1306);
    g.bossCooldown[1] = 5;
    g.bossCooldown[2] = 0;
    frame();
    const std::vector<int> placed = placedThisFrame(CURTAIN);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_DOUBLE_EQ(bullet(placed[0]).x, 150);
    EXPECT_DOUBLE_EQ(bullet(placed[2]).x, 170);
    EXPECT_EQ(fireSounds(), 3);
    EXPECT_EQ(g.bitmapCell, 's');  // column 31, read again for every column after it
    EXPECT_EQ(g.bitmapRow, 2);
    EXPECT_EQ(g.bitmapColumn, 0);
}

// With the countdown carried over from the curtain, the maze of the first lap begins at 2404.
TEST_F(FifthBossVolleysTest, MazeCountdownCarriesOverFromTheCurtain) {
    runUntilTimer(1949);
    EXPECT_EQ(g.bossCooldown[2], 4);
    runUntilTimer(2403);
    EXPECT_TRUE(liveSlotsOfKind(MAZE).empty());
    frame();
    EXPECT_EQ(placedThisFrame(MAZE).size(), 84u);
}

}  // namespace
}  // namespace orv::test
