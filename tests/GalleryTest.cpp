/*
 * Drives the picture gallery scene frame by frame and checks what comes out: the cursor, page and
 * mode in the shared state g, the sounds played and the draws of the last frame. A test first
 * writes flags, page, cursor or mode straight into g, then runs frames with chosen keys, so it can
 * begin in the middle of the scene. Three tables feed the checks of thumbnails, single moves and
 * held keys. The plain tests after them cover the full-screen view, the two buttons under the
 * grid, leaving for the title and the pictures announced ahead of time.
 */
#include <gtest/gtest.h>

#include "ExtrasFixture.h"
#include "menus/ExtrasMenu.h"
#include "menus/Gallery.h"

namespace orv::test {
namespace {

const std::string kPage0 = "bg\\cgmode.bmp";
const std::string kPage1 = "bg\\cgmode2.bmp";
const std::string kCursorFrame = "bg\\shikaku2.bmp";

// Two opposite corners of a thumbnail in screen pixels; the cells in the table below are 200 wide
// and 150 high.
struct Cell {
    int x1, y1, x2, y2;
};
// Cells run row by row, three to a row, so a picture's cell is its number less 9 times the page:
// picture 14 on page 1 is in cell 5, the end of the middle row.
constexpr Cell kCells[9] = {
    {67, 79, 267, 229},  {302, 79, 502, 229},  {536, 79, 736, 229},
    {67, 240, 267, 390}, {302, 240, 502, 390}, {536, 240, 736, 390},
    {67, 402, 267, 552}, {302, 402, 502, 552}, {536, 402, 736, 552},
};

// Picture 0 has no number in its file name, so it can't go through the general form: 0 gives
// cg.bmp, 4 gives cg4.bmp.
std::string picturePath(int picture) {
    return picture == 0 ? "cg\\cg.bmp" : "cg\\cg" + std::to_string(picture) + ".bmp";
}

class Gallery : public ExtrasFixture {
  protected:
    void SetUp() override {
        // The lock is cleared after the scene is opened, whatever opening leaves in it, because a
        // countdown still running would swallow the first key of a test.
        open(SCENE_GALLERY);
        g.galleryLock = 0;
    }

    void unlock(std::initializer_list<int> pictures) {
        for (int picture : pictures) g.cgFlags[picture] = 1;
    }

    // The cursor counts on across the pages, 0 to 8 on the first and 9 to 15 on the second, so the
    // caller has to pass a pair that fits. The mode is left as it was, and a test that wants a
    // button sets it separately.
    void placeCursor(int page, int cursor) {
        g.galleryPage = page;
        g.galleryCursor = cursor;
    }

