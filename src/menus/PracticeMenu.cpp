/*
 * Lists the stages and then their bosses for practice, with the best score of each one reached,
 * and turns a confirmed line into a request in the game state. openPracticeMenu must run first: it
 * resets the cursor and marks the screen as opening. Each frame then moves the cursor, draws, and
 * last looks at confirm and Esc. practiceLock carries the opening mark at first and afterwards
 * keeps a held key from acting twice.
 */
#include "menus/PracticeMenu.h"

#include <cstdio>
#include <string>

#include "menus/KeyRepeat.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "menus/ReturnToTitle.h"
#include "platform/Screen.h"
#include "save/PracticeRecords.h"
#include "state/Music.h"

namespace orv {

namespace {

constexpr int kHeadingSize = 28;
constexpr int kLineSize = 20;
constexpr int kHintSize = 16;
constexpr int kLabelX = 250;
constexpr int kScoreX = 420;
constexpr int kFirstLineY = 120;
constexpr int kLineSpacing = 36;
constexpr int kBossGap = 16;  // between the stages and the bosses
constexpr int kHighlightLeft = kLabelX - 30;
constexpr int kHighlightRight = 640;  // past a nine-digit score
constexpr Colour kLocked{120, 120, 120};
constexpr Colour kHighlight{60, 60, 140};

const PlacedText kHeading = placeCentred(372, 50, kHeadingSize, "練習");
// The y of 0 is a filler: drawLine takes only the text from here and places it on the item's own
// line.
const PlacedText kBest = placeText(kScoreX, 0, "最高得点　");
const PlacedText kNotReached = placeText(kScoreX, 0, "未到達");
const PlacedText kHint =
    placeCentred(236, 540, kHintSize, "上下：選択　スペース：開始　Esc：タイトルへ");

// The fifth stage, item 4, lies at 120 + 36 * 4 = 264; the first boss, item 5, at 120 + 180 + 16 =
// 316.
int lineY(int item) {
    return kFirstLineY + kLineSpacing * item + (item >= kStages ? kBossGap : 0);
}

// Stages and bosses run in the same order, so item 2 and item 7 both give stage 3.
int stageOf(int item) {
    return item % kStages + 1;
}

const std::string& inLanguage(const PlacedText& text, Language language) {
    return language == LANGUAGE_ENGLISH ? text.english : text.cp932;
}

void drawLine(const GameState& g, Platform& platform, int item, Language language) {
    const int y = lineY(item);
    // A boss opens together with its stage, since both lines ask about the same stage number.
    const bool reached = practiceReached(g.stageRecords, stageOf(item));
    const Colour colour = reached ? kMenuWhite : kLocked;
    const PlacedText& label = stageOrBossName(stageOf(item), item >= kStages);
    platform.drawText(kLabelX, y, inLanguage(label, language).c_str(), colour);
    if (!reached) {
        platform.drawText(kScoreX, y, inLanguage(kNotReached, language).c_str(), colour);
        return;
    }
    const PracticeBests& bests = practiceBests();
    const int32_t best = (item >= kStages ? bests.boss : bests.stage)[stageOf(item) - 1];
    char line[64];
    // The Japanese label ends in an ideographic space; the English is followed by a plain one.
    std::snprintf(line, sizeof line, language == LANGUAGE_ENGLISH ? "%s %d" : "%s%d",
                  inLanguage(kBest, language).c_str(), best);
    platform.drawText(kScoreX, y, line, colour);
}

void draw(const GameState& g, Platform& platform) {
    const auto language = static_cast<Language>(g.language);
    platform.setBlend(BLEND_ALPHA, 255);
    platform.drawBox(0, 0, kScreenWidth, kScreenHeight, Colour{0, 0, 0}, true);
    const int y = lineY(g.practiceItem);
    // Drawn before the text so that it lies behind it; with 6 pixels above and below it is 32
    // high, inside the 36-pixel spacing.
    platform.drawBox(kHighlightLeft, y - 6, kHighlightRight, y + kLineSize + 6, kHighlight, true);
    setMenuFont(platform, kHeadingSize, language);
    drawPlacedText(platform, kHeading, kMenuWhite, language);
    setMenuFont(platform, kLineSize, language);
    for (int item = 0; item < kPracticeItems; ++item) drawLine(g, platform, item, language);
    setMenuFont(platform, kHintSize, language);
    drawPlacedText(platform, kHint, kMenuWhite, language);
}

}  // namespace

const PlacedText& stageOrBossName(int stage, bool boss) {
    static const PlacedText names[kPracticeItems] = {
        placeText(0, 0, "一面"),       placeText(0, 0, "二面"),       placeText(0, 0, "三面"),
        placeText(0, 0, "四面"),       placeText(0, 0, "五面"),       placeText(0, 0, "一面のボス"),
        placeText(0, 0, "二面のボス"), placeText(0, 0, "三面のボス"), placeText(0, 0, "四面のボス"),
        placeText(0, 0, "五面のボス"),
    };
    // The stage counts from 1: the boss of stage 3 is entry 5 + 3 - 1 = 7, the same number as its
    // menu item.
    return names[(boss ? kStages : 0) + stage - 1];
}

void openPracticeMenu(GameState& g) {
    g.practiceItem = 0;
    g.practiceRepeat = 0;
    g.practiceLock = kPracticeMenuOpening;
    g.scene = SCENE_PRACTICE;
}

void runPracticeMenu(GameState& g, Platform& platform) {
    if (g.practiceLock == kPracticeMenuOpening) {
        // openPracticeMenu has no platform to stop the music with, so it is done here in the first
        // frame; the mark then becomes 1, which still blocks a held key.
        stopAllMusic(g, platform);
        g.practiceLock = 1;
    }
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    const CursorStep step =
        stepVerticalCursor(pad, cursorRoom(g.practiceItem, 0, kPracticeItems - 1), g.practiceRepeat,
                           RepeatCount::FromNextFrame);
    if (step.move != 0) {
        g.practiceItem += step.move;
        playEffect(g, platform, SE_CURSOR);
    }
    draw(g, platform);

    // Confirm or Esc still held from the screen before acts only once let go.
    if ((pad & (BTN_4 | BTN_3)) == 0) {
        g.practiceLock = 0;
        return;
    }
    if (g.practiceLock != 0) return;
    // Locked before either key acts, so one press gives one action, even on a line not reached
    // yet.
    g.practiceLock = 1;
    if (pad & BTN_3) {
        playEffect(g, platform, SE_CURSOR);
        g.practiceItem = 0;
        g.practiceRepeat = 0;
        returnToTitle(g);
        return;
    }
    // Confirm on a line not reached is ignored without a sound.
    if (!practiceReached(g.stageRecords, stageOf(g.practiceItem))) return;
    playEffect(g, platform, SE_CONFIRM);
    // Counted from 1: the first stage asks for 1, the last boss for 10.
    g.practiceRequest = g.practiceItem + 1;
}

}  // namespace orv
