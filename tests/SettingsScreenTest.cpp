#include <gtest/gtest.h>

#include "MenuFixture.h"

namespace orv::test {
namespace {

constexpr const char* kKnob = "bg\\maru.bmp";
constexpr Colour kHighlight{200, 200, 200};
constexpr Colour kGoldMark{225, 185, 95};

class SettingsScreen : public MenuFixture {
  protected:
    // The settings screen faded in and answering input from the next frame; `file` is written as
    // "setting.dat" before start-up when given.
    void openSettings(const std::vector<int32_t>& file = {}) {
        if (!file.empty()) writeInts("setting.dat", file);
        startGame();
        g.scene = SCENE_SETTINGS;
        g.fadeAlpha = 0;
        step(0, 28);
    }

    // Moves to `item` and opens its page, the confirm released afterwards.
    void openPage(int item) {
        chooseItem(item);
        ASSERT_EQ(g.settingsPage, item + 1);
        step(0);
    }

    // The knob or marker drawn at height y in the last frame.
    DrawCall knobAt(int y) const {
        for (const DrawCall& draw : draws(kKnob)) {
            if (draw.y == y) return draw;
        }
        ADD_FAILURE() << "no knob at y " << y;
        return {};
    }

    // The boxes of `colour` drawn in the last frame: the pale highlight of a page's choice, or
    // the gold marks of the mode in force and of the filled grooves.
    std::vector<DrawCall> boxes(Colour colour = kHighlight) const {
        std::vector<DrawCall> result;
        for (const DrawCall& draw : lastFrame().draws) {
            if (draw.op == DrawCall::Op::Box && draw.colour == colour) result.push_back(draw);
        }
        return result;
    }
};

TEST_F(SettingsScreen, VolumePageGivesTheMusicItsKnobsVolumeAtOnce) {
    openSettings();
    chooseItem(1);
    EXPECT_EQ(plays(kConfirmSe), 1);
    EXPECT_EQ(g.settings.bgmVolume, 256) << "the knob stands at the right end";
    EXPECT_EQ(volumesOf("BGM\\"), std::vector<int>(14, 256));
    EXPECT_EQ(volumesOf("SE\\"), std::vector<int>(15, 198)) << "effects keep their volume";
    step(kSpace);
    EXPECT_EQ(knobAt(263).blendParam, 255);
    EXPECT_EQ(knobAt(331).blendParam, 100);
    ASSERT_EQ(boxes().size(), 1u);
    const DrawCall box = boxes()[0];
    EXPECT_EQ(std::vector<int>({box.x, box.y, box.x2, box.y2}),
              std::vector<int>({192, 258, 270, 292}));
    EXPECT_TRUE(box.filled);
    EXPECT_EQ(box.colour, (Colour{200, 200, 200}));
    EXPECT_EQ(box.blendParam, 100);
}

// The picture cannot show values, so the screen marks them: a gold line under the display mode
// in force, and each volume's groove filled in gold from its left end to the knob's middle.
TEST_F(SettingsScreen, MarksTheDisplayModeInForceAndFillsEachGrooveToItsKnob) {
    openSettings({1, 256, 100, 528, 400, 399, 128});
    const std::vector<DrawCall> marks = boxes(kGoldMark);
    ASSERT_EQ(marks.size(), 3u);
    auto corners = [](const DrawCall& box) {
        return std::vector<int>({box.x, box.y, box.x2, box.y2});
    };
    EXPECT_EQ(corners(marks[0]), std::vector<int>({416, 113, 521, 114})) << "windowed";
    EXPECT_EQ(corners(marks[1]), std::vector<int>({284, 273, 540, 277})) << "music, full";
    EXPECT_EQ(corners(marks[2]), std::vector<int>({284, 341, 412, 345})) << "effects, half";
    EXPECT_TRUE(marks[0].filled);

    openPage(0);
    step(kLeft);
    EXPECT_EQ(boxes(kGoldMark)[0].x, 416) << "a mode chosen is not yet the mode in force";
    step(kSpace);
    step(0);
    EXPECT_EQ(boxes(kGoldMark)[0].x, 312);
}

TEST_F(SettingsScreen, KnobMovesOnePixelAFrameBetweenItsEnds) {
    openSettings();
    openPage(1);
    step(kLeft, 255);
    EXPECT_EQ(g.settings.bgmSliderX, 273);
    step(kLeft);
    EXPECT_EQ(g.settings.bgmSliderX, 272);
    EXPECT_EQ(volumesOf("BGM\\"), std::vector<int>(14, 0));
    step(kLeft);
    EXPECT_EQ(g.settings.bgmSliderX, 272);
    EXPECT_EQ(knobAt(263).x, 272);
    step(kRight, 256);
    EXPECT_EQ(g.settings.bgmSliderX, 528);
    EXPECT_EQ(g.settings.bgmVolume, 256);
    step(kRight);
    EXPECT_EQ(g.settings.bgmSliderX, 528);
}

TEST_F(SettingsScreen, EffectsRowIsChosenOnceTheConfirmThatOpenedThePageIsLetGo) {
    openSettings();
    chooseItem(1);
    step(kSpace | kDown, 5);
    EXPECT_EQ(g.volumeRow, 0);
    EXPECT_EQ(plays(kCursorSe), 0);
    step(kDown);
    EXPECT_EQ(g.volumeRow, 0) << "the lock clears at the end of the first frame without confirm";

    step(kDown);
    EXPECT_EQ(g.volumeRow, 1);
    EXPECT_EQ(plays(kCursorSe), 1);
    EXPECT_EQ(volumesOf("SE\\"), std::vector<int>(15, 256));
    step(kDown | kLeft);
    EXPECT_EQ(plays(kCursorSe), 0);
    EXPECT_EQ(g.settings.seSliderX, 527);
    EXPECT_EQ(g.settings.bgmSliderX, 528);
    EXPECT_EQ(knobAt(331).blendParam, 255);
    EXPECT_EQ(knobAt(263).blendParam, 100);
    step(kUp);
    EXPECT_EQ(g.volumeRow, 0);
    EXPECT_EQ(plays(kCursorSe), 1);
}

TEST_F(SettingsScreen, EscLeavesEachPageForTheItemsWithTheCancelSound) {
    openSettings();
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(item);
        step(kSpace);
        ASSERT_EQ(g.settingsPage, item + 1);
        step(0);
        step(kEsc);
        EXPECT_EQ(g.settingsPage, 0);
        EXPECT_EQ(plays(kCancelSe), 1);
        step(0);
        EXPECT_EQ(knobAt(263).blendParam, 100);
        EXPECT_EQ(knobAt(331).blendParam, 100);
        EXPECT_EQ(knobAt(502).blendParam, 100);
        EXPECT_EQ(g.settingsItem, item);
        step(kDown);
        step(0);
    }
}

// Esc at the items leaves as the screen's one way out does: the settings saved, the title.
TEST_F(SettingsScreen, EscAtTheItemsSavesAndReturnsAsTheLastItemDoes) {
    openSettings();
    step(kDown);
    step(0);
    chooseItem(1);  // the speed page
    step(kRight);
    step(0);
    step(kEsc);
    ASSERT_EQ(g.settingsPage, 0);
    step(0);
    EXPECT_FALSE(saved("setting.dat"));
    step(kEsc);
    EXPECT_EQ(g.scene, SCENE_TITLE);
    EXPECT_EQ(plays(kCancelSe), 1);
    EXPECT_EQ(g.settingsPage, 0);
    EXPECT_EQ(g.settingsItem, 0);
    EXPECT_EQ(g.fadeAlpha, 0);
    const std::vector<int32_t> written = readInts("setting.dat");
    ASSERT_EQ(written.size(), 7u);
    EXPECT_EQ(written[2], 75) << "the text speed chosen";
    EXPECT_EQ(written[5], 453);
}

// One press backs out one step: the Esc that left a page, held, stays on the items.
TEST_F(SettingsScreen, AHeldEscLeavesAPageButNotTheScreen) {
    openSettings();
    chooseItem(0);
    step(0);
    step(kEsc, 60);
    EXPECT_EQ(g.settingsPage, 0);
    EXPECT_EQ(g.scene, SCENE_SETTINGS);
    EXPECT_FALSE(saved("setting.dat"));
}

// An Esc held when the screen opens waits to be let go.
TEST_F(SettingsScreen, AnEscHeldFromBeforeDoesNotLeave) {
    startGame();
    hold(kEsc);
    runFrames(1);
    g.scene = SCENE_SETTINGS;
    g.fadeAlpha = 0;
    step(kEsc, 60);
    EXPECT_EQ(g.scene, SCENE_SETTINGS);
    step(0);
    step(kEsc);
    EXPECT_EQ(g.scene, SCENE_TITLE);
}

TEST_F(SettingsScreen, HeldRightRaisesTheTextSpeedAtOnceThenEveryTwentyFirstFrame) {
    openSettings({1, 198, 150, 528, 528, 292, 198});
    ASSERT_EQ(g.speedLevel, 0);
    openPage(2);
    const struct {
        int markerX, waitMs;
    } levels[] = {{292, 150}, {345, 125}, {399, 100}, {453, 75}, {506, 50}};
    std::vector<int> raisedAt;
    for (int frame = 0; frame < 90; ++frame) {
        const int before = g.speedLevel;
        step(kRight);
        if (g.speedLevel != before) raisedAt.push_back(frame);
        EXPECT_EQ(plays(kCursorSe), g.speedLevel != before ? 1 : 0);
        EXPECT_EQ(g.settings.speedMarkerX, levels[g.speedLevel].markerX);
        EXPECT_EQ(g.settings.textWaitMs, levels[g.speedLevel].waitMs);
    }
    EXPECT_EQ(raisedAt, (std::vector<int>{0, 21, 42, 63}));
    EXPECT_EQ(g.speedLevel, 4);
    EXPECT_EQ(knobAt(502).x, 506);
    EXPECT_EQ(knobAt(502).blendParam, 255);
}

TEST_F(SettingsScreen, StartedWithTheFastestWaitOneLeftGivesLevelThree) {
    openSettings({1, 198, 50, 528, 528, 506, 198});
    EXPECT_EQ(g.speedLevel, 4);
    openPage(2);
    step(kLeft);
    EXPECT_EQ(g.speedLevel, 3);
    EXPECT_EQ(g.settings.speedMarkerX, 453);
    EXPECT_EQ(g.settings.textWaitMs, 75);
}

TEST_F(SettingsScreen, SaveAndReturnWritesTheFileOnlyAfterConfirmIsLetGo) {
    openSettings();
    g.settings.bgmVolume = 100;
    chooseItem(3);
    step(kSpace, 9);
    step(0);
    EXPECT_FALSE(saved("setting.dat"));
    EXPECT_EQ(g.scene, SCENE_SETTINGS);
    step(0);
    EXPECT_EQ(readInts("setting.dat"), (std::vector<int32_t>{1, 100, 100, 528, 528, 399, 198}));
    EXPECT_EQ(g.scene, SCENE_TITLE);
    EXPECT_EQ(g.fadeAlpha, 0);
    EXPECT_EQ(g.settingsPage, 0);
    EXPECT_EQ(g.settingsItem, 0);
}

// Leaving puts the cursor back on the first item, so Up held into the next visit finds nothing
// above it.
TEST_F(SettingsScreen, NextVisitStartsOnTheFirstItemWhateverIsHeld) {
    openSettings();
    chooseItem(3);
    step(0, 2);
    ASSERT_EQ(g.scene, SCENE_TITLE);

    g.scene = SCENE_SETTINGS;
    g.fadeAlpha = 0;
    for (int frame = 0; frame < 30; ++frame) {
        step(kUp);
        ASSERT_EQ(draws("title\\tr.bmp").size(), 1u);
        EXPECT_EQ(draws("title\\tr.bmp")[0].x, 310) << frame;
        EXPECT_EQ(draws("title\\tr.bmp")[0].y, 48) << frame;
        EXPECT_EQ(plays(kCursorSe), 0) << frame;
    }
    EXPECT_EQ(g.settingsItem, 0);
    step(kDown);
    EXPECT_EQ(g.settingsItem, 1);
}

TEST_F(SettingsScreen, ConfirmingTheOtherDisplayModeSwitchesItAndReloadsEveryPicture) {
    openSettings();
    step(kSpace);
    step(0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].x, 412) << "windowed is highlighted";

