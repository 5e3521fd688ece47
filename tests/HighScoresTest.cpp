/*
 * Opens the high score screen straight from the fixture and checks its drawing and the way out.
 * The tests fill in the stage records or the lock, step frames with chosen keys, then look at the
 * recorded draws, sounds and scene.
 */
#include <gtest/gtest.h>

#include "ExtrasFixture.h"

namespace orv::test {
namespace {

class HighScores : public ExtrasFixture {
  protected:
    void SetUp() override { open(SCENE_HIGH_SCORES); }
};

TEST_F(HighScores, ShowsEachStagesBestScoreWithZeroForStagesNeverFinished) {
    // Covers zero and the largest 32-bit value, which must be printed in full without a sign or
    // cut-off digits.
    const int32_t scores[5] = {12000, 0, 345, 2147483647, 0};
    for (int stage = 0; stage < 5; ++stage) g.stageRecords.bestScores[stage] = scores[stage];
    step(0);

    const auto picture = draws("bg\\tokuten.bmp");
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_FALSE(picture[0].transparent);
    const auto boxes = drawsOf(DrawCall::Op::Box);
    ASSERT_EQ(boxes.size(), 1u);
    expectHighlight(boxes[0], 595, 557, 779, 586);

    const auto texts = drawsOf(DrawCall::Op::Text);
    const char* lines[] = {"一面最高得点　12000", "二面最高得点　0", "三面最高得点　345",
                           "四面最高得点　2147483647", "五面最高得点　0"};
    ASSERT_EQ(texts.size(), 5u);
    for (int stage = 0; stage < 5; ++stage) {
        EXPECT_EQ(texts[stage].text, lines[stage]);
        EXPECT_EQ(texts[stage].x, 300);
        // One row per stage, 60 pixels apart, from 170 down to 410.
        EXPECT_EQ(texts[stage].y, 170 + 60 * stage);
        EXPECT_EQ(texts[stage].fontSize, 20);
        EXPECT_EQ(texts[stage].blendParam, 255) << "the scores are drawn opaque over the box";
    }
}

TEST_F(HighScores, ConfirmHeldFromTheExtrasMustBeReleasedOnceBeforeLeaving) {
    g.scoresLock = 20;
    g.storyChapter = 3;
    // Sixty frames far outlast the lock of 20, so waiting is not enough to leave: only the
    // released frame that follows lets the next press count.
    stepFor(kConfirm, 60);
    EXPECT_EQ(g.scene, SCENE_HIGH_SCORES);
    step(0);
    step(kConfirm);
    EXPECT_EQ(plays(kCursorSound), 1);
    EXPECT_EQ(g.scene, SCENE_TITLE) << "back to the title, not to the extras";
    EXPECT_EQ(g.fadeAlpha, 0);
    EXPECT_EQ(g.storyChapter, 0);
}

}  // namespace
}  // namespace orv::test
