/*
 * Runs enemies through the game frame by frame and checks their paths, growth, firing, removal and
 * drawing. A test places an enemy in a numbered slot, writes any special start values into it,
 * runs frames, then reads the same slot or the recorded draws and sounds. Start values have to be
 * written between placeEnemy and runFrames to count from the first frame. The table tests use slot
 * 0 again for row after row, so a row must set everything it depends on.
 */
#include <gtest/gtest.h>

#include "EnemyFieldFixture.h"

namespace orv::test {
namespace {

class EnemyMovement : public FieldFixture {};

// One start and the state expected after `frames` frames. A startAge above 0 begins partway along
// a path, so the age must end at startAge + frames: the row with 20 and 3 ends at 23.
struct PathCase {
    int kind;
    double x, y;
    int startAge;
    Scale scale;
    int frames;
    double expectX, expectY, expectStepX, expectStepY;
};

// Every slot starts with an old velocity of (1, 1), which each kind must replace in time.
TEST_F(EnemyMovement, EachKindFollowsItsPath) {
    const Scale one = Scale::fromUnits(1);
    // The distances can be worked out by hand. Kind 1 falls 2 a frame, so 80 frames take y from
    // -50 to 110; its 46.5 sideways equals 0.1 + 0.2 + ... + 3.0, thirty frames of speed growing
    // by 0.1. Kind 8 from x 274 goes +2, -2, +2 and ends at 276, while y gains 0.95 + 0.9 + 0.85 =
    // 2.7.
    const PathCase cases[] = {
        {1, 100, -50, 0, one, 50, 100, 50, 0, 2},
        {1, 100, -50, 0, one, 80, 146.5, 110, 3, 2},
        {1, 100, -50, 0, one, 150, 108, 250, -4, 2},
        {2, 100, -50, 0, one, 80, 53.5, 110, -3, 2},
        {3, 100, 650, 0, one, 30, 40, 500, -2, -5},
        {3, 100, 650, 0, one, 40, 25.5, 450, -1, -5},
        {4, 400, 650, 0, one, 40, 474.5, 450, 1, -5},
        {5, 100, -50, 0, one, 60, 100, 250, 0, 5},
        {5, 100, -50, 0, one, 300, 100, 250, 0, 0},
        {5, 100, -50, 0, one, 310, 83.5, 260, -3, 1},
        {5, 450, -50, 0, one, 310, 466.5, 260, 3, 1},
        {6, -50, 400, 0, one, 20, 10, 400, 3, 0},
        {6, -50, 400, 0, one, 30, 40, 394.5, 3, -1},
        {7, 600, 400, 0, one, 30, 510, 394.5, -3, -1},
        {8, -100, 420, 0, Scale::fromUnits(7), 30, -70, 417.25, 2, -0.5},
        {8, 650, 420, 0, Scale::fromUnits(7), 30, 620, 417.25, -2, -0.5},
        // Across the middle the horizontal speed turns every frame.
        {8, 274, 300, 20, one, 3, 276, 302.7, 2, 0.85},
        {9, 100, -100, 0, Scale::fromUnits(3), 70, 100, 250, 0, 5},
        {9, 100, -100, 0, Scale::fromUnits(3), 300, 100, 250, 0, 0},
        {10, 100, 100, 0, Scale{0}, 300, 100, 100, 0, 0},
        {10, 100, 100, 0, Scale{0}, 310, 110, 97.25, 1, -0.5},
        {10, 400, 100, 0, Scale{0}, 310, 390, 97.25, -1, -0.5},
        {11, -50, 100, 0, one, 50, 100, 100, 3, 0},
        {11, 600, 100, 0, one, 50, 450, 100, -3, 0},
        {11, -50, 100, 0, one, 310, 100, 97.25, 0, -0.5},
        {12, 200, 100, 0, Scale{0}, 100, 200, 100, 0, 0},
        // Kind 13 keeps the old vertical speed in its first frame and stops in its second.
        {13, 400, -50, 0, one, 1, 400, -48.95, 0, 1.05},
        {13, 400, -50, 0, one, 2, 400, -48.95, 0, 0},
        {13, 400, -50, 0, one, 80, 400, 105.1, 0, 3.9},
        {13, 400, -50, 0, one, 90, 400, 141.35, 0, 3.4},
        // An unknown kind keeps its velocity.
        {0, 100, 100, 0, one, 10, 110, 110, 1, 1},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " from (" << c.x << ", " << c.y
                                        << ") after " << c.frames << " frames");
        Enemy& e = placeEnemy(0, c.x, c.y, c.scale, c.kind);
        e.age = c.startAge;
        // Written after placeEnemy so that a kind which forgets to set its own speed shows up as a
        // drift of one pixel a frame.
        e.stepX = e.stepY = 1;
        runFrames(c.frames);
        EXPECT_EQ(e.active, 1);
        // Steps such as 0.05 have no exact binary form and their rounding errors add up over as
        // many as 310 frames, so positions and speeds are compared within a tolerance.
        EXPECT_NEAR(e.x, c.expectX, 1e-9);
        EXPECT_NEAR(e.y, c.expectY, 1e-9);
        EXPECT_NEAR(e.stepX, c.expectStepX, 1e-9);
        EXPECT_NEAR(e.stepY, c.expectStepY, 1e-9);
        EXPECT_EQ(e.age, c.startAge + c.frames);
    }
}

// A start size and the span of frames in which the enemy should stand at full size. A lastReady
// equal to `frames` means it is still at full size when the run ends.
struct ReadinessCase {
    int kind;
    Scale staged;
    double x, y;
    int firstReady;  // frame (from 1) after which it is first at full size; 0: never
    int lastReady;   // last such frame within the run
    int frames;
};

// Full size is reached exactly by the staged steps, and the first volley comes in that frame.
TEST_F(EnemyMovement, StagedScalesBecomeReadyOnTheirFrame) {
    // Kind 12 is the row whose full size ends inside the run: it holds from frame 101 to 150 of
    // 200. The two rows with 0 expect that full size is not reached within their 60 frames.
    const ReadinessCase cases[] = {
        {10, Scale{0}, 100, 100, 100, 160, 160},
        {8, Scale::fromUnits(7), -100, 420, 120, 125, 125},
        {9, Scale::fromUnits(3), 100, -100, 40, 60, 60},
        {9, Scale{0}, 100, -100, 100, 110, 110},
        {12, Scale{0}, 200, 100, 101, 150, 200},
        {3, Scale::fromUnits(3), 150, 650, 0, 0, 60},
        {1, Scale{0}, 100, -150, 0, 0, 60},
    };
    for (const ReadinessCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " staged at " << c.staged.value());
        // The volley is recognised by its sound file alone, which cannot tell which enemy fired,
        // so the field is cleared before each row.
        clearField();
        Enemy& e = placeEnemy(0, c.x, c.y, c.staged, c.kind, /*pattern=*/0);
        int firstReady = 0, lastReady = 0, firstVolley = 0;
        for (int frame = 1; frame <= c.frames; ++frame) {
            // Frames run singly because the test needs the number of the frame in which size or
            // sound changes, not just the final state.
            runFrames(1);
            if (e.scale.isOne()) {
                if (firstReady == 0) firstReady = frame;
                lastReady = frame;
            }
            if (firstVolley == 0 && soundsOf("SE\\teki_kougeki.ogg") > 0) firstVolley = frame;
        }
        EXPECT_EQ(firstReady, c.firstReady);
        EXPECT_EQ(lastReady, c.lastReady);
        // Comparing with firstReady also covers the rows with 0: an enemy that does not reach full
        // size must not fire during the run either.
        EXPECT_EQ(firstVolley, c.firstReady);
    }
}

