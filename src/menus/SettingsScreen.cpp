#include "menus/SettingsScreen.h"

#include "menus/KeyRepeat.h"
#include "menus/LanguageSwitch.h"
#include "menus/MenuFade.h"
#include "menus/MenuSound.h"
#include "save/SaveFiles.h"
#include "state/AssetCatalogue.h"

namespace orv {

namespace {

enum SettingsPage : int32_t {
    PAGE_TOP,
    PAGE_DISPLAY,
    PAGE_VOLUME,
    PAGE_SPEED,
    PAGE_SAVE,
};

struct Point {
    int x, y;
};

struct Box {
    int x1, y1, x2, y2;
};

// Where the cursor stands on each item; item k opens page k + 1.
constexpr int kItems = 4;
constexpr Point kItemCursor[kItems] = {{310, 48}, {345, 214}, {280, 456}, {563, 556}};

constexpr int kFullScreen = 0;
constexpr int kWindowed = 1;
constexpr Box kDisplayChoiceBoxes[2] = {{308, 85, 367, 118}, {412, 85, 525, 118}};

enum VolumeRow : int32_t { ROW_MUSIC, ROW_EFFECTS };
constexpr Box kVolumeRowBoxes[2] = {{192, 258, 270, 292}, {185, 323, 270, 358}};
constexpr int kKnobLeft = 272;  // stands for volume 0
constexpr int kKnobRight = 528;

constexpr int kMusicKnobY = 263;
constexpr int kEffectsKnobY = 331;
constexpr int kSpeedMarkerY = 502;

constexpr int kLanguageSwitchX = 60;
constexpr int kLanguageSwitchY = 574;

constexpr int kDimLevel = 100;
constexpr int kLitLevel = 255;
constexpr Colour kHighlight{200, 200, 200};
// Confirm is ignored on a newly opened page until the button has been let go.
constexpr int kConfirmLock = 20;

void drawHighlight(Platform& platform, const Box& box) {
    platform.setBlend(BLEND_ALPHA, kDimLevel);
    platform.drawBox(box.x1, box.y1, box.x2, box.y2, kHighlight, true);
}

// Marks the picture cannot carry, drawn under the fade with it: a gold line under the display
// mode in force, and the groove of each volume filled up to its knob.
constexpr Colour kGoldMark{225, 185, 95};
constexpr int kMarkInset = 4, kMarkBelow = 4;
constexpr int kKnobHalf = 12, kGrooveHalf = 2;

void drawSettingMarks(const GameState& g, Platform& platform) {
    const int mode = g.appliedWindowMode;
    if (mode == kFullScreen || mode == kWindowed) {
        const Box& choice = kDisplayChoiceBoxes[mode];
        platform.drawBox(choice.x1 + kMarkInset, choice.y2 - kMarkBelow - 1, choice.x2 - kMarkInset,
                         choice.y2 - kMarkBelow, kGoldMark, true);
    }
    for (const auto& [knobX, knobY] :
         {Point{g.settings.bgmSliderX, kMusicKnobY}, Point{g.settings.seSliderX, kEffectsKnobY}}) {
        if (knobX <= kKnobLeft) continue;
        const int y = knobY + kKnobHalf;
        platform.drawBox(kKnobLeft + kKnobHalf, y - kGrooveHalf, knobX + kKnobHalf, y + kGrooveHalf,
                         kGoldMark, true);
    }
}

void placeCursor(GameState& g) {
    g.settingsCursorX = kItemCursor[g.settingsItem].x;
    g.settingsCursorY = kItemCursor[g.settingsItem].y;
}

void drawScreen(const GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, g.fadeAlpha);
    platform.drawImage(0, 0, g.settingsImage, false);
    drawSettingMarks(g, platform);
    platform.drawImage(g.settingsCursorX, g.settingsCursorY, g.menuCursorImage, true);

