// A sprite drawn several times its size (a flame enemy flaring in at seven times over) is drawn
// smooth, not as blocks of one colour, and its key colour never shows at its edges.
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/SdlPlatform.h"
#include "shell/Shell.h"
#include "support/GameFixture.h"
#include "support/HeavyFrames.h"

namespace orv::test {
namespace {

constexpr int kScale = 7;
constexpr int kCentreX = 275, kCentreY = 300;

// The first frame of the red flame, drawn alone on a black screen at `scale`.
ScreenPixels drawFlame(double scale) {
    SdlPlatform platform(offscreenDrawing(ORVENNA_TEST_DATA_DIR));
    auto state = makeGameState();
    if (startUp(*state, platform) != 0) return {};
    platform.pumpMessages();
    platform.clearScreen();
    platform.setBlend(BLEND_NONE, 255);
    platform.drawRotated(kCentreX, kCentreY, scale, 0.0, state->enemyImages[0][0], true, false);
    ScreenPixels screen = platform.readScreen();
    platform.present();
    platform.shutdown();
    return screen;
}

// Of the pixels next to each other across the flame's box, the share whose colours differ.
double shareOfNeighboursDiffering(const ScreenPixels& screen, int halfWidth, int halfHeight) {
    int pairs = 0, differing = 0;
    for (int y = kCentreY - halfHeight; y < kCentreY + halfHeight; ++y) {
        for (int x = kCentreX - halfWidth; x < kCentreX + halfWidth; ++x) {
            const Colour here = screen.at(x, y), right = screen.at(x + 1, y);
            if (here == Colour{} && right == Colour{}) continue;
            ++pairs;
            if (!(here == right)) ++differing;
        }
    }
    return pairs == 0 ? 0.0 : static_cast<double>(differing) / pairs;
}

TEST(SdlEnlargedSprite, IsDrawnSmoothWithoutItsKeyColour) {
    const ScreenPixels screen = drawFlame(kScale);
    ASSERT_GT(screen.width, 0) << "the renderer cannot start here";
    const int halfWidth = 22 * kScale / 2, halfHeight = 40 * kScale / 2;
    // Blocks of seven pixels change colour at most once in seven steps.
    EXPECT_GT(shareOfNeighboursDiffering(screen, halfWidth, halfHeight), 2.0 / kScale);
    for (int y = kCentreY - halfHeight; y < kCentreY + halfHeight; ++y) {
        for (int x = kCentreX - halfWidth; x < kCentreX + halfWidth; ++x) {
            const Colour c = screen.at(x, y);
            // The flames' key colour is pure blue; the red flame holds no blue of its own.
            ASSERT_FALSE(c.b > 2 * (c.r + c.g) + 16) << "blue at " << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace orv::test