    step(kSpace);
    EXPECT_TRUE(lastFrame().windowModes.empty()) << "windowed is in force already";

    const ImageHandle titleImage = g.titleImage;
    const ImageHandle heroineFrame = g.heroineImages[3];
    const SoundHandle theme = g.bgmHandles[0];
    step(kLeft);
    EXPECT_EQ(plays(kCursorSe), 1);
    EXPECT_EQ(g.settings.windowMode, 0);
    step(kLeft | kSpace);
    EXPECT_EQ(plays(kCursorSe), 0);
    EXPECT_EQ(lastFrame().windowModes, std::vector<int>{0});
    EXPECT_EQ(g.appliedWindowMode, 0);
    EXPECT_NE(g.titleImage, titleImage);
    EXPECT_NE(g.heroineImages[3], heroineFrame);
    EXPECT_EQ(platform.imagePath(g.heroineImages[3]), "chara\\heroine.bmp");
    EXPECT_EQ(platform.imageFrame(g.heroineImages[3]), 3);
    EXPECT_EQ(g.bgmHandles[0], theme);

    step(0);
    EXPECT_EQ(draws("bg\\setting.bmp").size(), 1u) << "the new pictures draw";
    EXPECT_EQ(boxes()[0].x, 308) << "full screen is highlighted";
}

// The display page clears its confirm lock whenever Esc is up, so the confirm that opened the
// page, still held, applies a mode chosen in the next frame.
TEST_F(SettingsScreen, DisplayPageTakesAConfirmHeldFromTheItem) {
    openSettings();
    step(kSpace);
    step(kSpace | kLeft);
    EXPECT_EQ(lastFrame().windowModes, std::vector<int>{0});
}

}  // namespace
}  // namespace orv::test
