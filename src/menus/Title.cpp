#include "menus/Title.h"

#include "menus/KeyRepeat.h"
#include "menus/LanguageSwitch.h"
#include "menus/MenuFade.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "menus/PracticeMenu.h"
#include "save/SaveFiles.h"
#include "stage/StageFrame.h"
#include "state/Music.h"
#include "story/ControlLetters.h"
#include "story/NewGame.h"
#include "story/TextPosition.h"

namespace orv {

namespace {

enum TitlePhase : int32_t { PHASE_LOGO = 0, PHASE_WARNING = 1, PHASE_MENU = 2 };

enum TitleItem : int32_t {
    ITEM_NEW_GAME,
    ITEM_LOAD,
    ITEM_SETTINGS,
    ITEM_EXTRAS,
    ITEM_EXIT,
};

constexpr Colour kWhite{255, 255, 255};
constexpr int kCursorX = 395;
constexpr int kFirstItemY = 38;
constexpr int kItemSpacing = 32;
constexpr int kLastItemY = kFirstItemY + kItemSpacing * ITEM_EXIT;
constexpr int kLanguageSwitchX = 590;
constexpr int kLanguageSwitchY = 566;

// The title music starts once while the picture fades in: the level runs 0, 9, ..., 243, 252.
constexpr int kMusicStartLow = 240;
constexpr int kMusicStartHigh = 250;

constexpr int kWarningFontSize = 20;
constexpr int kNoSaveFontSize = 15;
constexpr int kNoSaveFrames = 30;
// The story window stays hidden this long after a load, as after a still.
constexpr int kLoadWaitFrames = 35;
// The screens opened from the title ignore a confirm held over from it for this many frames.
constexpr int kScreenLock = 20;

const PlacedText kWarningLines[] = {
    placeCentred(170, 240, kWarningFontSize, "この作品には出血・暴力などの表現が含まれます。"),
    placeCentred(100, 270, kWarningFontSize,
                 "この様な表現に不快感を感じる方は絶対にプレイしないで下さい。"),
    placeCentred(230, 330, kWarningFontSize, "また、この物語はフィクションです。"),
};

const PlacedText kNoSaveText = placeText(0, 0, "保存データが存在しません。");

// The practice menu and the replay list are opened by keys the title menu reads for nothing
// else: S or the pad's back button, A or the pad's button 2.
constexpr int kScreenHintSize = 16;
constexpr int kPracticePadButton = 7;
constexpr int kReplaysPadButton = 2;
const PlacedText kPracticeHint = placeText(12, 570, "S：練習");
const PlacedText kReplaysHint = placeText(110, 570, "A：リプレイ");

bool screenAsked(Platform& platform, int scanCode, int padButton) {
    return platform.keyDown(scanCode) ||
           (platform.readPad(INPUT_PAD1) & padButtonBit(padButton)) != 0;
}

void drawScreenHints(GameState& g, Platform& platform) {
    const auto language = static_cast<Language>(g.language);
    setMenuFont(platform, kScreenHintSize, language);
    drawPlacedText(platform, kPracticeHint, kWhite, language);
    drawPlacedText(platform, kReplaysHint, kWhite, language);
}

void openReplayList(GameState& g) {
    g.replayRow = 0;
    g.replayTop = 0;
    g.replayRepeat = 0;
    g.replayLock = kReplayListOpening;
    g.scene = SCENE_REPLAYS;
}

bool confirmHeld(Platform& platform) {
    return (platform.readPad(INPUT_KEY_PAD1) & BTN_4) != 0;
}

// The logo and the warning wait until they are fully faded in; then a held confirm passes on to
// the next phase.
void passWhenFadedIn(GameState& g, Platform& platform, TitlePhase next) {
    raiseFade(g.fadeAlpha, kSlowFadeStep);
    if (g.fadeAlpha < kOpaque || !confirmHeld(platform)) return;
    playEffect(g, platform, SE_CONFIRM);
    g.fadeAlpha = 0;
    g.titlePhase = next;
}

void runLogo(GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, g.fadeAlpha);
    platform.drawImage(0, 0, g.logoImage, false);
    passWhenFadedIn(g, platform, PHASE_WARNING);
}

void runWarning(GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, g.fadeAlpha);
    const auto language = static_cast<Language>(g.language);
    setMenuFont(platform, kWarningFontSize, language);
    for (const PlacedText& line : kWarningLines) drawPlacedText(platform, line, kWhite, language);
    passWhenFadedIn(g, platform, PHASE_MENU);
}