TEST_F(EnemyMovement, KindTwelveFadesOutAndVanishesAfterTwoHundredFiftyFrames) {
    Enemy& e = placeEnemy(0, 200, 100, Scale{0}, 12);
    // The slot is still active at frame 250 although its size is already back to 0. Freeing comes
    // one frame later, so size 0 alone does not mean that the slot is free.
    runFrames(250);
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.scale, Scale{0});
    EXPECT_EQ(drawsOf("chara\\fireball_r.bmp"), 1) << "drawn in its last frame";
    runFrames(1);
    EXPECT_EQ(e.active, 0);
    // One more frame runs after the slot is freed, so the draws examined belong to a frame that
    // began with the slot empty.
    runFrames(1);
    EXPECT_EQ(drawsOf("chara\\fireball_r.bmp"), 0);
}

TEST_F(EnemyMovement, LeavingTheBoundsFreesTheSlot) {
    // The limits themselves are already outside: x must lie above -200 and below 750, y above -200
    // and below 800. Kind 0 is used because it has no path of its own to carry the enemy away from
    // the tested point.
    const struct {
        double x, y;
        bool stays;
    } cases[] = {
        {-199, 300, true},  {-200, 300, false}, {749, 300, true},  {750, 300, false},
        {300, -200, false}, {300, 799, true},   {300, 800, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        Enemy& e = placeEnemy(0, c.x, c.y, Scale::fromUnits(1), 0, -1);
        runFrames(1);
        EXPECT_EQ(e.active, c.stays ? 1 : 0);
    }
}

TEST_F(EnemyMovement, DrawsFollowFlashHalfTransparencyAndFacing) {
    // Two enemies separate the effects: slot 0 flashes and moves right, slot 1 is a hair below
    // full size and moves left. Rightward movement is drawn mirrored.
    Enemy& flashing = placeEnemy(0, 100, 100);
    flashing.flash = 1;
    flashing.stepX = 0.5;
    Enemy& plain = placeEnemy(1, 200, 150.7);
    plain.stepX = -0.5;
    plain.scale = Scale{9999};
    runFrames(1);
    std::vector<DrawCall> enemies;
    for (const DrawCall& d : lastFrame().draws) {
        if (d.image == "chara\\fireball_r.bmp") enemies.push_back(d);
    }
    // The checks below index the list, with slot 0 expected first, so a wrong count must stop the
    // test here.
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0].blend, BLEND_ADD);
    EXPECT_EQ(enemies[0].blendParam, 255);
    EXPECT_TRUE(enemies[0].mirrored);
    // A flash of 1 lasts for one drawn frame and is used up by it.
    EXPECT_EQ(flashing.flash, 0);
    EXPECT_EQ(enemies[1].blend, BLEND_ALPHA);
    // Size 9999 is drawn at 0.9999, and even that small shortfall makes the enemy translucent. The
    // fraction of a position is dropped, so 150.7 is drawn at 150.
    EXPECT_EQ(enemies[1].blendParam, 150);
    EXPECT_FALSE(enemies[1].mirrored);
    EXPECT_EQ(enemies[1].x, 200);
    EXPECT_EQ(enemies[1].y, 150);
    EXPECT_DOUBLE_EQ(enemies[1].scale, 0.9999);
}

TEST_F(EnemyMovement, AnimationCyclesThroughTheFramesOfItsForm) {
    Enemy& e = placeEnemy(0, 300, 100);
    e.form = 4;
    const int expected[] = {0, 1, 2, 1};
    for (int quarter = 0; quarter < 4; ++quarter) {
        // 32 * 400 is a multiple of 32, so the four values start the four quarters, eight frames
        // each, of one animation cycle. The pictures run 0, 1, 2 and back through 1.
        g.frameCounter = 32 * 400 + quarter * 8;
        runFrames(1);
        EXPECT_EQ(e.animFrame, expected[quarter]);
        EXPECT_EQ(e.sprite, g.enemyImages[4][expected[quarter]]);
    }
}

}  // namespace
}  // namespace orv::test
