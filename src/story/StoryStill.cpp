#include "story/StoryStill.h"

#include <iterator>

namespace orv {

namespace {

// Stills from the runner's prologue on have no pictures.
constexpr int kFirstChapterWithoutStills = 7;
constexpr int kFadeStep = 9;
constexpr int kOpaque = 255;
constexpr int kFadedOut = 4;

// The picture of steps 2k + 1 and 2k + 2, as its index in cgImages: k for "cg\cgk.bmp" ("cg\cg.bmp"
// is 0). Pictures 0 to 15 are also the gallery's; 16 to 19 have no gallery entry.
constexpr int kStillPictures[kStillSteps / 2] = {
    3,  0,  1,  16, 16, 2, 19, 3, 17,  // steps 1 to 18: chapter 0
    4,  18, 5,  6,                     // 19 to 26: chapter 1
    4,  18, 7,  8,  17, 9, 10,         // 27 to 40: chapter 2
    4,  18, 11, 6,                     // 41 to 48: chapter 3
    4,  18, 12, 6,                     // 49 to 56: chapter 4
    4,  18, 13, 13, 14,                // 57 to 66: chapter 5
    15,                                // 67 and 68: the epilogue
};

// The still step in force at the start of each story chapter.
constexpr int kChapterFirstStillStep[] = {0, 18, 26, 40, 48, 56, 66, 0, 0};

}  // namespace

void drawStoryStill(GameState& g, Platform& platform) {
    if (g.storyChapter >= kFirstChapterWithoutStills) return;
    if (g.stillStep == 0) {
        g.stillAlpha = 0;
        return;
    }
    if (g.stillStep < 1 || g.stillStep > kStillSteps) return;

    const int picture = kStillPictures[(g.stillStep - 1) / 2];
    platform.setBlend(BLEND_ALPHA, g.stillAlpha);
    platform.drawImage(0, 0, g.cgImages[picture], false);
    const bool fadingIn = g.stillStep % 2 == 1;
    if (fadingIn) {
        if (picture < kCgFlagCount) g.cgFlags[picture] = 1;
        if (g.stillAlpha < kOpaque) g.stillAlpha += kFadeStep;
    } else if (g.stillAlpha > kFadedOut) {
        g.stillAlpha -= kFadeStep;
    }
}

int firstStillStep(int storyChapter) {
    if (storyChapter < 0 || storyChapter >= static_cast<int>(std::size(kChapterFirstStillStep))) {
        return 0;
    }
    return kChapterFirstStillStep[storyChapter];
}

}  // namespace orv
