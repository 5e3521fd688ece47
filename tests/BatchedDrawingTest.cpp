// The heaviest frames drawn through the real renderer off screen twice, one copy call a picture
// and in batches: the pictures must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "support/HeavyFrames.h"

namespace orv::test {
namespace {

// No channel of a pixel may differ by more than this...
constexpr int kChannelTolerance = 2;
// ...in more than this share of the screen.
constexpr double kPixelShareTolerance = 0.001;

// One test instance per heavy frame; the index picks the same moment in both lists of pictures.
constexpr int kFrameCount = static_cast<int>(std::size(kHeavyFrames));

class BatchedDrawing : public ::testing::TestWithParam<int> {
  protected:
    // Runs once for the whole suite, as drawing is the costly part. Both passes start from the
    // same prepared states and differ only in the last argument, so a difference in the pictures
    // comes from batching.
    static void SetUpTestSuite() {
        TempSaveFolder saves;
        std::vector<std::unique_ptr<GameState>> before;
        for (const HeavyFrame& frame : kHeavyFrames)
            before.push_back(frame.before(ORVENNA_TEST_DATA_DIR));
        perSprite_ = drawMoments(before, ORVENNA_TEST_DATA_DIR, false);
        batched_ = drawMoments(before, ORVENNA_TEST_DATA_DIR, true);
    }
    // The pictures are static and would otherwise stay in memory until the program ends.
    static void TearDownTestSuite() {
        perSprite_.clear();
        batched_.clear();
    }

    static std::vector<ScreenPixels> perSprite_, batched_;
};

std::vector<ScreenPixels> BatchedDrawing::perSprite_, BatchedDrawing::batched_;

TEST_P(BatchedDrawing, LooksLikeOneCopyAPicture) {
    const int index = GetParam();
    // Must come before the indexing below, which would read past the end of a short list.
    ASSERT_EQ(perSprite_.size(), size_t{kFrameCount}) << "the renderer did not start";
    ASSERT_EQ(batched_.size(), size_t{kFrameCount});
    const ScreenPixels& expected = perSprite_[index];
    const ScreenPixels& seen = batched_[index];
    ASSERT_EQ(seen.width, expected.width);
    ASSERT_EQ(seen.height, expected.height);
    ASSERT_GT(seen.argb.size(), 0u);

    int differing = 0, worst = 0, lit = 0;
    for (size_t k = 0; k < seen.argb.size(); ++k) {
        // The mask drops alpha, so an opaque black pixel does not count as lit.
        lit += (expected.argb[k] & 0xffffff) != 0;
        int largest = 0;
        // Blue, green and red; alpha is not compared.
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>(seen.argb[k] >> shift & 0xff);
            const int b = static_cast<int>(expected.argb[k] >> shift & 0xff);
            largest = std::max(largest, std::abs(a - b));
        }
        worst = std::max(worst, largest);
        // A pixel is judged by its worst channel: 100 against 102 passes, 100 against 103 counts.
        differing += largest > kChannelTolerance;
    }
    const double share = static_cast<double>(differing) / static_cast<double>(seen.argb.size());
    std::printf("%s: %d pixels differ by more than %d levels (%.4f %%), largest difference %d\n",
                kHeavyFrames[index].name, differing, kChannelTolerance, share * 100.0, worst);
    // Of 480,000 pixels, 480 may differ.
    EXPECT_LE(share, kPixelShareTolerance);
    // More than a quarter must be lit, or two equally black pictures would pass.
    EXPECT_GT(lit, static_cast<int>(seen.argb.size() / 4)) << "the frame was drawn";
}

INSTANTIATE_TEST_SUITE_P(HeavyFrames, BatchedDrawing, ::testing::Range(0, kFrameCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kHeavyFrames[info.param].name);
                         });

}  // namespace
}  // namespace orv::test
