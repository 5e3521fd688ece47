#include "story/TextEngine.h"

#include <cstring>
#include <string_view>

#include "story/ControlLetters.h"
#include "story/MessageWindow.h"
#include "story/ScenarioText.h"
#include "story/TextPosition.h"

namespace orv {

namespace {

constexpr char kHandOverLetter = 'g';
constexpr char kWaitMark = 's';
// English is typed two letters a frame: its pages hold about twice the letters of a Japanese
// page, and read in about the same time.
constexpr int kEnglishLettersPerFrame = 2;
// What letterAt() gives for English text: any byte that is no control letter.
constexpr char kEnglishText = ' ';

bool english(const TextTable& table) {
    return table.language == LANGUAGE_ENGLISH;
}

int chapterOf(const GameState& g, const TextTable& table) {
    return table.kind == TextKind::Story ? g.storyChapter : g.chapter;
}

// The byte at `column`; 0 (the end of the row) anywhere outside the row's text.
char byteAt(std::string_view row, int column) {
    if (column < 0 || column >= static_cast<int>(row.size())) return '\0';
    return row[column];
}

bool englishLetterByte(char byte) {
    const int place = byte - kEnglishLetterBase;
    return place >= 0 && place < static_cast<int>(kEnglishLetters.size());
}

// The control letter at `column`, as the reader acts on it; in English, where letters are text,
// the control letters have bytes of their own.
char letterAt(const TextTable& table, std::string_view row, int column) {
    const char byte = byteAt(row, column);
    if (!english(table) || byte == '\0') return byte;
    return englishLetterByte(byte) ? kEnglishLetters[byte - kEnglishLetterBase] : kEnglishText;
}

// The bytes of the English character at `column`: two for the code page's double-byte marks.
int englishCharacterBytes(std::string_view row, int column) {
    const auto lead = static_cast<unsigned char>(byteAt(row, column));
    return (lead >= 0x81 && lead <= 0x9f) || (lead >= 0xe0 && lead <= 0xfc) ? 2 : 1;
}

// Characters an English page types, its line breaks included.
int englishPageCharacters(std::string_view row) {
    int characters = 0;
    for (int column = 0; column < static_cast<int>(row.size());) {
        if (englishLetterByte(row[column])) {
            ++column;
            continue;
        }
        column += englishCharacterBytes(row, column);
        ++characters;
    }
    return characters;
}

// Characters on the current page. The row's length counts the marks passed so far and the g of a
// hand-over, so before the marks are passed this is an upper bound.
int pageCharacters(const GameState& g, const TextTable& table) {
    if (english(table)) return englishPageCharacters(table.row(chapterOf(g, table), g.storyRow));
    return (g.rowLength - g.markCount) / 2;
}

// Whether a whole two-byte character starts at `column`: reading stops at the terminator, and a
// character cut by the end of the row is not read.
bool characterAt(std::string_view row, int column) {
    return column >= 0 && column + 1 < static_cast<int>(row.size());
}

void appendToLine(GameState& g, std::string_view character) {
    if (g.lineNumber < 1 || g.lineNumber > kWindowLines) return;
    char* line = g.messageLines[g.lineNumber - 1];
    const size_t length = strnlen(line, kMessageLineBytes);
    if (length + character.size() >= kMessageLineBytes) return;
    memcpy(line + length, character.data(), character.size());
    line[length + character.size()] = '\0';
}

// One frame of the typewriter: the character at the reader's column goes onto the window, a new
// line opening after every 33rd. At the end of the row the page stays as typed.
void typeCharacter(GameState& g, Platform& platform, std::string_view row) {
    const bool typing = characterAt(row, g.storyColumn);
    if (typing) {
        if (g.typedChars <= (g.rowLength - g.markCount) / 2) g.typedChars += 1;
        if (g.typedChars <= g.lineNumber * kLineCharacters) {
            appendToLine(g, row.substr(g.storyColumn, 2));
        }
        if (g.typedChars == g.lineNumber * kLineCharacters) {
            g.lineNumber += 1;
            g.cursorColumn = -1;
        }
    }
    g.rowLength = static_cast<int>(row.size());
    drawMessageLines(g, platform);
    if (typing) {
        g.storyColumn += 2;
        if (g.typedChars <= (g.rowLength - g.markCount) / 2) g.cursorColumn += 1;
    }
    g.cursorImage = g.pageCursorImages[cursorFrameIndex(g)];
}

// The English typewriter: up to two characters a frame, up to the next control letter; the page's
// own line breaks open the window's next line.
void typeEnglish(GameState& g, Platform& platform, const TextTable& table, std::string_view row) {
    for (int typed = 0; typed < kEnglishLettersPerFrame; ++typed) {
        if (letterAt(table, row, g.storyColumn) != kEnglishText) break;
        const int bytes = englishCharacterBytes(row, g.storyColumn);
        if (row[g.storyColumn] == kEnglishLineBreak) {
            g.lineNumber += 1;
            g.cursorColumn = -1;
        } else {
            appendToLine(g, row.substr(g.storyColumn, bytes));
        }
        g.storyColumn += bytes;
        g.typedChars += 1;
        g.cursorColumn += 1;
    }
    g.rowLength = static_cast<int>(row.size());
    drawMessageLines(g, platform);
    g.cursorImage = g.pageCursorImages[cursorFrameIndex(g)];
}

PageStatus pageStatus(const GameState& g, const TextTable& table, LetterResult letter) {
    if (letter == LetterResult::RowMovedOn) return PageStatus::Open;
    const std::string_view row = table.row(chapterOf(g, table), g.storyRow);
    if (letterAt(table, row, g.storyColumn) == kHandOverLetter) return PageStatus::Open;
    return g.typedChars >= pageCharacters(g, table) ? PageStatus::Complete : PageStatus::Open;
}

void showPageCursor(GameState& g, Platform& platform, PageStatus page) {
    const bool complete = page == PageStatus::Complete;
    if (complete) drawAtPageCursor(g, platform, g.cursorImage);
    g.pageComplete = complete ? 1 : 0;
}

// The window is emptied; the next row starts unless the press only clears it.
void turnPage(GameState& g) {
    clearMessageLines(g);
    if (g.holdAdvance != 0 || g.waitFrames != 0) {
        g.holdAdvance = 0;
        return;
    }
    const int nextRow = g.storyRow + 1;
    resetTextPosition(g);
    g.storyRow = nextRow;
}

}  // namespace

PageStatus runTextEngine(GameState& g, Platform& platform, const TextTable& table) {
    const bool story = table.kind == TextKind::Story;
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);

