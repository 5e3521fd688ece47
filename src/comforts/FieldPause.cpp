/*
 * Runs the pause menu over a stage, one frame per call. openFieldPause resets the state, holds the
 * music and draws the menu; after that runFieldPause reads the keys each frame, handing over to
 * runQuestion while `asking` is set. Every way out goes through close, which clears the state and
 * lets the music go on, and is reported by a result of true. The caller asks fieldPauseAllowed for
 * itself, since opening does not check it.
 */
#include "comforts/FieldPause.h"

#include "field/Player.h"
#include "menus/GameOver.h"
#include "menus/KeyRepeat.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "menus/QuestionBox.h"
#include "platform/Screen.h"

namespace orv {

namespace {

constexpr int kDimAlpha = 150;
// The choices stand at y 260 and 300. The cursor's y is worked out from the same two values, so it
// stays level with them.
constexpr int kItemX = 250, kFirstItemY = 260, kItemSpacing = 40, kCursorX = 215;

const PlacedText& heading() {
    static const PlacedText text = placeText(215, 180, "一時停止");
    return text;
}

// A practice is left for its menu, not for the title.
const PlacedText& itemLabel(int item, bool practising) {
    // Entries 1 and 2 share a place, being two wordings of the same choice: item 1 reads entry 2
    // in a practice and entry 1 otherwise, while item 0 is the same in both.
    static const PlacedText items[] = {
        placeText(kItemX, kFirstItemY, "再開"),
        placeText(kItemX, kFirstItemY + kItemSpacing, "タイトルへ戻る"),
        placeText(kItemX, kFirstItemY + kItemSpacing, "練習メニューへ戻る")};
    return items[item == 1 && practising ? 2 : item];
}

void holdMusic(const GameState& g, Platform& platform, bool held) {
    for (SoundHandle track : g.bgmHandles) platform.pauseSound(track, held);
}

// The field dimmed, the heading, the two choices and, unless a question covers it, the menu
// cursor by the chosen one.
void drawMenu(const FieldPause& pause, const GameState& g, Platform& platform) {
    // Only the black box is drawn at 150; the blend goes back to 255 before the texts and the
    // cursor, which would otherwise be drawn at the box's strength.
    platform.setBlend(BLEND_ALPHA, kDimAlpha);
    platform.drawBox(0, 0, kScreenWidth, kScreenHeight, Colour{0, 0, 0}, true);
    platform.setBlend(BLEND_ALPHA, 255);
    const auto language = static_cast<Language>(g.language);
    setMenuFont(platform, 32, language);
    drawPlacedText(platform, heading(), kMenuWhite, language);
    setMenuFont(platform, 24, language);
    for (int item = 0; item < 2; ++item) {
        drawPlacedText(platform, itemLabel(item, g.practiceStage != 0), kMenuWhite, language);
    }
    if (!pause.asking) {
        platform.drawImage(kCursorX, kFirstItemY + kItemSpacing * pause.item, g.menuCursorImage,
                           true);
    }
}

// Clears `asking`, the cursor and the key repeat along with `open`, so nothing carries over to the
// next pause.
void close(FieldPause& pause, const GameState& g, Platform& platform) {
    pause = FieldPause{};
    holdMusic(g, platform, false);
}

// The question: left and right choose, confirm answers, Esc takes it back.
bool runQuestion(FieldPause& pause, GameState& g, Platform& platform, const ComfortInput& input) {
    // The picture branch below does not go through drawMenu, so the blend is set here for it.
    platform.setBlend(BLEND_ALPHA, 255);
    if (g.practiceStage != 0) {
        // The question picture asks about the title; a practice asks about its own menu.
        static const PlacedText practiceQuestion = placeQuestion("練習メニューに戻りますか？");
        drawMenu(pause, g, platform);
        drawQuestionPanel(platform, practiceQuestion, static_cast<Language>(g.language));
    } else {
        platform.drawImage(0, 0, g.pauseMenuImages[2], false);
    }
    stepAnswerSelector(pause.answerX, input.pad, g, platform);
    if (input.justPressed(BTN_4)) {
        playEffect(g, platform, SE_CONFIRM);
        if (pause.answerX == kAnswerYesX) {
            // The music is released while `g` is as the pause held it, before leaveStageForTitle
            // is given it to change.
            close(pause, g, platform);
            leaveStageForTitle(g);
            return true;
        }
        // Any answer but yes falls back to the menu, which stays open with item 1 still chosen.
        pause.asking = false;
    } else if (pauseKeyPressed(input)) {
        playEffect(g, platform, SE_CANCEL);
        pause.asking = false;
    }
    return false;
}

}  // namespace

// Zero hearts still allow the pause and only a negative count bars it. The bomb's timer bars it
// once past kBombCutInEnd, not at that value.
bool fieldPauseAllowed(const GameState& g) {
    const bool fighting = g.playMode == PLAY_FIELD || g.playMode == PLAY_BOSS;
    return g.scene == SCENE_STAGE && fighting && g.gameOverActive == 0 && g.hearts >= 0 &&
           g.bombTimer <= kBombCutInEnd;
}

void openFieldPause(FieldPause& pause, const GameState& g, Platform& platform) {
    pause = FieldPause{.open = true};
    holdMusic(g, platform, true);
    drawMenu(pause, g, platform);
}

bool runFieldPause(FieldPause& pause, GameState& g, Platform& platform, const ComfortInput& input) {
    if (pause.asking) return runQuestion(pause, g, platform, input);
    drawMenu(pause, g, platform);
    // Tested before the cursor and confirm, so the pause key wins over both when they come in one
    // frame.
    if (pauseKeyPressed(input)) {
        close(pause, g, platform);
        return true;
    }
    const CursorStep step = stepVerticalCursor(input.pad, cursorRoom(pause.item, 0, 1),
                                               pause.repeat, RepeatCount::FromNextFrame);
    if (step.move != 0) {
        pause.item += step.move;
        playEffect(g, platform, SE_CURSOR);
    }
    // The cursor has moved by now, so a confirm in the same frame acts on the item just reached,
    // though the menu drawn above still shows the one before.
    if (input.justPressed(BTN_4)) {
        playEffect(g, platform, SE_CONFIRM);
        if (pause.item == 0) {
            close(pause, g, platform);
            return true;
        }
        // The question is drawn from the next frame on, with yes chosen at first: a second confirm
        // leaves the stage.
        pause.asking = true;
        pause.answerX = kAnswerYesX;
    }
    return false;
}

}  // namespace orv
