/*
 * Checks encoded rows against the rules for control letters and lengths, and adds a message for
 * each breach without changing a row. checkRow looks at one row alone, while checkChapter and
 * checkDialogueBlock look at how the rows of a unit work together. The unit checks need the rows
 * and the source pages to correspond one to one, since a row's index is used to find its source
 * line. The row splitter relies on a row being made of one-byte control letters and two-byte
 * characters.
 */
#include "ScenarioRules.h"

#include <algorithm>

#include "Cp932Encoder.h"
#include "story/ScenarioText.h"

namespace orv::scenario {

namespace {

constexpr size_t kMaxRowBytes = kRowBytes - 1;  // and the zero that ends it

// What each story chapter needs: the still steps its pictures are counted for, and the letter
// that leaves it for the next scene.
struct ChapterShape {
    int stillSteps;
    char leavesBy;
};
// Indexed by chapter number from 0: chapter 5 needs ten rows of "c" and leaves by "o", while
// chapters 7 and 8 need no still steps.
constexpr ChapterShape kChapterShapes[kStoryChapters] = {
    {18, 'g'}, {8, 'g'}, {14, 'g'}, {8, 'g'}, {8, 'g'}, {10, 'o'}, {1, 'e'}, {0, 'y'}, {0, 'e'},
};
// Blocks 0 to 14 must hold a full dialogue; blocks from 15 on must be empty.
constexpr int kBlocksInUse = 15;

std::string leavesTo(char letter, Table table) {
    switch (letter) {
        case 'g':
            return table == Table::Story ? "g (into the stage)" : "g (on to the next stage step)";
        case 'o':
            return "o (the credits)";
        case 'e':
            return "e (back to the title)";
        case 'y':
            return "y (the runner)";
        default:
            return std::string(1, letter);
    }
}

// The row must be a valid index into unit.pages, so callers make sure it exists before they build
// a message.
std::string lineOf(const SourceUnit& unit, size_t row) {
    return unit.path + ":" + std::to_string(unit.pages[row].line) + ": " + unit.name + ", row " +
           std::to_string(row) + ": ";
}

bool isRowLetter(std::string_view row) {
    return row.size() == 1 && isControlLetter(row[0]);
}

// A dialogue allows just 0 and g on a row of their own. The story refuses only w and s, which need
// a character on both sides and cannot have one there.
bool allowedOnOwnRow(char letter, Table table) {
    if (table == Table::Dialogue) return letter == '0' || letter == 'g';
    return letter != 'w' && letter != 's';
}

// One piece of a text row: a control letter or a two-byte character.
struct Piece {
    bool letter;
    // For a two-byte character this is only its first byte, so value is meaningful only when
    // letter is true.
    char value;
};

std::vector<Piece> piecesOf(std::string_view row) {
    std::vector<Piece> pieces;
    for (size_t at = 0; at < row.size();) {
        // The row has to be walked from its start, because the second byte of a character can
        // equal an ASCII letter. The bytes 82 67 are one character, although 67 alone is "g".
        const bool letter = isControlLetter(row[at]);
        pieces.push_back({letter, row[at]});
        at += letter ? 1 : 2;
    }
    return pieces;
}

// The letter by which a row leaves its chapter or block, or 0 when it leads to the next row.
char leavingLetter(std::string_view row) {
    // Alone on a row, g, o, e and y all leave the unit; at the end of a text row only g does. The
    // string is used as a set of letters.
    if (isRowLetter(row))
        return std::string_view("goey").find(row[0]) != std::string_view::npos ? row[0] : 0;
    const std::vector<Piece> pieces = piecesOf(row);
    return !pieces.empty() && pieces.back().letter && pieces.back().value == 'g' ? 'g' : 0;
}

void checkTextRow(std::string_view row, const std::string& where,
                  std::vector<std::string>& errors) {
    const std::vector<Piece> pieces = piecesOf(row);
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (!pieces[k].letter) continue;
        const std::string letter(1, pieces[k].value);
        const bool last = k + 1 == pieces.size();
        // Neighbours must be characters, not other marks. In character, w, s, character, the w has
        // no character after it and the s none before it, so both are reported.
        const bool characterBefore = k > 0 && !pieces[k - 1].letter;
        const bool characterAfter = !last && !pieces[k + 1].letter;
        if (letter == "w" || letter == "s") {
            if (!characterBefore || !characterAfter) {
                errors.push_back(where + "the mark " + letter +
                                 " must stand between two characters of a page");
            }
        } else if (letter == "g") {
            if (!last) errors.push_back(where + "text after g is never shown; g ends the page");
        } else {
            errors.push_back(where + "the letter " + letter +
                             " inside a page cuts the page short; put it on a line of its own");
        }
    }
}

// Length, and the letter that ends the unit: the first leaving letter must be `expected` and
// stand on its last row.
void checkLengthAndEnd(const SourceUnit& unit, const std::vector<std::string>& rows, Table table,
                       size_t maxRows, char expected, std::vector<std::string>& errors) {
    // The message points at row maxRows, the first one over the limit, which exists because the
    // size is greater.
    if (rows.size() > maxRows) {
        errors.push_back(lineOf(unit, maxRows) + unit.name + " has " + std::to_string(rows.size()) +
                         " pages; it holds at most " + std::to_string(maxRows));
    }
    // The lambda's char serves as a truth value: 0 means the row leads on, and a letter stops the
    // search.
    const auto leaving = std::find_if(rows.begin(), rows.end(),
                                      [](const std::string& row) { return leavingLetter(row); });
    if (leaving == rows.end()) {
        errors.push_back(unit.path + ": " + unit.name +
                         ": never ends; its last page must end with " + leavesTo(expected, table));
        // Without a leaving row, leaving is the end iterator and must not be dereferenced below.
        return;
    }
    const size_t row = leaving - rows.begin();
    const char letter = leavingLetter(*leaving);
    if (letter != expected) {
        errors.push_back(lineOf(unit, row) + "leaves by " + leavesTo(letter, table) + "; " +
                         unit.name + " must end with " + leavesTo(expected, table));
    }
    // Only the first unreached row is named: if row 3 of six leaves the unit, the message stands
    // at row 4 and covers row 5 as well.
    if (row + 1 < rows.size()) {
        errors.push_back(lineOf(unit, row + 1) + "never reached: the " + std::string(1, letter) +
                         " on line " + std::to_string(unit.pages[row].line) + " leaves " +
                         unit.name);
    }
}

// Counts rows that are exactly this one letter; the same byte inside a text row does not count.
int countRows(const std::vector<std::string>& rows, char letter) {
    return static_cast<int>(std::count(rows.begin(), rows.end(), std::string(1, letter)));
}

}  // namespace

