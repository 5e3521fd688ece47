#include "comforts/Comforts.h"

#include "state/AssetCatalogue.h"

namespace orv {

namespace {

// The auto-advance mark sits in the message window's top right corner.
constexpr int kAutoMarkX = 703, kAutoMarkY = 398;
constexpr const char* kAutoMarkPath = "chara\\auto.bmp";

// The mouse's buttons and wheel are events: each frame that has one is a press of its own.
constexpr KeySet kMouseEvents =
    keyBit(KEY_CLICK) | keyBit(KEY_RCLICK) | keyBit(KEY_WHEELUP) | keyBit(KEY_WHEELDOWN);

// Esc and the pad's third button, with which the menus back out.
constexpr KeySet kCancelKeys = keyBit(KEY_ESC) | keyBit(padKey(3));

// Where Esc backs out, one press backs out one step: an Esc still held from the step or the
// screen before waits to be let go, so that it neither backs out twice nor, resuming the story,
// opens the pause again.
KeySet heldOverCancel(const GameState& g, const Comforts& comforts, const ComfortInput& input) {
    const KeySet held = input.held & kCancelKeys;
    if (g.scene == SCENE_PAUSE || g.scene == SCENE_SETTINGS) return held & ~input.pressed;
    if (g.scene == SCENE_STORY && comforts.lastFrame.scene == SCENE_PAUSE) return held;
    return 0;
}

ComfortInput readInput(const Comforts& comforts, Platform& platform) {
    ComfortInput input;
    input.held = platform.heldKeys();
    input.pressed = input.held & (~comforts.previousKeys | kMouseEvents);
    input.pad = platform.readPad(INPUT_KEY_PAD1);
    input.padPressed = input.pad & ~comforts.previousPad;
    return input;
}

void remember(Comforts& comforts, const ComfortInput& input) {
    comforts.previousKeys = input.held;
    comforts.previousPad = input.pad;
}

// The game's pictures are loaded again after a change of display mode or of language, which
// drops the mark too.
ImageHandle autoMark(Comforts& comforts, const GameState& g, Platform& platform) {
    if (comforts.autoMark == 0 || comforts.autoMarkLoadedWith != g.messageImage) {
        platform.setTransparentColour(0, 0, 255);
        comforts.autoMark = platform.loadImage(
            letteredPath(kAutoMarkPath, static_cast<Language>(g.language)).c_str());
        comforts.autoMarkLoadedWith = g.messageImage;
    }
    return comforts.autoMark;
}

// The still scene under an open pause or history; what is drawn over it is put back afterwards.
void drawStillFrame(const Comforts& comforts, Platform& platform) {
    comforts.stillFrame.drawn.replay(platform);
}

bool tryOpening(GameState& g, Comforts& comforts, Platform& platform, const ComfortInput& input) {
    if (comforts.lastFrame.scene != g.scene) return false;
    const bool pauseWanted = pauseKeyPressed(input) && fieldPauseAllowed(g);
    const bool wheelUp = input.justPressed(KEY_WHEELUP);
    const bool historyWanted = comforts.history.count() > 0 && readingText(g) &&
                               (wheelUp || (g.scene == SCENE_STORY && input.justPressed(BTN_UP)));
    if (!pauseWanted && !historyWanted) return false;

    comforts.stillFrame = comforts.lastFrame;
    drawStillFrame(comforts, platform);
    restartAutoAdvance(comforts.autoAdvance);
    if (pauseWanted) {
        openFieldPause(comforts.pause, g, platform);
    } else {
        openHistory(comforts.historyPanel, comforts.history, platform);
    }
    return true;
}

bool runOpenOverlay(GameState& g, Comforts& comforts, Platform& platform,
                    const ComfortInput& input) {
    if (!comforts.pause.open && !comforts.historyPanel.open) return false;
    drawStillFrame(comforts, platform);
    const bool closed = comforts.pause.open
                            ? runFieldPause(comforts.pause, g, platform, input)
                            : runHistory(comforts.historyPanel, comforts.history, platform, input);
    // Whatever is held now, the key that closed it among them, acts only once let go.
    if (closed) comforts.keptUntilLetGo = input.held;
    return true;
}

}  // namespace

bool comfortsHoldFrame(GameState& g, Comforts& comforts, Platform& platform) {
    const ComfortInput input = readInput(comforts, platform);
    remember(comforts, input);
    const bool held =
        runOpenOverlay(g, comforts, platform, input) || tryOpening(g, comforts, platform, input);
    if (held) {
        comforts.lastFrame.drawn.state().apply(platform);
        return true;
    }
    comforts.keptUntilLetGo =
        (comforts.keptUntilLetGo & input.held) | heldOverCancel(g, comforts, input);
    platform.hideKeys(comforts.keptUntilLetGo);
    prepareAutoAdvance(comforts.autoAdvance, g, platform, input);
    return false;
}

void finishComfortFrame(GameState& g, Comforts& comforts, Platform& platform) {
    if (comforts.lastFrame.scene == g.scene && readingText(g)) {
        comforts.history.notice(g, g.scene == SCENE_STORY, comforts.lastFrame);
    }
    followAutoAdvance(comforts.autoAdvance, g);
    const bool markShown = comforts.autoAdvance.on && readingText(g);
    if (markShown) {
        platform.setBlend(BLEND_ALPHA, 255);
        platform.drawImage(kAutoMarkX, kAutoMarkY, autoMark(comforts, g, platform), true);
    }
    const bool hintShown = showWaitingHint(comforts.hint, g, platform, comforts.previousKeys);
    if (markShown || hintShown) comforts.lastFrame.drawn.state().apply(platform);
}

}  // namespace orv
