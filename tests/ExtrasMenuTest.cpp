/*
 * Checks the extras menu: what it draws, when confirm is accepted and which screen each item
 * opens. The fixture opens the menu with its lock already at 0, so confirm works from the first
 * frame unless a test sets the lock again. step runs a frame with the given keys held, and step(0)
 * is how a test lets go of them.
 */
#include <gtest/gtest.h>

#include "ExtrasFixture.h"

namespace orv::test {
namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kGrey{155, 155, 155};

class ExtrasMenu : public ExtrasFixture {
  protected:
    void SetUp() override {
        open(SCENE_EXTRAS);
        g.extrasLock = 0;
    }

    // Moves the selection without key presses. Index and bar are separate fields and must agree:
    // item 3 puts the bar at 240 + 90 = 330, the height at which that item's text is drawn.
    void selectItem(int item) {
        g.extrasIndex = item;
        g.extrasBarY = 240 + 30 * item;
    }
};

TEST_F(ExtrasMenu, DrawsItsPictureAndTheFourItems) {
    step(0);
    const auto picture = draws("bg\\omake.bmp");
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture[0].x, 0);
    EXPECT_EQ(picture[0].y, 0);
    EXPECT_FALSE(picture[0].transparent);
    EXPECT_EQ(picture[0].blendParam, 255);

    const auto texts = drawsOf(DrawCall::Op::Text);
    // The loop below reads four entries, so a shorter list must end the test here.
    ASSERT_EQ(texts.size(), 4u);
    const struct {
        const char* text;
        int x, y;
    } items[] = {{"イラスト鑑賞", 340, 240},
                 {"音楽鑑賞", 363, 270},
                 {"走れ！zazu", 330, 300},
                 {"得点", 380, 330}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].text, items[i].text);
        EXPECT_EQ(texts[i].x, items[i].x);
        EXPECT_EQ(texts[i].y, items[i].y);
        EXPECT_EQ(texts[i].fontSize, 20);
    }
}

TEST_F(ExtrasMenu, RunnerItemIsGreyAndSilentUntilTheGameIsCleared) {
    selectItem(2);
    step(kConfirm);
    EXPECT_EQ(drawsOf(DrawCall::Op::Text)[2].colour, kGrey);
    EXPECT_EQ(g.scene, SCENE_EXTRAS);
    EXPECT_EQ(plays(kConfirmSound), 0);
    // Holding confirm for longer must not open the item either while the game is not cleared.
    stepFor(kConfirm, 30);
    EXPECT_EQ(g.scene, SCENE_EXTRAS);

    // Confirm is released before the game is marked as cleared, so that the next step is a new
    // press and not the old one still held.
    step(0);
    g.stageRecords.gameCleared = 1;
    step(kConfirm);
    EXPECT_EQ(drawsOf(DrawCall::Op::Text)[2].colour, kWhite);
    EXPECT_EQ(plays(kConfirmSound), 1);
    EXPECT_EQ(g.scene, SCENE_STORY);
    EXPECT_EQ(g.storyChapter, 7) << "the runner's prologue";
    EXPECT_EQ(g.fadeAlpha, 0);
}

TEST_F(ExtrasMenu, ConfirmHeldFromTheTitleWaitsForARelease) {
    // The lock keeps the press that opened the menu from also choosing an item. It stays at 20
    // through 60 held frames, and a single frame without keys takes it straight to 0, not to 19.
    g.extrasLock = 20;
    stepFor(kConfirm, 60);
    EXPECT_EQ(g.scene, SCENE_EXTRAS);
    EXPECT_EQ(g.extrasLock, 20) << "a held confirm does not count down";
    step(0);
    EXPECT_EQ(g.extrasLock, 0);
    step(kConfirm);
    EXPECT_EQ(g.scene, SCENE_GALLERY);
}

// An item and the screen it opens. screenLock points to the state field that holds the opened
// screen's own lock, so that one test body can check a different field in each case.
struct ItemCase {
    std::string name;
    int item;
    Scene scene;
    int32_t GameState::*screenLock;
};

class ExtrasItem : public ExtrasMenu, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ExtrasItem, OpensItsScreenWithAFullCountdownAndKeepsTheSelection) {
    selectItem(GetParam().item);
    step(kConfirm);
    EXPECT_EQ(plays(kConfirmSound), 1);
    EXPECT_EQ(g.scene, GetParam().scene);
    // The opened screen begins locked, because confirm is still down from choosing the item and
    // would otherwise act there too.
    EXPECT_EQ(g.*GetParam().screenLock, 20);
    EXPECT_EQ(g.extrasIndex, GetParam().item) << "the next visit starts on the item chosen last";
    EXPECT_EQ(g.extrasBarY, 240 + 30 * GetParam().item);
}

// Item 2 is left out because it leads into the story and depends on the game being cleared; the
// runner test above covers it.
INSTANTIATE_TEST_SUITE_P(
    Items, ExtrasItem,
    ::testing::Values(ItemCase{"Gallery", 0, SCENE_GALLERY, &GameState::galleryLock},
                      ItemCase{"MusicRoom", 1, SCENE_MUSIC_ROOM, &GameState::musicRoomLock},
                      ItemCase{"BestScores", 3, SCENE_HIGH_SCORES, &GameState::scoresLock}),
    CaseName());

}  // namespace
}  // namespace orv::test