void checkRow(std::string_view row, Table table, const std::string& where,
              std::vector<std::string>& errors) {
    // An overlong row is still checked for its letters, so both kinds of problem show up in one
    // run.
    if (row.size() > kMaxRowBytes) {
        errors.push_back(where + "the page is " + std::to_string(row.size()) +
                         " bytes in code page 932; a page holds at most " +
                         std::to_string(kMaxRowBytes));
    }
    if (isRowLetter(row)) {
        if (!allowedOnOwnRow(row[0], table)) {
            errors.push_back(where + "the letter " + std::string(1, row[0]) +
                             (table == Table::Dialogue ? " has no place in a stage dialogue"
                                                       : " must stand between two characters"));
        }
        // checkTextRow would report a lone letter as cutting a page short, so such rows end here.
        return;
    }
    checkTextRow(row, where, errors);
}

void checkChapter(const SourceUnit& chapter, const std::vector<std::string>& rows,
                  std::vector<std::string>& errors) {
    // chapter.index must lie between 0 and kStoryChapters - 1, as nothing checks it before the
    // lookup.
    const ChapterShape& shape = kChapterShapes[chapter.index];
    checkLengthAndEnd(chapter, rows, Table::Story, kStoryRows, shape.leavesBy, errors);
    const std::string where = chapter.path + ": " + chapter.name + ": ";
    const int stills = countRows(rows, 'c');
    if (stills != shape.stillSteps) {
        errors.push_back(where + "has " + std::to_string(stills) + " still steps (c); its " +
                         "pictures need exactly " + std::to_string(shape.stillSteps));
    }
    const int movies = countRows(rows, 'm');
    // The movie count is exact, one in chapter 0 and none elsewhere, whereas the theme below may
    // occur more than once.
    const int movieWanted = chapter.index == 0 ? 1 : 0;
    if (movies != movieWanted) {
        errors.push_back(where + "has " + std::to_string(movies) + " opening movies (m); " +
                         "the movie plays once, in chapter 0");
    }
    if (chapter.index == 0 && countRows(rows, '7') == 0) {
        errors.push_back(where + "never plays the opening theme (7)");
    }
}

void checkDialogueBlock(const SourceUnit& block, const std::vector<std::string>& rows,
                        std::vector<std::string>& errors) {
    if (block.index >= kBlocksInUse) {
        if (!rows.empty()) {
            errors.push_back(lineOf(block, 0) + block.name + " is never reached; leave it empty");
        }
        // Returning here spares an empty unused block the error for a unit that never ends.
        return;
    }
    checkLengthAndEnd(block, rows, Table::Dialogue, kDialogueRows, 'g', errors);
    // An empty block in use has already been reported by checkLengthAndEnd, and front() needs at
    // least one row.
    if (!rows.empty() && rows.front() != "0") {
        errors.push_back(lineOf(block, 0) + block.name +
                         " must begin with the letter 0, which stops the music before the stage " +
                         "plays its own");
    }
}

}  // namespace orv::scenario
