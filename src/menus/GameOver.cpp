#include "menus/GameOver.h"

#include "menus/KeyRepeat.h"
#include "save/SaveFiles.h"
#include "stage/StageFrame.h"
#include "state/Music.h"
#include "story/NewGame.h"
#include "story/TextPosition.h"

namespace orv {

namespace {

enum GameOverChoice : int32_t { CHOICE_CONTINUE = 0, CHOICE_SAVE_AND_QUIT = 1, CHOICE_QUIT = 2 };

constexpr int kPictureAlpha = 200;
constexpr Colour kFrameColour{200, 200, 200};

struct Box {
    int x1, y1, x2, y2;
};

// The frame drawn around each choice of the picture, corner to corner.
constexpr Box kChoiceFrames[] = {
    {330, 360, 495, 395},  // continue
    {265, 425, 565, 460},  // save and return to the title
    {317, 490, 505, 525},  // return to the title
};

void moveChoice(GameState& g, uint32_t pad) {
    if ((pad & BTN_UP) && g.gameOverIndex > CHOICE_CONTINUE) {
        if (heldKeyActs(g.gameOverRepeat)) --g.gameOverIndex;
    } else if ((pad & BTN_DOWN) && g.gameOverIndex < CHOICE_QUIT) {
        if (heldKeyActs(g.gameOverRepeat)) ++g.gameOverIndex;
    } else {
        g.gameOverRepeat = 0;
    }
}

// The unlocks gained in the lost run are kept on disk before the run is reset.
void returnToTitle(GameState& g) {
    writeUnlockFiles(g);
    g.settingsPage = 0;
    g.settingsItem = 0;
    resetForNewGame(g);
    g.fadeAlpha = 0;
    g.scene = SCENE_TITLE;
}

void actOnChoice(GameState& g) {
    switch (g.gameOverIndex) {
        case CHOICE_CONTINUE:
            rewindStage(g);
            break;  // the scene stays the stage, which opens with its dialogue next frame
        case CHOICE_SAVE_AND_QUIT:
            rewindStage(g);
            writeSaveSlot(g);  // records the stage scene and the stage's first step
            returnToTitle(g);
            break;
        case CHOICE_QUIT:
            leaveStageForTitle(g);
            break;
    }
}

}  // namespace

void leaveStageForTitle(GameState& g) {
    if (g.practiceStage != 0) {
        endPractice(g);
        return;
    }
    rewindStage(g);
    returnToTitle(g);
}

void runGameOverScreen(GameState& g, Platform& platform) {
    stopAllMusic(g, platform);
    // A practice ends at its game over; its menu offers the next attempt.
    if (g.practiceStage != 0) {
        endPractice(g);
        return;
    }
    g.gameOverActive = 1;

    // The blend stays in force for whatever the stage draws after this screen.
    platform.setBlend(BLEND_ALPHA, kPictureAlpha);
    platform.drawImage(0, 0, g.gameOverImage, false);
    const Box& frame = kChoiceFrames[g.gameOverIndex];
    platform.drawBox(frame.x1, frame.y1, frame.x2, frame.y2, kFrameColour, false);

    // Read as held: a confirm still held when the screen appears acts at once.
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    moveChoice(g, pad);
    if (pad & BTN_4) actOnChoice(g);
}

}  // namespace orv
