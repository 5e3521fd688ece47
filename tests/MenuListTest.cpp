// The extras menu and the music room share their list of rows with a back button below it.
#include <gtest/gtest.h>

#include "ExtrasFixture.h"

namespace orv::test {
namespace {

// What differs between the two lists; the pointers to members pick the matching GameState fields,
// so each test is written once.
struct ListCase {
    std::string name;
    Scene scene;
    int32_t GameState::*index;
    int32_t GameState::*onBack;
    int32_t GameState::*barY;
    int32_t GameState::*lock;
    int firstBarY;
    int lastIndex;
    std::string leaveSound;
};

// Rows are 30 apart, so the bar runs from 240 to 330 in the extras menu (last index 3) and from
// 120 to 510 in the music room (last index 13). The sound on leaving differs too.
const ListCase kLists[] = {
    {"Extras", SCENE_EXTRAS, &GameState::extrasIndex, &GameState::extrasOnBack,
     &GameState::extrasBarY, &GameState::extrasLock, 240, 3, kConfirmSound},
    {"MusicRoom", SCENE_MUSIC_ROOM, &GameState::musicIndex, &GameState::musicOnBack,
     &GameState::musicBarY, &GameState::musicRoomLock, 120, 13, kCursorSound},
};

class MenuList : public ExtrasFixture, public ::testing::WithParamInterface<ListCase> {
  protected:
    // The lock is cleared after opening, since the tests count on their first key press acting in
    // its first frame.
    void SetUp() override {
        open(GetParam().scene);
        *lock() = 0;
    }
    int32_t* index() { return &(g.*GetParam().index); }
    int32_t* onBack() { return &(g.*GetParam().onBack); }
    int32_t* barY() { return &(g.*GetParam().barY); }
    int32_t* lock() { return &(g.*GetParam().lock); }
    int last() const { return GetParam().lastIndex; }
    int barYOf(int row) const { return GetParam().firstBarY + 30 * row; }

    // Row and bar position are separate fields and must be set together, or the highlight would
    // not match the selected row.
    void putOnRow(int row) {
        *index() = row;
        *barY() = barYOf(row);
    }
};

TEST_P(MenuList, HeldDownStepsEveryTwentyFramesOntoTheBackButton) {
    // A held Down acts on frames 1, 21, 41 ...: a row down each time, and from the last row onto
    // the back button, where it stops.
    const int backFrame = 1 + 20 * last();
    // In the extras menu the moves fall on frames 1, 21 and 41, and frame 61 reaches the back
    // button. The 30 extra frames include frame 81, where another repeat would show.
    int row = 0;
    for (int frame = 1; frame <= backFrame + 30; ++frame) {
        step(kDown);
        const bool moves = (frame - 1) % 20 == 0 && frame <= backFrame;
        EXPECT_EQ(plays(kCursorSound), moves ? 1 : 0) << "frame " << frame;
        // The step onto the back button only sets its flag; the index stays on the last row.
        if (moves && row < last()) ++row;
        EXPECT_EQ(*index(), row) << "frame " << frame;
        EXPECT_EQ(*barY(), barYOf(row)) << "frame " << frame;
        EXPECT_EQ(*onBack(), frame >= backFrame ? 1 : 0) << "frame " << frame;
    }
}

TEST_P(MenuList, OnePressDownFromTheRowAboveTheLastStopsOnTheLast) {
    putOnRow(last() - 1);
    step(kDown);
    EXPECT_EQ(*index(), last());
    EXPECT_EQ(*onBack(), 0) << "the back button needs a press of its own";
    step(0);
    step(kDown);
    EXPECT_EQ(*onBack(), 1);
    EXPECT_EQ(*index(), last());
    EXPECT_EQ(plays(kCursorSound), 1);
}

TEST_P(MenuList, UpStopsSilentlyAtTheFirstRow) {
    putOnRow(1);
    step(kUp);
    EXPECT_EQ(*index(), 0);
    EXPECT_EQ(*barY(), GetParam().firstBarY);
    EXPECT_EQ(plays(kCursorSound), 1);
    // With a repeat every 20 frames, 45 more held frames would reveal a repeat that still made a
    // sound at the top.
    for (int frame = 0; frame < 45; ++frame) {
        step(kUp);
        EXPECT_EQ(plays(kCursorSound), 0);
    }
    EXPECT_EQ(*index(), 0);
}

TEST_P(MenuList, ReleasingTheKeyLetsTheNextPressActAtOnce) {
    step(kDown);
    step(0);
    step(kDown);
    EXPECT_EQ(*index(), 2);
    EXPECT_EQ(plays(kCursorSound), 1);
}

// The press uses frame 1 to leave the button, the next 20 frames change nothing, and frame 22
// moves up a row. That is one frame later than the first repeat of a held Down.
TEST_P(MenuList, UpFromTheBackButtonReturnsToTheLastRowAndWaitsBeforeRepeating) {
    putOnRow(last());
    *onBack() = 1;
    step(kUp);
    EXPECT_EQ(*onBack(), 0);
    EXPECT_EQ(*index(), last());
    EXPECT_EQ(plays(kCursorSound), 1);
    stepFor(kUp, 20);
    EXPECT_EQ(*index(), last());
    step(kUp);
    EXPECT_EQ(*index(), last() - 1);
}

// Row 2 is marked across the full width, from 300 to 320 in the extras menu and 180 to 200 in the
// music room. With the back flag set, the single box moves to the button although the index is
// still 2.
TEST_P(MenuList, HighlightFollowsTheSelection) {
    putOnRow(2);
    step(0);
    auto boxes = drawsOf(DrawCall::Op::Box);
    ASSERT_EQ(boxes.size(), 1u);
    expectHighlight(boxes[0], 0, barYOf(2), 800, barYOf(2) + 20);

    *onBack() = 1;
    step(0);
    boxes = drawsOf(DrawCall::Op::Box);
    ASSERT_EQ(boxes.size(), 1u);
    expectHighlight(boxes[0], 595, 557, 779, 586);
}

TEST_P(MenuList, BackButtonLeavesForTheTitleAndForgetsTheRow) {
    putOnRow(last());
    *onBack() = 1;
    // These start away from their reset values, so the checks below can see that leaving really
    // clears them.
    g.storyChapter = 4;
    g.settingsPage = 2;
    g.fadeAlpha = 255;
    step(kConfirm);
    EXPECT_EQ(plays(GetParam().leaveSound), 1);
    EXPECT_EQ(g.scene, SCENE_TITLE);
    EXPECT_EQ(g.fadeAlpha, 0);
    EXPECT_EQ(*index(), 0);
    EXPECT_EQ(*onBack(), 0);
    EXPECT_EQ(*barY(), GetParam().firstBarY);
    EXPECT_EQ(g.storyChapter, 0) << "the run starts afresh";
    EXPECT_EQ(g.settingsPage, 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, MenuList, ::testing::ValuesIn(kLists), CaseName());

}  // namespace
}  // namespace orv::test
