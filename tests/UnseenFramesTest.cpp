#include <gtest/gtest.h>

#include "ComfortsFixture.h"
#include "shell/StartingPoint.h"

namespace orv::test {
namespace {

// What a presented frame drew, one line a call.
std::vector<std::string> drawnIn(const FrameRecord& frame) {
    std::vector<std::string> calls;
    for (const DrawCall& draw : frame.draws) {
        calls.push_back(std::to_string(static_cast<int>(draw.op)) + " " + draw.image + " " +
                        draw.text + " " + std::to_string(draw.x) + "," + std::to_string(draw.y));
    }
    return calls;
}

// A replay watched faster runs frames that are never shown: they play exactly as shown ones do,
// and nothing of them is drawn, so the frame shown after them holds its own drawing only.
TEST(UnseenFrames, PlayAsShownOnesAndDrawNothing) {
    TempSaveFolder saves;
    SideGame shown, unseen;
    for (SideGame* game : {&shown, &unseen}) {
        game->start();
        startAtStage(game->g, game->platform, 2);
    }
    const KeySet keys = keyBit(KEY_Z) | keyBit(KEY_LCTRL) | keyBit(KEY_LEFT);
    for (int frame = 0; frame < 300; ++frame) {
        shown.step(keys);
        unseen.platform.setHeldKeys(keys);
        ASSERT_EQ(runFrame(unseen.g, *unseen.comforts, unseen.platform,
                           FrameOutput{.shown = false, .overlay = {}}),
                  FrameResult::Played);
    }
    EXPECT_EQ(dumpOf(unseen.g), dumpOf(shown.g));
    shown.step(keys);
    unseen.step(keys);
    ASSERT_FALSE(drawnIn(shown.platform.lastFrame()).empty());
    EXPECT_EQ(drawnIn(unseen.platform.lastFrame()), drawnIn(shown.platform.lastFrame()));
}

}  // namespace
}  // namespace orv::test