    drawWindowBackground(g, platform);
    const std::string_view row = table.row(chapterOf(g, table), g.storyRow);
    const LetterResult letter =
        actOnControlLetter(letterAt(table, row, g.storyColumn), g, platform, table.kind, pad);
    if (letter == LetterResult::NotALetter && g.waitFrames == 0) {
        if (english(table)) {
            typeEnglish(g, platform, table, row);
        } else {
            typeCharacter(g, platform, row);
        }
    }
    const PageStatus page = pageStatus(g, table, letter);

    if (story && (pad & BTN_6) == 0) platform.waitMs(g.settings.textWaitMs);
    if (!story || g.waitFrames != 0) return page;
    showPageCursor(g, platform, page);
    stepCursorAnimation(g);
    return page;
}

void handleAdvance(GameState& g, Platform& platform, PageStatus page) {
    if (page != PageStatus::Complete) return;
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    const bool advance = (pad & BTN_4) != 0;
    const bool skip = (pad & BTN_6) != 0;
    // Advance or skip, but not both: holding both passes marks and hand-overs only.
    if (advance != skip) turnPage(g);
}

ReaderWait readerWait(const GameState& g, const TextTable& table) {
    if (g.waitFrames != 0) return ReaderWait::None;
    const char next = letterAt(table, table.row(chapterOf(g, table), g.storyRow), g.storyColumn);
    if (next == kWaitMark) return ReaderWait::AtMark;
    if (next == kHandOverLetter) return ReaderWait::AtPageEnd;
    if (next == '\0' && g.typedChars >= pageCharacters(g, table)) return ReaderWait::AtPageEnd;
    return ReaderWait::None;
}

void runMessageWindow(GameState& g, Platform& platform, const TextTable& table) {
    handleAdvance(g, platform, runTextEngine(g, platform, table));
}

}  // namespace orv