    // The picture drawn over the whole screen this frame, if any.
    std::string fullScreenPicture() const {
        for (const DrawCall& draw : lastFrame().draws) {
            // Thumbnails come from the same files but are drawn as Stretched, so the kind of draw
            // is what tells an opened picture from its thumbnail.
            if (draw.op == DrawCall::Op::Image && draw.image.starts_with("cg\\")) return draw.image;
        }
        return "";
    }
};

struct ThumbnailCase {
    std::string name;
    int page;
    // May name pictures of the other page, to show that they are left out.
    std::vector<int> unlocked;
    std::vector<std::pair<int, int>> shown;  // (picture, cell)
};

class GalleryThumbnails : public Gallery, public ::testing::WithParamInterface<ThumbnailCase> {};

TEST_P(GalleryThumbnails, OnlyPicturesTheStoryHasShownFillTheirCells) {
    for (int picture : GetParam().unlocked) g.cgFlags[picture] = 1;
    g.galleryPage = GetParam().page;
    // Keeps the cursor on the page under test: 0 for the first page, 9 for the second.
    g.galleryCursor = 9 * GetParam().page;
    step(0);

    const auto& frameDraws = lastFrame().draws;
    ASSERT_FALSE(frameDraws.empty());
    EXPECT_EQ(frameDraws[0].image, GetParam().page == 0 ? kPage0 : kPage1);
    EXPECT_FALSE(frameDraws[0].transparent);
    const auto thumbnails = drawsOf(DrawCall::Op::Stretched);
    // The sizes must agree before the loop, which uses the index of a draw to look up the expected
    // entry. This also makes the order of drawing part of the check.
    ASSERT_EQ(thumbnails.size(), GetParam().shown.size());
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        const auto [picture, cell] = GetParam().shown[i];
        EXPECT_EQ(thumbnails[i].image, picturePath(picture));
        const Cell& c = kCells[cell];
        EXPECT_EQ(std::vector<int>(
                      {thumbnails[i].x, thumbnails[i].y, thumbnails[i].x2, thumbnails[i].y2}),
                  std::vector<int>({c.x1, c.y1, c.x2, c.y2}));
        EXPECT_FALSE(thumbnails[i].transparent);
    }
    EXPECT_EQ(fullScreenPicture(), "");
}

// Picture 12 is unlocked in the first-page case and picture 3 in the second-page case, yet neither
// is expected, as each belongs to the other page.
INSTANTIATE_TEST_SUITE_P(
    Pages, GalleryThumbnails,
    ::testing::Values(ThumbnailCase{"NothingSeenYet", 0, {}, {}},
                      ThumbnailCase{"FirstPage", 0, {0, 4, 8, 12}, {{0, 0}, {4, 4}, {8, 8}}},
                      ThumbnailCase{"SecondPage", 1, {3, 9, 14, 15}, {{9, 0}, {14, 5}, {15, 6}}}),
    CaseName());

// Both from and to count across the pages; mode and sound are what the single frame with the key
// should leave behind.
struct MoveCase {
    std::string name;
    int page, from;
    KeySet key;
    int to;
    int mode;
    bool sound;
};

class GalleryCursor : public Gallery, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(GalleryCursor, MovesWithinThePage) {
    placeCursor(GetParam().page, GetParam().from);
    step(GetParam().key);
    EXPECT_EQ(g.galleryCursor, GetParam().to);
    EXPECT_EQ(g.galleryMode, GetParam().mode);
    EXPECT_EQ(g.galleryPage, GetParam().page);
    EXPECT_EQ(plays(kCursorSound), GetParam().sound ? 1 : 0);
    const auto frame = draws(kCursorFrame);
    ASSERT_EQ(frame.size(), 1u);
    // The frame must already be at the new cell in the frame of the move. From 9 down to 12 on
    // page 1 that is cell 12 - 9 = 3, at (67, 240). It stays on the last cell even when the move
    // goes to the page button.
    const Cell& cell = kCells[GetParam().to - 9 * GetParam().page];
    EXPECT_EQ(frame[0].x, cell.x1);
    EXPECT_EQ(frame[0].y, cell.y1);
    EXPECT_TRUE(frame[0].transparent);
}

// The second page ends at 15, alone in its bottom row, so down from 12, 13 and 14 all lands there.
// Moves that lead nowhere are silent, while stepping down to the page button sounds although the
// cursor keeps its number.
INSTANTIATE_TEST_SUITE_P(
    Moves, GalleryCursor,
    ::testing::Values(
        MoveCase{"FirstPageDownARow", 0, 1, kDown, 4, GALLERY_GRID, true},
        MoveCase{"FirstPageDownFromBottomRowToPageButton", 0, 7, kDown, 7, GALLERY_PAGE_BUTTON,
                 true},
        MoveCase{"FirstPageUpARow", 0, 5, kUp, 2, GALLERY_GRID, true},
        MoveCase{"FirstPageUpFromTopRowStays", 0, 2, kUp, 2, GALLERY_GRID, false},
        MoveCase{"FirstPageRightWrapsToNextRow", 0, 2, kRight, 3, GALLERY_GRID, true},
        MoveCase{"FirstPageRightFromLastStays", 0, 8, kRight, 8, GALLERY_GRID, false},
        MoveCase{"FirstPageLeftFromFirstStays", 0, 0, kLeft, 0, GALLERY_GRID, false},
        MoveCase{"SecondPageDownARow", 1, 9, kDown, 12, GALLERY_GRID, true},
        MoveCase{"SecondPageDownFrom12To15", 1, 12, kDown, 15, GALLERY_GRID, true},
        MoveCase{"SecondPageDownFrom13To15", 1, 13, kDown, 15, GALLERY_GRID, true},
        MoveCase{"SecondPageDownFrom14To15", 1, 14, kDown, 15, GALLERY_GRID, true},
        MoveCase{"SecondPageDownFrom15ToPageButton", 1, 15, kDown, 15, GALLERY_PAGE_BUTTON, true},
        MoveCase{"SecondPageUpFrom15", 1, 15, kUp, 12, GALLERY_GRID, true},
        MoveCase{"SecondPageUpFromTopRowStays", 1, 11, kUp, 11, GALLERY_GRID, false},
        MoveCase{"SecondPageLeftFromFirstStays", 1, 9, kLeft, 9, GALLERY_GRID, false},
        MoveCase{"SecondPageRightFromLastStays", 1, 15, kRight, 15, GALLERY_GRID, false}),
    CaseName());

struct RepeatCase {
    std::string name;
    KeySet key;
    int from;
    int period;             // frames between two moves of a held key
    std::vector<int> path;  // cursor after each move
};

class GalleryRepeat : public Gallery, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(GalleryRepeat, HeldKeyMovesAgainAfterItsCountdown) {
    placeCursor(0, GetParam().from);
    const int moves = static_cast<int>(GetParam().path.size());
    int cursor = GetParam().from;
    for (int frame = 1; frame <= GetParam().period * moves; ++frame) {
        step(GetParam().key);
        // The key acts on the first frame and then once a period. With a period of 21 the moves
        // fall on frames 1, 22 and 43, and frame 22 gives (22 - 1) / 21 = 1, the second entry of
        // the path.
        const int move = (frame - 1) / GetParam().period;
        const bool moves = (frame - 1) % GetParam().period == 0;
        if (moves) cursor = GetParam().path[move];
        EXPECT_EQ(plays(kCursorSound), moves ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(g.galleryCursor, cursor) << "frame " << frame;
    }
}

// Down repeats after 20 frames, one sooner than the other keys. The right and left paths also
// cross the end of a row, between 2 and 3.
INSTANTIATE_TEST_SUITE_P(Keys, GalleryRepeat,
                         ::testing::Values(RepeatCase{"Down", kDown, 0, 20, {3, 6}},
                                           RepeatCase{"Up", kUp, 6, 21, {3, 0}},
                                           RepeatCase{"Right", kRight, 0, 21, {1, 2, 3}},
                                           RepeatCase{"Left", kLeft, 3, 21, {2, 1, 0}}),
                         CaseName());

TEST_F(Gallery, ConfirmTogglesTheSeenPictureFullScreenAndTheViewFollowsTheCursor) {
    unlock({4, 5});
    placeCursor(0, 4);
    step(kConfirm);
    EXPECT_EQ(plays(kConfirmSound), 1);
    EXPECT_EQ(g.galleryViewing, 1);
    EXPECT_EQ(fullScreenPicture(), "cg\\cg4.bmp");
    EXPECT_EQ(lastFrame().draws.back().image, "cg\\cg4.bmp") << "drawn over everything";
    EXPECT_EQ(lastFrame().draws.back().x, 0);

    // A frame without keys lets the next press act at once; a key held on would have to wait out
    // its countdown.
    step(0);
    step(kConfirm);
    EXPECT_EQ(g.galleryViewing, 0) << "confirm closes the view again";
    EXPECT_EQ(fullScreenPicture(), "");
    step(0);
    step(kConfirm);
    step(0);
    step(kRight);
    EXPECT_EQ(fullScreenPicture(), "cg\\cg5.bmp");
    step(0);
    // Picture 6 was not unlocked, so the move itself succeeds but the view can't follow it.
    step(kRight);
    EXPECT_EQ(g.galleryCursor, 6);
    EXPECT_EQ(g.galleryViewing, 0) << "a picture not seen yet closes the view";
    EXPECT_EQ(fullScreenPicture(), "");
}

TEST_F(Gallery, ConfirmOnAPictureNotSeenYetShowsNothing) {
    unlock({0});
    placeCursor(0, 1);
    step(kConfirm);
    // The confirm sound belongs to the key press and does not depend on a picture opening.
    EXPECT_EQ(plays(kConfirmSound), 1);
    EXPECT_EQ(g.galleryViewing, 0);
    EXPECT_EQ(fullScreenPicture(), "");
}

TEST_F(Gallery, DownFromTheBottomRowDoesNotReachThePageButtonWhileAPictureIsOpen) {
    unlock({7});
    placeCursor(0, 7);
    step(kConfirm);
    step(0);
    step(kDown);
    EXPECT_EQ(g.galleryMode, GALLERY_GRID);
    EXPECT_EQ(plays(kCursorSound), 0);
    EXPECT_EQ(fullScreenPicture(), "cg\\cg7.bmp");
}

TEST_F(Gallery, PageButtonTurnsToTheOtherPageInTheSameFrame) {
    placeCursor(0, 7);
    step(kDown);
    // The highlight is checked one frame after the move, with no key down, so that the confirm
    // below counts as a fresh press.
    step(0);
    EXPECT_EQ(g.galleryMode, GALLERY_PAGE_BUTTON);
    auto boxes = drawsOf(DrawCall::Op::Box);
    ASSERT_EQ(boxes.size(), 1u);
    expectHighlight(boxes[0], 373, 557, 425, 584);

    step(kConfirm);
    EXPECT_EQ(plays(kConfirmSound), 1);
    EXPECT_EQ(g.galleryPage, 1);
    EXPECT_EQ(g.galleryCursor, 9);
    EXPECT_EQ(g.galleryMode, GALLERY_GRID);
    // Both backgrounds are drawn in this frame, the first page's and then the one turned to.
    ASSERT_EQ(draws(kPage0).size(), 1u);
    ASSERT_EQ(draws(kPage1).size(), 1u) << "the second page is drawn on the turning frame";
    EXPECT_EQ(g.galleryViewing, 0) << "the confirm that turned the page opens nothing";

    step(0);
    g.galleryCursor = 15;
    g.galleryMode = GALLERY_PAGE_BUTTON;
    step(kConfirm);
    EXPECT_EQ(g.galleryPage, 0);
    EXPECT_EQ(g.galleryCursor, 0);
    // Turning back differs: the state is already on the first page, but this frame has drawn just
    // the second page's background, so the first page shows a frame later.
    EXPECT_EQ(draws(kPage0).size(), 0u);
    EXPECT_EQ(draws(kPage1).size(), 1u);
}

TEST_F(Gallery, ButtonsMoveBetweenEachOtherAndBackToTheGrid) {
    placeCursor(0, 8);
    g.galleryMode = GALLERY_PAGE_BUTTON;
    step(kRight);
    EXPECT_EQ(g.galleryMode, GALLERY_BACK_BUTTON);
    EXPECT_EQ(plays(kCursorSound), 1);
    auto boxes = drawsOf(DrawCall::Op::Box);
    ASSERT_EQ(boxes.size(), 2u) << "both buttons lit on the frame of the move";
    expectHighlight(boxes[1], 595, 557, 779, 586);

    // Left acts directly after right with no empty frame between, so moving from one button to the
    // other must not start a countdown that blocks it.
    step(kLeft);
    EXPECT_EQ(g.galleryMode, GALLERY_PAGE_BUTTON);
    EXPECT_EQ(plays(kCursorSound), 1);

    step(kUp);
    EXPECT_EQ(g.galleryMode, GALLERY_GRID);
    EXPECT_EQ(g.galleryCursor, 8);
    // The countdown keeps an up key that is still held from carrying the cursor on from 8 to 5 in
    // the next frame.
    EXPECT_EQ(g.galleryLock, 20);
}

TEST_F(Gallery, BackButtonLeavesForTheTitleFromTheFirstPage) {
    // Page, cursor, mode and chapter all start away from the values expected below, so the checks
    // fail if leaving does not reset them.
    placeCursor(1, 15);
    g.galleryMode = GALLERY_BACK_BUTTON;
    g.storyChapter = 2;
    step(kConfirm);
    EXPECT_EQ(plays(kConfirmSound), 1);
    EXPECT_EQ(g.scene, SCENE_TITLE);
    EXPECT_EQ(g.fadeAlpha, 0);
    EXPECT_EQ(g.galleryPage, 0);
    EXPECT_EQ(g.galleryCursor, 0);
    EXPECT_EQ(g.galleryMode, GALLERY_GRID);
    EXPECT_EQ(g.storyChapter, 0);
}

// A page's pictures are named to the platform on the frames before they show, so that a window
// can make them ready: from the extras menu while its gallery item is chosen, and from the page
// button for the other page.
TEST_F(Gallery, PicturesAreExpectedBeforeTheirPageShows) {
    unlock({0, 4, 8, 9, 15});
    // The lists are compared whole, so order matters: the background first, then the unlocked
    // pictures of that page by rising number.
    const std::vector<std::string> firstPage = {kPage0, picturePath(0), picturePath(4),
                                                picturePath(8)};
    const std::vector<std::string> secondPage = {kPage1, picturePath(9), picturePath(15)};

    g.scene = SCENE_EXTRAS;
    g.extrasIndex = EXTRAS_GALLERY;
    step(0);
    EXPECT_EQ(lastFrame().expectedImages, firstPage);
    g.extrasIndex = EXTRAS_MUSIC_ROOM;
    step(0);
    EXPECT_TRUE(lastFrame().expectedImages.empty());

    g.scene = SCENE_GALLERY;
    step(0);
    EXPECT_TRUE(lastFrame().expectedImages.empty()) << "on the grid";
    g.galleryMode = GALLERY_PAGE_BUTTON;
    step(0);
    EXPECT_EQ(lastFrame().expectedImages, secondPage);
    // The mode is still the page button here, so from the second page the first page's pictures
    // are expected.
    placeCursor(1, 9);
    step(0);
    EXPECT_EQ(lastFrame().expectedImages, firstPage);
}

TEST_F(Gallery, ConfirmHeldFromTheExtrasWaitsOutTheCountdown) {
    unlock({0});
    g.galleryLock = 20;
    // Twenty held frames use up the lock of 20 without opening anything; the 21st is the first on
    // which confirm counts.
    stepFor(kConfirm, 20);
    EXPECT_EQ(g.galleryViewing, 0);
    step(kConfirm);
    EXPECT_EQ(g.galleryViewing, 1);
}

}  // namespace
}  // namespace orv::test
