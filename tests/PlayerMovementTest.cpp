/*
 * Puts the heroine at a chosen place in stage 1, steps frames with held keys and compares her
 * position, sprite frame and hit markers with the expected ones. Drawing uses her position from
 * before the move, so a frame shows her where the step before left her. Draws, sounds and rumbles
 * are those of the last step, which is why the tests read them right after it. Start positions are
 * set after `enterStage`, which puts her at (250, 500).
 */
#include <gtest/gtest.h>

#include "StageFixture.h"

namespace orv::test {
namespace {

const std::string kHeroine = "chara\\heroine.bmp";
const std::string kHitMarker = "chara\\circle.bmp";

constexpr KeySet kLeft = keyBit(KEY_LEFT);
constexpr KeySet kRight = keyBit(KEY_RIGHT);
constexpr KeySet kUp = keyBit(KEY_UP);
constexpr KeySet kDown = keyBit(KEY_DOWN);
constexpr KeySet kShift = keyBit(KEY_LSHIFT);
constexpr KeySet kCtrl = keyBit(KEY_LCTRL);

struct MoveCase {
    const char* name;
    int x, y;
    KeySet keys;
    int expectX, expectY;
    // Shift or Ctrl gives one marker and pad button 6 gives another; together they draw two at the
    // same place, while the step stays 2 pixels.
    int hitMarkers;
};

class Movement : public StageFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Movement, OneFrame) {
    const MoveCase& c = GetParam();
    enterStage(1);
    g.playerX = c.x;
    g.playerY = c.y;
    step(c.keys);
    EXPECT_EQ(g.playerX, c.expectX);
    EXPECT_EQ(g.playerY, c.expectY);
    const std::vector<DrawCall> markers = draws(kHitMarker);
    ASSERT_EQ(markers.size(), static_cast<size_t>(c.hitMarkers));
    for (const DrawCall& marker : markers) {
        // Centred on the heroine where she stood before the step, half transparent.
        EXPECT_EQ(marker.x, c.x + 19);
        EXPECT_EQ(marker.y, c.y + 28);
        EXPECT_EQ(marker.blend, BLEND_ALPHA);
        EXPECT_EQ(marker.blendParam, 150);
    }
}

// A step is 5 pixels, or 2 in slow mode, and is made whole or not at all, judged by the position
// before it: she goes left from x 10 (to 5) but not from 9, right from 505 but not from 506, up
// from y 10 but not from 9, down from 540 but not from 541. Opposite keys cancel on their own axis
// without stopping the other.
INSTANTIATE_TEST_SUITE_P(
    EdgesAndSlowMode, Movement,
    ::testing::Values(MoveCase{"LeftFromTen", 10, 300, kLeft, 5, 300, 0},
                      MoveCase{"LeftFromTenWithShift", 10, 300, kLeft | kShift, 8, 300, 1},
                      MoveCase{"LeftFromTenWithCtrl", 10, 300, kLeft | kCtrl, 8, 300, 1},
                      MoveCase{"LeftFromTenWithPadSix", 10, 300, kLeft | padButton(6), 8, 300, 1},
                      MoveCase{"ShiftAndPadSixDrawTwoMarkers", 10, 300,
                               kLeft | kShift | padButton(6), 8, 300, 2},
                      MoveCase{"LeftFromNine", 9, 300, kLeft, 9, 300, 0},
                      MoveCase{"RightFrom505", 505, 300, kRight, 510, 300, 0},
                      MoveCase{"RightFrom506", 506, 300, kRight, 506, 300, 0},
                      MoveCase{"UpFromTen", 250, 10, kUp, 250, 5, 0},
                      MoveCase{"UpFromNine", 250, 9, kUp, 250, 9, 0},
                      MoveCase{"DownFrom540", 250, 540, kDown, 250, 545, 0},
                      MoveCase{"DownFrom541", 250, 541, kDown, 250, 541, 0},
                      MoveCase{"Diagonal", 250, 300, kUp | kRight, 255, 295, 0},
                      MoveCase{"LeftAndRight", 250, 300, kLeft | kRight | kUp, 250, 295, 0},
                      MoveCase{"UpAndDown", 250, 300, kUp | kDown | kLeft, 245, 300, 0},
                      MoveCase{"AllFour", 250, 300, kUp | kDown | kLeft | kRight, 250, 300, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FacingCase {
    const char* name;
    KeySet keys;
    int frameAt20, frameAt21;  // heroine frame drawn with the direction held 20 and 21 frames
};

class Facing : public StageFixture, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, FastWalkFramesAfterTwentyFramesAtFullSpeed) {
    const FacingCase& c = GetParam();
    enterStage(1);
    // Held left from 100 she stands at 5 after 19 steps and gets no further, yet the change of
    // sprite still comes with step 21: it follows the held key, not the distance covered.
    g.playerX = 100;
    std::vector<int> drawn;
    for (int frame = 0; frame < 21; ++frame) {
        step(c.keys);
        ASSERT_EQ(draws(kHeroine).size(), 1u);
        drawn.push_back(draws(kHeroine)[0].frame);
    }
    // The walk cycle adds 2 on frames 16..23.
    EXPECT_EQ(drawn[19], c.frameAt20);
    EXPECT_EQ(drawn[20], c.frameAt21);
}

// Less the 2 of the walk cycle, right draws from 3 and then from 9, left from 6 and then from 12.
// Shift keeps the slower set, and both keys at once give the standing frames, 0 + 2.
INSTANTIATE_TEST_SUITE_P(HeldDirection, Facing,
                         ::testing::Values(FacingCase{"Right", kRight, 5, 11},
                                           FacingCase{"Left", kLeft, 8, 14},
                                           FacingCase{"RightWithShift", kRight | kShift, 5, 5},
                                           FacingCase{"LeftAndRight", kLeft | kRight, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class Heroine : public StageFixture {};

TEST_F(Heroine, StandingFramesCycleOverThirtyTwoFrames) {
    enterStage(1);
    std::vector<int> drawn;
    for (int frame = 0; frame < 32; ++frame) {
        step(0);
        ASSERT_EQ(draws(kHeroine).size(), 1u);
        drawn.push_back(draws(kHeroine)[0].frame);
    }
    for (int frame = 0; frame < 32; ++frame) {
        const int expected = frame < 8 ? 0 : frame < 16 ? 1 : frame < 24 ? 2 : 1;
        EXPECT_EQ(drawn[frame], expected) << "frame " << frame;
    }
}

TEST_F(Heroine, IsDrawnWhereSheStoodBeforeTheMove) {
    enterStage(1);
    step(kLeft);
    ASSERT_EQ(draws(kHeroine).size(), 1u);
    EXPECT_EQ(draws(kHeroine)[0].x, 250);
    EXPECT_EQ(draws(kHeroine)[0].y, 500);
    EXPECT_EQ(g.playerX, 245);
}

TEST_F(Heroine, HitSendsHerBackAndShakesThePad) {
    enterStage(1);
    g.playerX = 100;
    g.playerY = 200;
    // Called directly, so nothing has to collide with her first. The countdown is read before the
    // next step, which would lower it to 199.
    applyPlayerHit(g, platform);
    EXPECT_EQ(g.hearts, 2);
    EXPECT_EQ(g.playerX, 250);
    EXPECT_EQ(g.playerY, 500);
    EXPECT_EQ(g.invulnerableFrames, 200);
    step(0);
    EXPECT_EQ(plays("SE\\miko_atari.ogg"), 1);
    ASSERT_EQ(lastFrame().rumbles.size(), 1u);
    EXPECT_EQ(lastFrame().rumbles[0].strength, 1000);
    EXPECT_EQ(lastFrame().rumbles[0].durationMs, 3200);
}

TEST_F(Heroine, BlinksOneFrameInThreeAfterAHit) {
    enterStage(1);
    applyPlayerHit(g, platform);
    std::vector<int> hiddenFrames;
    // Counting from 1 makes step n leave 200 - n. The ten steps past 200 show that she stays
    // visible once the countdown is over.
    for (int frame = 1; frame <= 210; ++frame) {
        step(0);
        if (draws(kHeroine).empty()) hiddenFrames.push_back(frame);
    }
    // Hidden after the countdown leaves 199, 196 ... 1: frames 2, 5 ... 200.
    ASSERT_EQ(hiddenFrames.size(), 67u);
    // Index 0 gives frame 2 and index 66 gives 2 + 3 x 66 = 200.
    for (size_t i = 0; i < hiddenFrames.size(); ++i) EXPECT_EQ(hiddenFrames[i], 2 + 3 * (int)i);
    EXPECT_EQ(g.invulnerableFrames, 0);
    EXPECT_EQ(g.blinkHidden, 0);
}

}  // namespace
}  // namespace orv::test
