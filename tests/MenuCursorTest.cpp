/*
 * Runs one set of cursor tests over the title, pause and settings menus. A CursorCase supplies
 * what differs between them, openMenu brings the menu up, and holdAndListMoves then plays keys and
 * returns the frames in which the selection changed. Position and sound are checked on every one
 * of those frames, so the tests themselves only compare lists of frame numbers.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "MenuFixture.h"

namespace orv::test {

namespace {

enum class Menu { Title, Pause, Settings };

struct CursorCase {
    const char* name;
    Menu menu;
    // A pointer to member, so the same code can read whichever GameState field holds this menu's
    // selection.
    int32_t GameState::*index;
    // Its size also serves as the number of items.
    std::vector<std::pair<int, int>> cursorAt;  // where the cursor is drawn for each item
    int repeatFrames;                           // a held direction acts again after this many
};

class MenuCursor : public MenuFixture, public ::testing::WithParamInterface<CursorCase> {
  protected:
    // The menu faded in and answering input from the next frame.
    void openMenu() {
        // The title has its own helper; the other two are entered by setting the scene with its
        // fade at 0, and the idle frames then fade it in.
        switch (GetParam().menu) {
            case Menu::Title:
                openTitleMenu();
                break;
            case Menu::Pause:
                startGame();
                g.scene = SCENE_PAUSE;
                g.pauseFade = 0;
                step(0, 28);
                break;
            case Menu::Settings:
                startGame();
                g.scene = SCENE_SETTINGS;
                g.fadeAlpha = 0;
                step(0, 28);
                break;
        }
    }

    int index() const { return g.*GetParam().index; }

    // Holds `keys` for n frames; returns the frames in which the cursor moved, with the sound.
    std::vector<int> holdAndListMoves(KeySet keys, int n) {
        std::vector<int> moves;
        for (int frame = 0; frame < n; ++frame) {
            const int before = index();
            step(keys);
            // Looked up by the item before the step: a frame draws the cursor where it stood, and
            // a move shows one frame later.
            const auto [x, y] = GetParam().cursorAt.at(before);
            const std::vector<DrawCall> cursor = draws("title\\tr.bmp");
            EXPECT_EQ(cursor.size(), 1u);
            if (!cursor.empty()) {
                EXPECT_EQ(cursor[0].x, x) << "item " << before;
                EXPECT_EQ(cursor[0].y, y) << "item " << before;
            }
            if (index() != before) {
                moves.push_back(frame);
                EXPECT_EQ(plays(kCursorSe), 1);
            } else {
                EXPECT_EQ(plays(kCursorSe), 0);
            }
        }
        return moves;
    }
};

TEST_P(MenuCursor, HeldDirectionMovesAtOnceThenWithKeyRepeatAndStopsAtTheEnds) {
    const CursorCase& c = GetParam();
    const int items = static_cast<int>(c.cursorAt.size());
    // For the title, 5 items at 21 frames give 105 frames with moves expected at 0, 21, 42 and 63.
    // The last stretch, from 84 on, shows that nothing moves past the end.
    const int frames = c.repeatFrames * items;
    std::vector<int> expected;
    for (int move = 0; move < items - 1; ++move) expected.push_back(move * c.repeatFrames);
    openMenu();

    EXPECT_EQ(holdAndListMoves(kDown, frames), expected);
    EXPECT_EQ(index(), items - 1);
    EXPECT_EQ(holdAndListMoves(kUp, frames), expected);
    EXPECT_EQ(index(), 0);
}

// Frame numbers start again at 0 in each call, so the third call's {0} means the new press acted
// at once, well before a repeat was due.
TEST_P(MenuCursor, LettingGoLetsTheNextPressActAtOnce) {
    openMenu();
    EXPECT_EQ(holdAndListMoves(kDown, 2), std::vector<int>{0});
    EXPECT_EQ(holdAndListMoves(0, 1), std::vector<int>{});
    EXPECT_EQ(holdAndListMoves(kDown, 1), std::vector<int>{0});
    EXPECT_EQ(index(), 2);
}

TEST_P(MenuCursor, BothDirectionsHeldMoveDown) {
    openMenu();
    EXPECT_EQ(holdAndListMoves(kUp | kDown, 1), std::vector<int>{0});
    EXPECT_EQ(index(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuCursor,
    ::testing::Values(CursorCase{"Title",
                                 Menu::Title,
                                 &GameState::titleMenuIndex,
                                 {{395, 38}, {395, 70}, {395, 102}, {395, 134}, {395, 166}},
                                 21},
                      CursorCase{"Pause",
                                 Menu::Pause,
                                 &GameState::pauseIndex,
                                 {{270, 240}, {270, 272}, {270, 304}, {270, 336}},
                                 20},
                      CursorCase{"Settings",
                                 Menu::Settings,
                                 &GameState::settingsItem,
                                 {{310, 48}, {345, 214}, {280, 456}, {563, 556}},
                                 21}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
