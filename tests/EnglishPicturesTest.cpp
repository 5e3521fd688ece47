// The pictures with lettering painted into them come in an English variant: the game draws it in
// English and never in Japanese.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "state/Language.h"
#include "support/GameFixture.h"

namespace orv {
namespace {

// An English variant has the Japanese picture's path with this folder in front, so one path per
// case serves both languages.
constexpr const char* kEnglishFolder = "en\\";

// A screen whose picture carries lettering, with the state changes that bring it up. The name
// becomes part of the test's name.
struct LetteredScreen {
    const char* name;
    std::function<void(GameState&)> open;
    const char* picture;  // the Japanese picture's path as the game loads it
};

class EnglishPictureTest : public test::GameFixture,
                           public ::testing::WithParamInterface<LetteredScreen> {
  protected:
    // Language first, then the start, then the screen's own state: startGame must not run after
    // `open`, or the changes made there could be lost.
    void show(Language language) {
        g.language = language;
        startGame();
        GetParam().open(g);
        runFrames(2);
    }

    // Looks at the last frame only and compares the whole path, so an English variant is not taken
    // for the Japanese picture whose path it ends with.
    bool drew(const std::string& picture) const {
        const auto& draws = lastFrame().draws;
        return std::any_of(draws.begin(), draws.end(),
                           [&](const DrawCall& d) { return d.image == picture; });
    }

    // Goes by the folder alone, which catches any English picture on the screen and not just the
    // variant of the one under test.
    bool drewAnyEnglishPicture() const {
        const auto& draws = lastFrame().draws;
        return std::any_of(draws.begin(), draws.end(),
                           [](const DrawCall& d) { return d.image.starts_with(kEnglishFolder); });
    }
};

TEST_P(EnglishPictureTest, EnglishDrawsTheEnglishVariant) {
    show(LANGUAGE_ENGLISH);
    EXPECT_TRUE(drew(std::string(kEnglishFolder) + GetParam().picture));
    // Both may not appear together: drawing the Japanese picture beneath the English one would be
    // a failure too.
    EXPECT_FALSE(drew(GetParam().picture));
}

TEST_P(EnglishPictureTest, JapaneseDrawsTheOriginalAndNoEnglishPicture) {
    show(LANGUAGE_JAPANESE);
    EXPECT_TRUE(drew(GetParam().picture));
    EXPECT_FALSE(drewAnyEnglishPicture());
}

// The menu needs both values: the title's phase and a fade already at 255, so that no fade-in has
// to be waited for.
void openTitleMenu(GameState& g) {
    g.titlePhase = 2;
    g.fadeAlpha = 255;
}

// Puts the game into the playing field of chapter 1 with the frame counter far along, without
// playing up to that point.
void openField(GameState& g) {
    g.scene = SCENE_STAGE;
    g.chapter = 1;
    g.playMode = PLAY_FIELD;
    g.frameCounter = 10000;
}

// Game over is reached from the field by taking the hearts below zero, so openField has to come
// first.
void openGameOver(GameState& g) {
    openField(g);
    g.hearts = -1;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EnglishPictureTest,
    ::testing::Values(
        LetteredScreen{"Title", openTitleMenu, "title\\title.bmp"},
        LetteredScreen{"Settings", [](GameState& g) { g.scene = SCENE_SETTINGS; },
                       "bg\\setting.bmp"},
        LetteredScreen{"Extras", [](GameState& g) { g.scene = SCENE_EXTRAS; }, "bg\\omake.bmp"},
        LetteredScreen{"Gallery", [](GameState& g) { g.scene = SCENE_GALLERY; }, "bg\\cgmode.bmp"},
        LetteredScreen{"MusicRoom", [](GameState& g) { g.scene = SCENE_MUSIC_ROOM; },
                       "bg\\bgm.bmp"},
        LetteredScreen{"BestScores", [](GameState& g) { g.scene = SCENE_HIGH_SCORES; },
                       "bg\\tokuten.bmp"},
        LetteredScreen{"ScorePanel", openField, "bg\\bgscore.bmp"},
        LetteredScreen{"GameOver", openGameOver, "bg\\gameover.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv
