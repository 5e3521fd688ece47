#include "runner/RetryPrompt.h"

#include "platform/Screen.h"
#include "runner/RunnerCourse.h"
#include "runner/RunnerLayout.h"
#include "runner/RunnerTexts.h"
#include "save/SaveFiles.h"
#include "state/Music.h"
#include "story/NewGame.h"

namespace orv {

namespace {

enum RetryChoice : int32_t { CHOICE_RETRY = 0, CHOICE_GIVE_UP = 1 };

constexpr int kPromptFontSize = 15;
constexpr int kHighlightAlpha = 100;

struct Box {
    int x1, y1, x2, y2;
};

constexpr Box kPromptBar{0, 160, kScreenWidth, 230};
// The highlight over each answer, by choice.
constexpr Box kAnswerHighlights[] = {
    {333, 198, 397, 218},  // "Oh Yes!"
    {427, 198, 485, 218},  // "Oh No!"
};
constexpr int kEnglishNoX = 429;

void fillBox(Platform& platform, const Box& box, Colour colour) {
    platform.drawBox(box.x1, box.y1, box.x2, box.y2, colour, true);
}

void chooseAnswer(GameState& g, uint32_t pad) {
    const bool left = pad & BTN_LEFT;
    const bool right = pad & BTN_RIGHT;
    if (left && right) return;
    if (left) g.runnerChoice = CHOICE_RETRY;
    if (right) g.runnerChoice = CHOICE_GIVE_UP;
}

// Back to frame 0 of the course. Where she stands in the air, how she moves and the sky stay as
// they were; the theme starts again on the run's first frame.
void retry(GameState& g) {
    g.frameCounter = 0;
    g.runnerVisible = 1;
    clearObstacles(g);
    g.runnerX = kRunnerStartX;
    g.runnerFailed = 0;
    g.runnerChoice = CHOICE_RETRY;
}

// The theme heard in the run stays unlocked in the music room.
void giveUp(GameState& g) {
    clearObstacles(g);
    g.runnerX = kRunnerStartX;
    g.settingsPage = 0;
    g.settingsItem = 0;
    resetForNewGame(g);
    writeMusicFlags(g);
    g.fadeAlpha = 0;
    g.scene = SCENE_TITLE;
    g.runnerChoice = CHOICE_RETRY;
    g.runnerUnderway = 0;
}

}  // namespace

void runRetryPrompt(GameState& g, Platform& platform) {
    fillBox(platform, kPromptBar, kRunnerBarColour);
    const auto language = static_cast<Language>(g.language);
    platform.setFontSize(kPromptFontSize);
    platform.drawText(335, 170, retryQuestion(language), kRunnerTextColour);
    if (language == LANGUAGE_ENGLISH) {
        // The face's narrow spaces cannot push "Oh No!" over to its lit box: each goes in its own.
        platform.drawText(335, 200, "Oh Yes!", kRunnerTextColour);
        platform.drawText(kEnglishNoX, 200, "Oh No!", kRunnerTextColour);
    } else {
        platform.drawText(335, 200, retryAnswers(language), kRunnerTextColour);
    }
    stopAllMusic(g, platform);

    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    chooseAnswer(g, pad);
    platform.setBlend(BLEND_ALPHA, kHighlightAlpha);
    fillBox(platform, kAnswerHighlights[g.runnerChoice], kRunnerLightColour);

    // Read as held: a confirm still held from the run acts at once.
    if (pad & BTN_4) {
        platform.playSound(g.seHandles[SE_CURSOR], PlayType::Once);
        if (g.runnerChoice == CHOICE_GIVE_UP) {
            giveUp(g);
        } else {
            retry(g);
        }
    }
}

}  // namespace orv