void moveCursor(GameState& g, Platform& platform) {
    const CursorStep step = stepVerticalCursor(platform.readPad(INPUT_KEY_PAD1),
                                               cursorRoom(g.titleCursorY, kFirstItemY, kLastItemY),
                                               g.menuRepeat, RepeatCount::FromNextFrame);
    if (step.steering) g.noSaveTimer = 0;
    if (step.move == 0) return;
    g.titleCursorY += kItemSpacing * step.move;
    g.titleMenuIndex += step.move;
    playEffect(g, platform, SE_CURSOR);
}

void drawNoSaveMessage(GameState& g, Platform& platform) {
    if (g.noSaveTimer <= 0) return;
    const auto language = static_cast<Language>(g.language);
    setMenuFont(platform, kNoSaveFontSize, language);
    drawPlacedText(platform, kNoSaveText, kWhite, language);
    --g.noSaveTimer;
}

// Puts the run where the save slot says. A slot that is missing, damaged or names no place in
// the run shows the no-save message instead. The stage step is taken back to the first step of
// its stage: the game only saves there, and entering a later step directly would start a boss
// phase with no boss.
void loadSavedGame(GameState& g, Platform& platform) {
    if (!readSaveSlot(g)) {
        g.noSaveTimer = kNoSaveFrames;
        return;
    }
    const SaveSlot& slot = g.saveSlot;
    g.storyRow = slot.storyRow;
    g.stillStep = slot.stillStep;
    g.musicId = slot.musicId;
    g.chapter = slot.chapter / kStepsPerStage * kStepsPerStage;
    g.storyChapter = slot.storyChapter;
    g.waitFrames = kLoadWaitFrames;
    if (slot.scene == SCENE_STAGE) {
        // A game-over save reopens its stage at the opening dialogue, as a continue does.
        restartStage(g);
        resetTextPosition(g);
        g.scene = SCENE_STAGE;
    } else {
        g.scene = SCENE_STORY;
    }
    resumeStoryMusic(g, platform);
}

void leaveMenu(GameState& g) {
    g.titleMenuIndex = ITEM_NEW_GAME;
    g.titleCursorY = kFirstItemY;
}

void chooseItem(GameState& g, Platform& platform) {
    switch (g.titleMenuIndex) {
        case ITEM_NEW_GAME:
            g.scene = SCENE_STORY;
            g.chapter = 0;
            break;
        case ITEM_LOAD:
            loadSavedGame(g, platform);
            break;
        case ITEM_SETTINGS:
            g.settingsLock = kScreenLock;
            leaveMenu(g);
            g.fadeAlpha = 0;
            g.scene = SCENE_SETTINGS;
            break;
        case ITEM_EXTRAS:
            leaveMenu(g);
            stopAllMusic(g, platform);
            g.extrasLock = kScreenLock;
            g.scene = SCENE_EXTRAS;
            break;
        case ITEM_EXIT:
            g.quitRequested = 1;
            break;
        default:
            break;
    }
}

void runTitleMenu(GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, g.fadeAlpha);
    platform.drawImage(0, 0, g.titleImage, false);
    platform.drawImage(kCursorX, g.titleCursorY, g.menuCursorImage, true);
    if (g.fadeAlpha == 0) {
        stopAllMusic(g, platform);
        resetForNewGame(g);
    }
    if (g.fadeAlpha >= kMusicStartLow && g.fadeAlpha <= kMusicStartHigh) {
        platform.playSound(g.bgmHandles[BGM_THEME_PIANO], PlayType::Loop);
    }
    if (raiseFade(g.fadeAlpha, kMenuFadeStep)) return;

    moveCursor(g, platform);
    drawNoSaveMessage(g, platform);
    drawScreenHints(g, platform);
    runLanguageSwitch(g, platform, kLanguageSwitchX, kLanguageSwitchY, SwitchKeys::Arrows);
    if (screenAsked(platform, SCAN_S, kPracticePadButton) && !confirmHeld(platform)) {
        playEffect(g, platform, SE_CONFIRM);
        leaveMenu(g);
        openPracticeMenu(g);
        return;
    }
    if (screenAsked(platform, SCAN_A, kReplaysPadButton) && !confirmHeld(platform)) {
        playEffect(g, platform, SE_CONFIRM);
        leaveMenu(g);
        openReplayList(g);
        return;
    }
    if (!confirmHeld(platform)) return;
    if (g.noSaveTimer == 0) playEffect(g, platform, SE_CONFIRM);
    chooseItem(g, platform);
}

}  // namespace

void runTitleScene(GameState& g, Platform& platform) {
    if (g.titlePhase == PHASE_LOGO) runLogo(g, platform);
    if (g.titlePhase == PHASE_WARNING) {
        runWarning(g, platform);
        return;
    }
    if (g.titlePhase == PHASE_MENU) runTitleMenu(g, platform);
}

}  // namespace orv
