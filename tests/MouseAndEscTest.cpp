/*
 * Brings two games to the same point, gives each a different input and requires their state dumps
 * to agree afterwards: a click against Space in the story, and Esc against the back button on four
 * screens. The remaining tests use one game to follow Esc through the gallery and a click through
 * the extras menu. Keys are released between presses, because a held key does not count as a new
 * one.
 */
#include "ComfortsFixture.h"
#include "ExtrasFixture.h"
#include "shell/StartingPoint.h"
#include "story/TextEngine.h"

namespace orv::test {
namespace {

// The story at its first page of chapter 1, fully typed, in two games at once.
class ClickLikeSpace : public ::testing::Test {
  protected:
    void SetUp() override {
        for (SideGame* game : {&spaceGame, &clickGame}) {
            game->start();
            startAtStory(game->g, game->platform, 1);
            // The limit keeps a page that never finishes from hanging the test. Waiting at a page
            // end is not enough by itself: the window must also hold text.
            for (int frame = 0; frame < 2000; ++frame) {
                if (readerWait(game->g, storyTable()) == ReaderWait::AtPageEnd &&
                    !windowLines(game->g).empty()) {
                    break;
                }
                game->step(0);
            }
        }
    }

    // Declared before the games, so it is destroyed after them and the folder outlives both.
    TempSaveFolder saves;
    SideGame spaceGame, clickGame;
};

TEST_F(ClickLikeSpace, AClickTurnsAPageExactlyAsASpacePressDoes) {
    const int row = spaceGame.g.storyRow;
    spaceGame.step(kSpace);
    clickGame.step(kClick);
    // Without this, two games that both ignored their input would also compare equal.
    EXPECT_NE(spaceGame.g.storyRow, row);
    spaceGame.step(0, 30);
    clickGame.step(0, 30);
    EXPECT_EQ(dumpOf(clickGame.g), dumpOf(spaceGame.g));
}

class EscBacksOut : public ExtrasFixture {};

struct BackOutCase {
    std::string name;
    Scene scene;
    // A plain function pointer, which works because the lambdas given below capture nothing.
    void (*toBackButton)(GameState& g);  // puts the screen's selection on its back button
};

class EscLeavesLikeTheBackButton : public ::testing::TestWithParam<BackOutCase> {};

// The same screen in two games: one chooses its back button, the other presses Esc.
TEST_P(EscLeavesLikeTheBackButton, SameSoundSameStateAfter) {
    TempSaveFolder saves;
    SideGame byButton, byEsc;
    for (SideGame* game : {&byButton, &byEsc}) {
        game->start();
        game->g.scene = GetParam().scene;
        game->step(0);  // the screen's countdown is cleared once nothing is held
    }
    // Only this game's selection is moved. The dumps can still agree only if leaving puts the
    // selection back as well.
    GetParam().toBackButton(byButton.g);
    byButton.step(kConfirm);
    byEsc.step(kEsc);
    EXPECT_EQ(byEsc.g.scene, SCENE_TITLE);
    EXPECT_EQ(dumpOf(byEsc.g), dumpOf(byButton.g));
    const auto sounds = [](const SideGame& game) {
        std::vector<std::string> played;
        for (const SoundCall& call : game.platform.lastFrame().sounds) {
            if (call.op == SoundCall::Op::Play) played.push_back(call.sound);
        }
        return played;
    };
    EXPECT_EQ(sounds(byEsc), sounds(byButton));
    // Two silent games would pass the comparison above, so a sound is required.
    EXPECT_FALSE(sounds(byEsc).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EscLeavesLikeTheBackButton,
    ::testing::Values(
        BackOutCase{"Gallery", SCENE_GALLERY, [](GameState& g) { g.galleryMode = 2; }},
        BackOutCase{"MusicRoom", SCENE_MUSIC_ROOM, [](GameState& g) { g.musicOnBack = 1; }},
        BackOutCase{"HighScores", SCENE_HIGH_SCORES, [](GameState&) {}},
        BackOutCase{"ExtrasMenu", SCENE_EXTRAS, [](GameState& g) { g.extrasOnBack = 1; }}),
    CaseName());

TEST_F(EscBacksOut, OfTheGalleryClosingAFullScreenPictureFirst) {
    open(SCENE_GALLERY);
    // Marks the first picture as available, so that confirm can open it.
    g.cgFlags[0] = 1;
    stepFor(0, 1);
    stepFor(kConfirm, 1);
    ASSERT_EQ(g.galleryViewing, 1);
    stepFor(0, 1);
    stepFor(kEsc, 1);
    EXPECT_EQ(g.galleryViewing, 0);
    EXPECT_EQ(g.scene, SCENE_GALLERY);
    EXPECT_EQ(plays(kConfirmSound), 1);
    stepFor(kEsc, 40);  // held, it does not go on to leave
    EXPECT_EQ(g.scene, SCENE_GALLERY);
    stepFor(0, 1);
    stepFor(kEsc, 1);
    EXPECT_EQ(g.scene, SCENE_TITLE);
}

// The cursor stands on the first item, so the click opens the gallery just as the confirm key
// would.
TEST_F(EscBacksOut, AClickConfirmsTheItemTheCursorStandsOn) {
    open(SCENE_EXTRAS);
    stepFor(0, 1);
    stepFor(kClick, 1);
    EXPECT_EQ(g.scene, SCENE_GALLERY);
    EXPECT_EQ(g.extrasIndex, 0);
}

}  // namespace
}  // namespace orv::test
