#include <gtest/gtest.h>

#include "TextFixture.h"

namespace orv::test {
namespace {

// The still drawn in the last frame: its picture and blend level; an empty picture if none.
struct StillDraw {
    std::string picture;
    // Stays at -1 when no still was drawn, which differs from a still drawn at level 0.
    int alpha = -1;
};

class StoryStill : public TextFixture {
  protected:
    StillDraw still() const {
        for (const DrawCall& draw : lastFrame().draws) {
            // Takes the first draw whose path starts with cg\; later ones are not looked at.
            if (draw.image.rfind("cg\\", 0) == 0) return {draw.image, draw.blendParam};
        }
        return {};
    }
    bool windowShown() const { return !draws("bg\\message.bmp").empty(); }
};

struct StillCase {
    const char* name;
    int storyChapter;
    int stillStep;
    const char* picture;  // nullptr: no still
    int galleryEntry;     // -1: none unlocked
};

class StillTable : public StoryStill, public ::testing::WithParamInterface<StillCase> {};

TEST_P(StillTable, DrawsTheStepsPictureAndUnlocksItsGalleryEntryWhileFadingIn) {
    const StillCase& c = GetParam();
    // An empty row holds no c, the character that raises the step in the fade tests.
    useRows({""});
    g.storyChapter = c.storyChapter;
    g.stillStep = c.stillStep;
    frame();
    const StillDraw drawn = still();
    // A std::string must not be compared with a null pointer, so no picture is turned into the
    // empty text that still() returns.
    EXPECT_EQ(drawn.picture, c.picture ? c.picture : "");
    if (c.picture) {
        const DrawCall& draw =
            *std::find_if(lastFrame().draws.begin(), lastFrame().draws.end(),
                          [&](const DrawCall& d) { return d.image == c.picture; });
        EXPECT_EQ(draw.x, 0);
        EXPECT_EQ(draw.y, 0);
        EXPECT_FALSE(draw.transparent);
    }
    for (int entry = 0; entry < kCgFlagCount; ++entry) {
        // The other entries must stay 0 too. With galleryEntry at -1 no index matches, so the
        // whole gallery has to stay locked.
        EXPECT_EQ(g.cgFlags[entry], entry == c.galleryEntry ? 1 : 0) << "gallery entry " << entry;
    }
}

// In these cases odd steps fade a picture in and the following even step fades the same one out: 1
// and 2 both show cg3, 67 and 68 both cg15. Only a fade-in unlocks an entry, and steps 7 and 17
// have none to unlock. Chapters 7 and 8 draw nothing, even at steps 1 and 67, which have pictures
// in other chapters.
INSTANTIATE_TEST_SUITE_P(
    Steps, StillTable,
    ::testing::Values(StillCase{"NewGameOpensOnThePicture3", 0, 1, "cg\\cg3.bmp", 3},
                      StillCase{"FadingOutUnlocksNothing", 0, 2, "cg\\cg3.bmp", -1},
                      StillCase{"PictureZeroIsCgBmp", 0, 3, "cg\\cg.bmp", 0},
                      StillCase{"StillWithoutGalleryEntry", 0, 7, "cg\\cg16.bmp", -1},
                      StillCase{"LastOfTheFirstChapter", 0, 17, "cg\\cg17.bmp", -1},
                      StillCase{"SecondChapterOpens", 1, 19, "cg\\cg4.bmp", 4},
                      StillCase{"ThirdChaptersLast", 2, 39, "cg\\cg10.bmp", 10},
                      StillCase{"SixthChaptersLast", 5, 65, "cg\\cg14.bmp", 14},
                      StillCase{"Epilogue", 6, 67, "cg\\cg15.bmp", 15},
                      StillCase{"LastStep", 6, 68, "cg\\cg15.bmp", -1},
                      StillCase{"PastTheTable", 6, 69, nullptr, -1},
                      StillCase{"BelowTheTable", 0, -1, nullptr, -1},
                      StillCase{"RunnersPrologueHasNone", 7, 1, nullptr, -1},
                      StillCase{"AfterTheRunnerHasNone", 8, 67, nullptr, -1},
                      StillCase{"NoStepYet", 0, 0, nullptr, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Without this the next still would start its fade at the level left over, here 120.
TEST_F(StoryStill, StepZeroPutsTheFadeBackToInvisible) {
    useRows({""});
    g.stillAlpha = 120;
    frame();
    EXPECT_EQ(g.stillAlpha, 0);
}

// A c hides the window for 35 frames; the still's fade of 29 frames ends inside them.
TEST_F(StoryStill, StillFadesInWhileTheWindowIsHidden) {
    useRows({"c", "あ"});
    frame();
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(still().picture, "") << "the c raises the step after this frame's still";

    for (int n = 2; n <= 36; ++n) {
        frame();
        EXPECT_FALSE(windowShown()) << "frame " << n;
        EXPECT_EQ(still().picture, "cg\\cg3.bmp");
        // The level rises by 9 a frame: 0 on frame 2, 9 on frame 3, 261 on frame 31 (9 * 29), and
        // then it holds.
        EXPECT_EQ(still().alpha, std::min(9 * (n - 2), 261)) << "frame " << n;
        // The second row's character is typed on frame 36, one frame before the window is drawn
        // again.
        EXPECT_EQ(line(0), n == 36 ? "あ" : "") << "typing resumes as the pause ends";
    }
    frame();
    EXPECT_TRUE(windowShown()) << "the window is back on frame 37";
    EXPECT_EQ(still().alpha, 261);
}

TEST_F(StoryStill, TheNextStillStepFadesTheSamePictureOutWhileTheWindowIsHidden) {
    useRows({"c", "あ"});
    // Starts with the picture fully faded in, so the c moves the step from 1 to 2, which fades it
    // out.
    g.stillStep = 1;
    g.stillAlpha = 261;
    frame();
    EXPECT_EQ(still().alpha, 261);
    for (int n = 2; n <= 36; ++n) {
        frame();
        EXPECT_FALSE(windowShown()) << "frame " << n;
        EXPECT_EQ(still().picture, "cg\\cg3.bmp");
        // Falls by 9 a frame from 261 on frame 2 to 0 on frame 31, and must not go below 0 in the
        // five frames after.
        EXPECT_EQ(still().alpha, std::max(261 - 9 * (n - 2), 0)) << "frame " << n;
    }
    EXPECT_EQ(g.stillAlpha, 0) << "faded out over 29 frames";
}

}  // namespace
}  // namespace orv::test
