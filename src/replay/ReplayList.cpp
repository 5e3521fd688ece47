/*
 * Runs the screen that lists the kept replays, one call of runReplayList for each frame. The rows
 * live in one static list, read from the replays folder when the screen opens, while the cursor,
 * the scroll position, the key lock and the open question live in GameState. A frame first brings
 * the cursor into range, then either runs the delete question or moves the cursor and acts on a
 * new key press. Watching is not done here: the chosen row is left in replayWatchRequest, and
 * shelvedReplay gives out the entry behind a row.
 */
#include "replay/ReplayList.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "menus/KeyRepeat.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "menus/PracticeMenu.h"
#include "menus/QuestionBox.h"
#include "menus/ReturnToTitle.h"
#include "platform/Cp932.h"
#include "platform/Screen.h"
#include "save/SaveFiles.h"
#include "save/SaveFolderLock.h"
#include "shell/SceneSwitch.h"
#include "state/Music.h"

namespace orv {

namespace {

constexpr int kHeadingSize = 28;
constexpr int kRowSize = 18;
constexpr int kHintSize = 16;
constexpr int kFirstRowY = 110;
constexpr int kRowSpacing = 30;
constexpr int kDateX = 60, kLabelX = 250, kScoreX = 420, kEndX = 540, kPracticeX = 690;
constexpr int kHighlightLeft = 40, kHighlightRight = 760;
constexpr int kCountX = 650, kCountY = 58;
constexpr int kMarkX = 392;  // the scroll marks, above the first row and below the last
constexpr int kMoreAboveY = 88, kMoreBelowY = kFirstRowY + kRowSpacing * kReplayListRows;
constexpr Colour kHighlight{60, 60, 140};
constexpr Colour kQuiet{150, 150, 150};

const PlacedText kHeading = placeCentred(344, 40, kHeadingSize, "リプレイ");
const PlacedText kEmpty = placeCentred(256, 280, kRowSize, "リプレイはまだありません。");
// The y of 0 is never used: drawRow takes just the text of these three and places it on the row
// itself.
const PlacedText kCleared = placeText(kEndX, 0, "クリア");
const PlacedText kGameOver = placeText(kEndX, 0, "ゲームオーバー");
const PlacedText kPractice = placeText(kPracticeX, 0, "練習");
const PlacedText kHint =
    placeCentred(168, 545, kHintSize, "上下左右：選択　スペース：再生　X：削除　Esc：タイトルへ");
const PlacedText kQuestion = placeQuestion("このリプレイを削除しますか？");

// The rows as the list last read them.
std::vector<ShelvedReplay>& shelf() {
    static std::vector<ShelvedReplay> replays;
    return replays;
}

// A signed count, so that the subtractions below can go under zero and be clamped instead of
// wrapping round.
int rowCount() {
    return static_cast<int>(shelf().size());
}

const std::string& inLanguage(const PlacedText& text, Language language) {
    return language == LANGUAGE_ENGLISH ? text.english : text.cp932;
}

// Keeps the chosen row on the list and on screen.
void keepRowInView(GameState& g) {
    // The row is settled first because the scroll position depends on it. The second clamp keeps
    // the row between the first and last visible lines, and the third keeps the list from
    // scrolling past either end. On a list shorter than the screen the top ends at 0. The max
    // calls keep the upper bounds from falling below 0, as std::clamp requires.
    g.replayRow = std::clamp(g.replayRow, 0, std::max(rowCount() - 1, 0));
    g.replayTop = std::clamp(g.replayTop, g.replayRow - kReplayListRows + 1, g.replayRow);
    g.replayTop = std::clamp(g.replayTop, 0, std::max(rowCount() - kReplayListRows, 0));
}

void drawRow(Platform& platform, const ReplayHeader& header, int y, Language language) {
    const Colour colour = kMenuWhite;
    // "2026-12-15 14:25": the seconds say nothing to the player.
    const std::string date = header.date.substr(0, 16);
    platform.drawText(kDateX, y, date.c_str(), colour);
    const PlacedText& label = stageOrBossName(header.stage, header.boss);
    platform.drawText(kLabelX, y, inLanguage(label, language).c_str(), colour);
    const std::string score = std::to_string(header.score);
    platform.drawText(kScoreX, y, score.c_str(), colour);
    const PlacedText& end = header.cleared ? kCleared : kGameOver;
    platform.drawText(kEndX, y, inLanguage(end, language).c_str(), colour);
    if (header.practice) {
        platform.drawText(kPracticeX, y, inLanguage(kPractice, language).c_str(), kQuiet);
    }
}

void draw(const GameState& g, Platform& platform) {
    const auto language = static_cast<Language>(g.language);
    platform.setBlend(BLEND_ALPHA, 255);
    platform.drawBox(0, 0, kScreenWidth, kScreenHeight, Colour{0, 0, 0}, true);
    setMenuFont(platform, kHeadingSize, language);
    drawPlacedText(platform, kHeading, kMenuWhite, language);
    setMenuFont(platform, kRowSize, language);
    if (rowCount() == 0) {
        drawPlacedText(platform, kEmpty, kMenuWhite, language);
    } else {
        const int y = kFirstRowY + kRowSpacing * (g.replayRow - g.replayTop);
        // The bar runs from 6 above the text to 6 below it, 6 + 18 + 6 = 30, which is one row
        // spacing. For the first row that is 104 to 134.
        platform.drawBox(kHighlightLeft, y - 6, kHighlightRight, y + kRowSize + 6, kHighlight,
                         true);
        const int last = std::min(rowCount(), g.replayTop + kReplayListRows);
        for (int row = g.replayTop; row < last; ++row) {
            drawRow(platform, shelf()[row].header, kFirstRowY + kRowSpacing * (row - g.replayTop),
                    language);
        }
        char count[32];
        std::snprintf(count, sizeof count, "%d / %d", g.replayRow + 1, rowCount());
        platform.drawText(kCountX, kCountY, count, kQuiet);
        // The marks are drawn in the Mincho face, which has them, in either language.
        static const std::string moreAbove = utf8ToCp932("▲");
        static const std::string moreBelow = utf8ToCp932("▼");
        setMenuFont(platform, kRowSize);
        if (g.replayTop > 0) platform.drawText(kMarkX, kMoreAboveY, moreAbove.c_str(), kQuiet);
        if (last < rowCount()) platform.drawText(kMarkX, kMoreBelowY, moreBelow.c_str(), kQuiet);
    }
    // Sets the language again, since the marks above may have left the font on the Mincho face.
    setMenuFont(platform, kHintSize, language);
    drawPlacedText(platform, kHint, kMenuWhite, language);
    // Drawn last so that it lies over the list.
    if (g.replayAsking != 0) drawQuestionPanel(platform, kQuestion, language);
}

void open(GameState& g, Platform& platform) {
    stopAllMusic(g, platform);
    shelf() = readReplayShelf(std::filesystem::path(saveFolder()) / "replays", std::cerr);
    // Replaces kReplayListOpening, so the folder is read once for each opening, and also locks the
    // acting keys until they are let go. The row and the scroll position are not reset here but in
    // leave(), so a return by another way finds the same row.
    g.replayLock = 1;
}

void leave(GameState& g, Platform& platform) {
    playEffect(g, platform, SE_CURSOR);
    g.replayRow = 0;
    g.replayTop = 0;
    g.replayRepeat = 0;
    returnToTitle(g);
}

// Deletes the chosen row's file; a file that will not go is named on stderr and stays listed.
void deleteChosen(GameState& g) {
    // Needs a row that exists: the question is opened only on a list that is not empty, and
    // keepRowInView has run earlier in the frame. The reference is no longer valid after the erase
    // below.
    const ShelvedReplay& chosen = shelf()[g.replayRow];
    std::error_code error;
    if (!claimSaveFolder(saveFolder(), false)) return;
    // remove also returns false when the file was already gone, but then without an error, and the
    // row is dropped just the same.
    if (!std::filesystem::remove(chosen.file, error) && error) {
        std::cerr << "orvenna: cannot delete " << chosen.file.string() << ": " << error.message()
                  << "\n";
        return;
    }
    shelf().erase(shelf().begin() + g.replayRow);
    // The cursor now stands on the row that followed the deleted one, or on the new last row if
    // the last was deleted.
    keepRowInView(g);
}

// BTN_4 watches or confirms, BTN_3 leaves or cancels, and BTN_2 asks to delete.
constexpr uint32_t kActingKeys = BTN_4 | BTN_3 | BTN_2;

// Up and Down move a row, Left and Right a screen of rows, each with the menus' key repeat.
void moveCursor(GameState& g, Platform& platform, uint32_t pad) {
    const int lastRow = std::max(rowCount() - 1, 0);
    int move = 0;
    // Left and Right go before Up and Down when both are held, and Right goes before Left.
    if ((pad & (BTN_LEFT | BTN_RIGHT)) != 0) {
        if (heldKeyActs(g.replayRepeat)) {
            const int to = std::clamp(
                g.replayRow + ((pad & BTN_RIGHT) != 0 ? kReplayListRows : -kReplayListRows), 0,
                lastRow);
            // The distance really moved, after clamping to the ends of the list. The top shifts by
            // as much, so the cursor keeps its place on screen unless keepRowInView has to correct
            // it.
            move = to - g.replayRow;
            g.replayTop += move;
        }
    } else {
        move = stepVerticalCursor(pad, cursorRoom(g.replayRow, 0, lastRow), g.replayRepeat,
                                  RepeatCount::FromNextFrame)
                   .move;
    }
    // At the end of the list nothing moves, so no sound is played.
    if (move == 0) return;
    g.replayRow += move;
    keepRowInView(g);
    playEffect(g, platform, SE_CURSOR);
}

// Whether one of the keys that act was pressed anew. Keys still held from the screen before, or
// from a replay just watched, act once let go.
bool freshPress(GameState& g, uint32_t pad) {
    // One lock serves the three keys, so pressing a second while the first is held does not count;
    // all must be up in the same frame before the next press acts.
    if ((pad & kActingKeys) == 0) {
        g.replayLock = 0;
        return false;
    }
    if (g.replayLock != 0) return false;
    g.replayLock = 1;
    return true;
}

// The delete question, over the list: Left and Right choose, confirm answers, Esc answers no.
void runQuestion(GameState& g, Platform& platform, uint32_t pad) {
    stepAnswerSelector(g.replayAnswerX, pad, g, platform);
    if (!freshPress(g, pad)) return;
    // Cancel is tested first, so pressing both together deletes nothing.
    if ((pad & BTN_3) != 0) {
        playEffect(g, platform, SE_CANCEL);
    } else if ((pad & BTN_4) != 0) {
        playEffect(g, platform, SE_CONFIRM);
        if (g.replayAnswerX == kAnswerYesX) deleteChosen(g);
    } else {
        // BTN_2 alone answers nothing and the question stays open.
        return;
    }
    g.replayAsking = 0;
    g.replayAnswerX = 0;
}

}  // namespace

void runReplayList(GameState& g, Platform& platform) {
    // Comes before keepRowInView, which needs the fresh row count.
    if (g.replayLock == kReplayListOpening) open(g, platform);
    keepRowInView(g);
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    if (g.replayAsking != 0) {
        // Drawn before the answer is handled, so a deletion shows from the next frame.
        draw(g, platform);
        runQuestion(g, platform, pad);
        return;
    }
    moveCursor(g, platform, pad);
    draw(g, platform);

    if (!freshPress(g, pad)) return;
    if ((pad & BTN_3) != 0) {
        leave(g, platform);
        return;
    }
    // With no rows, leaving is the only key that acts.
    if (rowCount() == 0) return;
    playEffect(g, platform, SE_CONFIRM);
    if ((pad & BTN_4) != 0) {
        // Counted from 1, one more than the row shelvedReplay takes.
        g.replayWatchRequest = g.replayRow + 1;
        return;
    }
    // What remains is BTN_2. Its press has set the lock, so the answer needs a press of its own.
    g.replayAsking = 1;
    g.replayAnswerX = kAnswerNoX;  // a slip of the finger deletes nothing
}

// The pointer goes into the list itself, so it must not be kept over a deletion or the next
// opening of the screen. A row outside the list gives null.
const ShelvedReplay* shelvedReplay(int row) {
    return row >= 0 && row < rowCount() ? &shelf()[row] : nullptr;
}

void joinReplayList() {
    handOverScene(SCENE_REPLAYS, runReplayList);
}

}  // namespace orv
