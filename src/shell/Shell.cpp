/*
 * Starts the game and runs its frame loop one iteration at a time. startUp reads the settings,
 * sets up the platform, requests the images and sounds and leaves the title as the first scene.
 * runFrame then shows the loading line until no load is pending; after that it dispatches the
 * current scene, unless the comforts hold the frame, and has its drawing recorded into
 * comforts.lastFrame. finishLoading does the waiting alone, for a caller that wants no scene to
 * run meanwhile.
 */
#include "shell/Shell.h"

#include <cstdio>

#include "field/Player.h"
#include "platform/Cp932.h"
#include "platform/Screen.h"
#include "save/SaveFiles.h"
#include "shell/SceneSwitch.h"
#include "shell/StartingPoint.h"
#include "state/AssetCatalogue.h"
#include "state/InterfaceText.h"
#include "state/TextFace.h"

namespace orv {

namespace {

constexpr Colour kWhite{255, 255, 255};

// The loading line's format, in the game's text encoding.
const std::string& loadingLineFormat(Language language) {
    // Static, so each conversion is done once and the returned reference stays valid for later
    // frames.
    static const std::string japanese = utf8ToCp932("読込み中...%d％");
    static const std::string english =
        utf8ToCp932(interfaceText(LANGUAGE_ENGLISH, "読込み中...%d％"));
    return language == LANGUAGE_ENGLISH ? english : japanese;
}

void drawLoadingLine(Platform& platform, int pending, Language language) {
    char line[64];
    // Multiplied before dividing, as the integer quotient alone would be 0 until the end. With a
    // quarter of the requests pending this gives 75.
    const int percent = (kStartUpLoadRequests - pending) * 100 / kStartUpLoadRequests;
    std::snprintf(line, sizeof line, loadingLineFormat(language).c_str(), percent);
    platform.drawText(600, 550, line, kWhite);
}

void readSettingsAndRequestMode(GameState& g, Platform& platform) {
    if (readSettings(g)) {
        if (g.settings.windowMode == 0 || g.settings.windowMode == 1) {
            platform.requestWindowMode(g.settings.windowMode);
        }
        g.appliedWindowMode = g.settings.windowMode;
    } else {
        applyDefaultSettings(g);
        g.appliedWindowMode = 1;
        platform.requestWindowMode(1);
    }
    // The story waits this long on every frame, so a damaged file must not choose any other wait
    // than the text speeds offer.
    g.speedLevel = speedLevelFor(g.settings.textWaitMs);
    g.settings.textWaitMs = kTextSpeeds[g.speedLevel].waitMs;
}

void setStartValues(GameState& g) {
    g.hearts = 3;
    g.talismans = 3;
    g.playerX = kPlayerStartX;
    g.playerY = kPlayerStartY;
    g.playMode = PLAY_DIALOGUE;
    g.bossActive = 0;
    g.bossIndex = 0;
    g.bossHp = 1040;
    g.bossScale = Scale::fromUnits(1);
    g.storyChapter = 0;
    g.chapter = 0;
    g.scene = SCENE_TITLE;
}

}  // namespace

int startUp(GameState& g, Platform& platform) {
    platform.setWindowTitle("Orvenna");
    readSettingsAndRequestMode(g, platform);
    readUnlockRecords(g);
    platform.setGraphicsMode(kScreenWidth, kScreenHeight, 32, 60);
    platform.setWindowIcon(101);
    // The window mode has been requested by now, and on failure no asset has been asked for yet.
    if (platform.initialise() == -1) return -1;

    platform.setAsyncLoading(true);
    loadAllImages(g, platform);
    loadAllSounds(g, platform);
    platform.setAsyncLoading(false);
    applyVolumes(g, platform);

    setStartValues(g);
    platform.assignKey(BTN_4, SCAN_SPACE);
    platform.assignKey(BTN_3, SCAN_ESC);
    platform.assignKey(BTN_6, SCAN_LCTRL);
    platform.setFontSize(20);
    platform.setFontFace(textFace(static_cast<Language>(g.language)));
    return 0;
}

FrameResult runFrame(GameState& g, Comforts& comforts, Platform& platform,
                     const FrameOutput& output) {
    if (platform.pumpMessages() || g.quitRequested != 0) return FrameResult::Ended;
    if (output.shown) platform.clearScreen();
    FrameResult result = FrameResult::Played;
    if (const int pending = platform.pendingLoads(); pending >= 1) {
        drawLoadingLine(platform, pending, static_cast<Language>(g.language));
        result = FrameResult::Loading;
    } else if (!comfortsHoldFrame(g, comforts, platform)) {
        // Noted before the dispatch, since the scene may change g.scene while it runs.
        comforts.lastFrame.scene = g.scene;
        comforts.lastFrame.drawn.restart();
        {
            // The inner block ends the route and then the recorder before the practice request and
            // the overlay are handled.
            SceneDrawing recorded(platform.drawing(), comforts.lastFrame.drawn, output.shown);
            const DrawingRoute route(platform, recorded);
            dispatchScene(g, platform);
        }
        if (g.practiceRequest != 0) startRequestedPractice(g, platform);
        // Loading iterations and frames held by the comforts are not counted, though a held frame
        // also returns Played.
        ++g.frameCounter;
        finishComfortFrame(g, comforts, platform);
    }
    if (output.shown) {
        if (output.overlay) output.overlay(platform);
        platform.present();
    }
    return result;
}

bool finishLoading(Platform& platform, Language language) {
    while (const int pending = platform.pendingLoads()) {
        // Messages are pumped in each round, so closing the window ends the wait.
        if (platform.pumpMessages()) return false;
        platform.clearScreen();
        drawLoadingLine(platform, pending, language);
        platform.present();
    }
    return true;
}

}  // namespace orv
