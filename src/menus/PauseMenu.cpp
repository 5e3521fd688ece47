#include "menus/PauseMenu.h"

#include "menus/KeyRepeat.h"
#include "menus/MenuFade.h"
#include "menus/MenuSound.h"
#include "menus/QuestionBox.h"
#include "save/SaveFiles.h"

namespace orv {

namespace {

enum PauseItem : int32_t { ITEM_RESUME, ITEM_SAVE, ITEM_TO_TITLE, ITEM_QUIT };

// The pictures of the pause screen, as the catalogue holds them.
enum PausePicture : int32_t {
    PICTURE_MENU,
    PICTURE_QUIT_QUESTION,
    PICTURE_TITLE_QUESTION,
    PICTURE_SAVED,
};

constexpr int kCursorX = 270;
constexpr int kItemSpacing = 32;
// The cursor moves down from the first three items (y 240 to 304) and up from the last three.
constexpr int kLowestYMovingDown = 334;
constexpr int kHighestYMovingUp = 270;

constexpr int kSavedNoticeFrames = 200;
// After "no" the question picture stays 9 more frames before the menu picture returns.
constexpr int kAfterNoFrames = 10;
// A confirm still held from choosing an item answers the question only after this many frames.
constexpr int kQuestionLock = 50;

void showPicture(GameState& g, PausePicture picture) {
    g.pauseBackground = g.pauseMenuImages[picture];
}

void answerNo(GameState& g) {
    g.pauseNotice = kAfterNoFrames;
    g.confirmActive = 0;
    g.confirmCursorX = kAnswerYesX;
}

void runQuestion(GameState& g, Platform& platform) {
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    stepAnswerSelector(g.confirmCursorX, pad, g, platform);
    // Esc takes the question back, as "no" does.
    if ((pad & BTN_3) != 0) {
        playEffect(g, platform, SE_CANCEL);
        answerNo(g);
        return;
    }

    const bool confirm = (pad & BTN_4) != 0;
    if (g.confirmLock > 0) {
        --g.confirmLock;
        if (!confirm) g.confirmLock = 0;
        return;
    }
    if (!confirm) return;
    playEffect(g, platform, SE_CONFIRM);
    if (g.confirmCursorX == kAnswerYesX) {
        if (g.confirmQuits == 0) {
            g.scene = SCENE_TITLE;
        } else {
            g.quitRequested = 1;
        }
    } else {
        answerNo(g);
    }
}

void askQuestion(GameState& g, PausePicture picture, int quits) {
    showPicture(g, picture);
    g.confirmActive = 1;
    g.confirmQuits = quits;
    g.confirmLock = kQuestionLock;
}

void chooseItem(GameState& g) {
    switch (g.pauseIndex) {
        case ITEM_RESUME:
            g.scene = SCENE_STORY;
            break;
        case ITEM_SAVE:
            g.confirmQuits = 0;
            writeSaveSlot(g);
            writeUnlockFiles(g);
            showPicture(g, PICTURE_SAVED);
            g.pauseNotice = kSavedNoticeFrames;
            break;
        case ITEM_TO_TITLE:
            askQuestion(g, PICTURE_TITLE_QUESTION, 0);
            // The title, if reached, fades in and resets the run.
            g.fadeAlpha = 0;
            writeUnlockFiles(g);
            break;
        case ITEM_QUIT:
            askQuestion(g, PICTURE_QUIT_QUESTION, 1);
            break;
        default:
            break;
    }
}

void runMenu(GameState& g, Platform& platform) {
    platform.drawImage(kCursorX, g.pauseCursorY, g.menuCursorImage, true);
    const CursorStep step =
        stepVerticalCursor(platform.readPad(INPUT_KEY_PAD1),
                           cursorRoom(g.pauseCursorY, kHighestYMovingUp, kLowestYMovingDown),
                           g.pauseRepeat, RepeatCount::FromSameFrame);
    if (step.move != 0) {
        g.pauseCursorY += kItemSpacing * step.move;
        g.pauseIndex += step.move;
        playEffect(g, platform, SE_CURSOR);
    }
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    if ((pad & BTN_4) != 0) {
        playEffect(g, platform, SE_CONFIRM);
        chooseItem(g);
    } else if ((pad & BTN_3) != 0) {
        // Esc goes back to the story, as resume does.
        playEffect(g, platform, SE_CANCEL);
        g.scene = SCENE_STORY;
    }
}

}  // namespace

void runPauseMenu(GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, g.pauseFade);
    if (g.pauseFade == 0) showPicture(g, PICTURE_MENU);
    platform.drawImage(0, 0, g.pauseBackground, false);
    raiseFade(g.pauseFade, kMenuFadeStep);

    if (g.pauseNotice > 0) {
        --g.pauseNotice;
        if (g.pauseNotice == 1) showPicture(g, PICTURE_MENU);
    }
    if (g.confirmActive == 1) runQuestion(g, platform);
    if (g.pauseFade >= kOpaque && g.pauseNotice == 0 && g.confirmActive == 0) {
        runMenu(g, platform);
    }
}

}  // namespace orv
