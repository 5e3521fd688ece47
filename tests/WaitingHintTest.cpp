#include "ComfortsFixture.h"

namespace orv::test {
namespace {

const std::string kHint = "スペースキーを押してください";
constexpr int kFadeInFrames = 64;
constexpr int kIdleFrames = 180;

class WaitingHint : public GameFixture {
  protected:
    bool hintShown() const {
        for (const DrawCall& draw : drawsOf(DrawCall::Op::Text)) {
            if (draw.text == kHint) return true;
        }
        return false;
    }
};

TEST_F(WaitingHint, BlinksOnTheLogoAndTheWarningAfterThreeSecondsWithoutAKey) {
    startGame();
    hold(0);
    // Fully faded in after the 64th frame, which is the first without a key.
    runFrames(kFadeInFrames + kIdleFrames - 2);
    EXPECT_FALSE(hintShown());
    runFrames(1);
    EXPECT_TRUE(hintShown());
    runFrames(30);
    EXPECT_FALSE(hintShown());  // blinking
    runFrames(30);
    EXPECT_TRUE(hintShown());
    EXPECT_EQ(g.titlePhase, 0);  // nothing else about the screen changed

    step(kSpace);  // on to the warning, which fades in from this frame
    ASSERT_EQ(g.titlePhase, 1);
    hold(0);
    runFrames(kFadeInFrames + kIdleFrames - 3);
    EXPECT_FALSE(hintShown());
    runFrames(1);
    EXPECT_TRUE(hintShown());
}

TEST_F(WaitingHint, WaitsForThreeSecondsWithoutAnyKey) {
    startGame();
    hold(keyBit(KEY_Z));
    runFrames(kFadeInFrames + kIdleFrames + 10);
    EXPECT_FALSE(hintShown());
}

}  // namespace
}  // namespace orv::test