    const struct {
        int level, x, y;
    } knobs[] = {
        {g.musicKnobAlpha, g.settings.bgmSliderX, kMusicKnobY},
        {g.effectsKnobAlpha, g.settings.seSliderX, kEffectsKnobY},
        {g.speedMarkerAlpha, g.settings.speedMarkerX, kSpeedMarkerY},
    };
    for (const auto& knob : knobs) {
        platform.setBlend(BLEND_ALPHA, knob.level);
        platform.drawImage(knob.x, knob.y, g.knobImage, true);
    }
}

// The item cursor. It moves by item, so it stays on the four items whatever the last visit left.
void runTopLevel(GameState& g, Platform& platform, uint32_t pad) {
    const CursorStep step = stepVerticalCursor(pad, cursorRoom(g.settingsItem, 0, kItems - 1),
                                               g.settingsRepeat, RepeatCount::FromNextFrame);
    if (step.move != 0) {
        g.settingsItem += step.move;
        playEffect(g, platform, SE_CURSOR);
    }
    placeCursor(g);
    if ((pad & BTN_4) == 0) {
        g.settingsLock = 0;
        // Esc leaves the screen the one way it has: save and return.
        if ((pad & BTN_3) != 0) {
            playEffect(g, platform, SE_CANCEL);
            g.settingsPage = PAGE_SAVE;
        }
    } else if (g.settingsLock == 0) {
        playEffect(g, platform, SE_CONFIRM);
        g.settingsPage = g.settingsItem + 1;
        g.settingsLock = kConfirmLock;
    }
}

// Esc goes back from a page to the items. True when it did.
bool leavePageOnEsc(GameState& g, Platform& platform, uint32_t pad) {
    if ((pad & BTN_3) == 0) return false;
    g.settingsPage = PAGE_TOP;
    playEffect(g, platform, SE_CANCEL);
    return true;
}

void chooseDisplayMode(GameState& g, Platform& platform, int mode) {
    if (g.settings.windowMode != mode) playEffect(g, platform, SE_CURSOR);
    g.settings.windowMode = mode;
}

// A change of display mode invalidates every picture, so all of them are loaded again.
void applyDisplayMode(GameState& g, Platform& platform) {
    if (g.settings.windowMode != g.appliedWindowMode) {
        platform.requestWindowMode(g.settings.windowMode);
        platform.releaseImages();
        loadAllImages(g, platform);
    }
    g.appliedWindowMode = g.settings.windowMode;
}

void runDisplayPage(GameState& g, Platform& platform, uint32_t pad) {
    const int mode = g.settings.windowMode;
    if (mode == kFullScreen || mode == kWindowed)
        drawHighlight(platform, kDisplayChoiceBoxes[mode]);
    if ((pad & BTN_LEFT) != 0) {
        chooseDisplayMode(g, platform, kFullScreen);
    } else if ((pad & BTN_RIGHT) != 0) {
        chooseDisplayMode(g, platform, kWindowed);
    }
    leavePageOnEsc(g, platform, pad);
    if (g.settingsLock == 0 && (pad & BTN_4) != 0) applyDisplayMode(g, platform);
    // Unlike the other pages this one unlocks while Esc is up, so the confirm that opened it,
    // still held, applies a mode chosen in the next frame.
    if ((pad & BTN_3) == 0) g.settingsLock = 0;
}

void chooseVolumeRow(GameState& g, Platform& platform, int row) {
    if (g.volumeRow != row) playEffect(g, platform, SE_CURSOR);
    g.volumeRow = row;
}

void runVolumePage(GameState& g, Platform& platform, uint32_t pad) {
    drawHighlight(platform, kVolumeRowBoxes[g.volumeRow]);
    if (g.settingsLock == 0) {
        if ((pad & BTN_UP) != 0) {
            chooseVolumeRow(g, platform, ROW_MUSIC);
        } else if ((pad & BTN_DOWN) != 0) {
            chooseVolumeRow(g, platform, ROW_EFFECTS);
        }
    }

    const bool music = g.volumeRow == ROW_MUSIC;
    int32_t& level = music ? g.musicKnobAlpha : g.effectsKnobAlpha;
    int32_t& otherLevel = music ? g.effectsKnobAlpha : g.musicKnobAlpha;
    int32_t& knob = music ? g.settings.bgmSliderX : g.settings.seSliderX;
    int32_t& volume = music ? g.settings.bgmVolume : g.settings.seVolume;
    level = kLitLevel;
    otherLevel = kDimLevel;
    if ((pad & BTN_LEFT) != 0 && knob > kKnobLeft) {
        --knob;
    } else if ((pad & BTN_RIGHT) != 0 && knob < kKnobRight) {
        ++knob;
    }
    volume = knob - kKnobLeft;
    applyVolumes(g, platform);
    if (leavePageOnEsc(g, platform, pad)) level = kDimLevel;
    if ((pad & BTN_4) == 0) g.settingsLock = 0;
}

void runSpeedPage(GameState& g, Platform& platform, uint32_t pad) {
    g.speedMarkerAlpha = kLitLevel;
    if (g.speedRepeat == 0) {
        int step = 0;
        if ((pad & BTN_LEFT) != 0 && g.speedLevel > 0) {
            step = -1;
        } else if ((pad & BTN_RIGHT) != 0 && g.speedLevel < kTextSpeedLevels - 1) {
            step = 1;
        }
        if (step != 0) {
            g.speedLevel += step;
            g.speedRepeat = kKeyRepeatFrames;
            playEffect(g, platform, SE_CURSOR);
        }
    } else {
        --g.speedRepeat;
    }
    if (leavePageOnEsc(g, platform, pad)) g.speedMarkerAlpha = kDimLevel;
    g.settings.speedMarkerX = kTextSpeeds[g.speedLevel].markerX;
    g.settings.textWaitMs = kTextSpeeds[g.speedLevel].waitMs;
}

// Written once the confirm that chose the item has been let go.
void runSavePage(GameState& g, uint32_t pad) {
    if (g.settingsLock == 0) {
        writeSettings(g);
        g.settingsPage = PAGE_TOP;
        g.settingsItem = 0;
        placeCursor(g);
        g.fadeAlpha = 0;
        g.scene = SCENE_TITLE;
    }
    if ((pad & BTN_4) == 0) g.settingsLock = 0;
}

}  // namespace

void runSettingsScreen(GameState& g, Platform& platform) {
    raiseFade(g.fadeAlpha, kMenuFadeStep);
    drawScreen(g, platform);
    if (g.fadeAlpha < kOpaque) return;

    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    runLanguageSwitch(g, platform, kLanguageSwitchX, kLanguageSwitchY, SwitchKeys::PageKeysOnly);
    if (g.settingsPage == PAGE_TOP) runTopLevel(g, platform, pad);
    switch (g.settingsPage) {
        case PAGE_DISPLAY:
            runDisplayPage(g, platform, pad);
            break;
        case PAGE_VOLUME:
            runVolumePage(g, platform, pad);
            break;
        case PAGE_SPEED:
            runSpeedPage(g, platform, pad);
            break;
        case PAGE_SAVE:
            runSavePage(g, pad);
            break;
        default:
            break;
    }
}

}  // namespace orv
