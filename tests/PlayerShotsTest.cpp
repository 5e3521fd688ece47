/*
 * Holds the shot key in stage 1 and checks when main and side shots are fired, where they are
 * drawn and when they leave. A main shot comes every eight frames; side shots come every three, in
 * no, two or four streams depending on `g.power`. `draws` and `plays` describe the last step, so
 * counts are taken inside the stepping loops.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"

namespace orv::test {
namespace {

const std::string kMainShot = "chara\\atack.bmp";
const std::string kSideShot = "chara\\atack2.bmp";
const std::string kFireSound = "SE\\miko_kougeki.ogg";

class PlayerShots : public StageFixture {};

TEST_F(PlayerShots, MainShotEveryEightFramesWithAtMostFourInFlight) {
    enterStage(1);
    int mostInFlight = 0;
    for (int frame = 0; frame <= 40; ++frame) {
        step(keyBit(KEY_Z));
        EXPECT_EQ(plays(kFireSound), frame % 8 == 0 ? 1 : 0) << "frame " << frame;
        // The peak is kept because the number in flight changes from step to step; with shots
        // fired at 0, 8, 16 and 24, frame 24 is the first to show four.
        mostInFlight = std::max(mostInFlight, static_cast<int>(draws(kMainShot).size()));
        if (frame == 0) {
            ASSERT_EQ(draws(kMainShot).size(), 1u);
            EXPECT_EQ(draws(kMainShot)[0].x, 250 + 7);
            EXPECT_EQ(draws(kMainShot)[0].y, 500 - 17);
        }
    }
    // 483 - 25 x 20 <= 0: a shot lives 25 frames, so four fly at once.
    EXPECT_EQ(mostInFlight, 4);
}

TEST_F(PlayerShots, NoShotWithoutTheShotButton) {
    enterStage(1);
    step(0);
    EXPECT_EQ(plays(kFireSound), 0);
    EXPECT_TRUE(draws(kMainShot).empty());
}

struct StreamCase {
    int power;
    int streams;
};

class SideStreams : public StageFixture, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(SideStreams, FireTogetherEveryThreeFrames) {
    enterStage(1);
    g.power = GetParam().power;
    for (int frame = 0; frame < 7; ++frame) {
        step(keyBit(KEY_Z));
        // Integer division gives the volleys fired so far: 1 on frames 0 to 2, 2 on frames 3 to 5
        // and 3 on frame 6, where power 30 shows 4 x 3 = 12 shots.
        const int volleys = frame / 3 + 1;
        EXPECT_EQ(draws(kSideShot).size(), static_cast<size_t>(GetParam().streams * volleys))
            << "frame " << frame;
    }
}

// Both sides of the two limits: 9 and 10, 29 and 30.
INSTANTIATE_TEST_SUITE_P(ByPower, SideStreams,
                         ::testing::Values(StreamCase{9, 0}, StreamCase{10, 2}, StreamCase{29, 2},
                                           StreamCase{30, 4}),
                         [](const auto& info) {
                             return "Power" + std::to_string(info.param.power);
                         });

TEST_F(PlayerShots, SideShotsFanOutFromTheHeroine) {
    enterStage(1);
    g.power = 30;
    step(keyBit(KEY_Z));
    const std::vector<DrawCall> shots = draws(kSideShot);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(plays(kFireSound), 1) << "only the main shot makes a sound";
    // Slot 0 of groups 1..4, moved once from (268, 517) before being drawn.
    const struct {
        int x;
        double angle;
    } expected[] = {{263, 1.2}, {273, 1.9}, {258, 1.2}, {278, 1.9}};
    // 268 is her x 250 + 18 and 517 her y 500 + 17. The groups step -5, +5, -10 and +10 sideways,
    // and each goes 20 up.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shots[i].op, DrawCall::Op::Rotated);
        EXPECT_EQ(shots[i].x, expected[i].x) << "group " << i + 1;
        EXPECT_EQ(shots[i].y, 497);
        EXPECT_DOUBLE_EQ(shots[i].angle, expected[i].angle);
        EXPECT_TRUE(shots[i].mirrored);
    }
}

TEST_F(PlayerShots, SideShotLeavesAtThePlayfieldEdge) {
    enterStage(1);
    g.power = 30;
    g.playerX = 0;
    step(keyBit(KEY_Z));
    // Group 3 starts at x 18 and steps -10: drawn at 8, then at -2 and removed.
    step(0);
    EXPECT_EQ(g.playerShots[3][0].x, -2);
    EXPECT_EQ(g.playerShots[3][0].active, 0);
    // Group 1 steps by -5, from 18 to 13 to 8, so it is still inside.
    EXPECT_EQ(g.playerShots[1][0].active, 1);
}

}  // namespace
}  // namespace orv::test
