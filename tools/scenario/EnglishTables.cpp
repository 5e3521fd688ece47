/*
 * Turns the pages of the English chapters and dialogue into byte rows, and those rows into the C++
 * source of two tables. A page is first broken into window lines, then encoded: printable ASCII
 * keeps its one byte, a mark or control row becomes one byte of its own, and other characters go
 * through the code page encoder as two bytes. One encoder and one error list serve the whole run,
 * and apart from a wrong chapter count a problem is recorded and the work goes on. The source
 * writer does not look at the errors, so its caller has to do so first.
 */
#include "EnglishTables.h"

#include <cstdio>
#include <string_view>

#include "Cp932Encoder.h"
#include "TablesSource.h"
#include "story/ScenarioText.h"

namespace orv::scenario {

namespace {

constexpr std::string_view kMarks[] = {"{w}", "{s}", "{g}"};

// The byte is the base plus the letter's position, so the letter at position 2 becomes base + 2.
// The letter must be in kEnglishLetters, because find gives npos for one that is not.
char englishLetter(char letter) {
    return static_cast<char>(kEnglishLetterBase + kEnglishLetters.find(letter));
}

// A stray continuation byte counts as length 1, so the loop in encodeLines still moves forward on
// malformed text.
size_t utf8Length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// The lines of a page as one row: marks as their bytes, a line feed between lines.
std::string encodeLines(Cp932Encoder& encoder, const std::vector<std::string>& lines,
                        const std::string& where, std::vector<std::string>& errors) {
    std::string row;
    for (size_t l = 0; l < lines.size(); ++l) {
        if (l > 0) row += kEnglishLineBreak;
        const std::string_view line = lines[l];
        for (size_t at = 0; at < line.size();) {
            bool mark = false;
            // Marks are tried before plain characters because "{" is itself printable ASCII and
            // would otherwise be written out as text.
            for (std::string_view m : kMarks) {
                if (line.substr(at).starts_with(m)) {
                    // m[1] is the letter between the braces, so the three source bytes of {w}
                    // become the single byte for w.
                    row += englishLetter(m[1]);
                    at += m.size();
                    mark = true;
                    break;
                }
            }
            if (mark) continue;
            const auto lead = static_cast<unsigned char>(line[at]);
            // substr stops at the end of the line, so a sequence cut short there yields fewer
            // bytes instead of reading past it.
            const std::string_view character = line.substr(at, utf8Length(lead));
            at += character.size();
            if (lead >= 0x20 && lead < 0x7f) {
                row += static_cast<char>(lead);
                continue;
            }
            const std::string encoded = encoder.encodeCharacter(character);
            // A character without a two-byte form is reported and left out, and the loop goes on
            // so that one run lists the page's other bad characters too.
            if (encoded.size() != 2) {
                errors.push_back(where + "\"" + std::string(character) +
                                 "\" cannot be drawn (it has no form in the game's code page)");
                continue;
            }
            row += encoded;
        }
    }
    return row;
}

std::vector<std::string> encodeUnit(Cp932Encoder& encoder, const std::string& path,
                                    const std::vector<SourcePage>& pages,
                                    const EnglishWindow& window, std::vector<std::string>& errors) {
    std::vector<std::string> rows;
    for (size_t r = 0; r < pages.size(); ++r) {
        const SourcePage& page = pages[r];
        // The page number counts from 0 and includes control rows, so it equals the index of the
        // row in the finished table.
        const std::string where =
            path + ":" + std::to_string(page.line) + ": page " + std::to_string(r) + ": ";
        if (isControlRow(page.text)) {
            // The row is a single byte taken from the first character of the text; it is neither
            // broken into lines nor measured.
            rows.push_back(std::string(1, englishLetter(page.text[0])));
            continue;
        }
        const std::vector<std::string> lines = breakEnglishPage(page.text, window, where, errors);
        rows.push_back(encodeLines(encoder, lines, where, errors));
        // The comparison is >= because one byte of the row is kept for the closing zero: kRowBytes
        // - 1 bytes pass, kRowBytes do not. The size is taken after encoding, so line feeds and
        // marks count one byte each.
        if (rows.back().size() >= static_cast<size_t>(kRowBytes)) {
            errors.push_back(where + "the page takes " + std::to_string(rows.back().size()) +
                             " bytes; a row holds " + std::to_string(kRowBytes - 1));
        }
    }
    return rows;
}

// The English rows' letters are all escaped: their control letters are bytes of their own.
bool noneKept(char) {
    return false;
}

}  // namespace

EnglishScenario convertEnglishScenario(const std::vector<SourceFile>& chapters,
                                       const SourceFile& dialogue, const EnglishWindow& window) {
    EnglishScenario scenario;
    // On a wrong count both tables stay empty and only this error is returned.
    if (chapters.size() != kStoryChapters) {
        scenario.errors.push_back("the English story needs " + std::to_string(kStoryChapters) +
                                  " chapter files, got " + std::to_string(chapters.size()));
        return scenario;
    }
    Cp932Encoder encoder;
    for (const SourceFile& chapter : chapters) {
        scenario.story.push_back(
            encodeUnit(encoder, chapter.path, readPages(chapter.text), window, scenario.errors));
        if (scenario.story.back().size() > static_cast<size_t>(kStoryRows)) {
            scenario.errors.push_back(chapter.path + ": more rows than a chapter holds");
        }
    }
    // Blocks come back in number order with empty ones included, so the position in
    // scenario.dialogue is the block number. Marker errors enter the list before the errors of the
    // pages.
    for (const SourceUnit& block : readDialogueBlocks(dialogue, kDialogueBlocks, scenario.errors)) {
        scenario.dialogue.push_back(
            encodeUnit(encoder, block.path, block.pages, window, scenario.errors));
        if (scenario.dialogue.back().size() > static_cast<size_t>(kDialogueRows)) {
            scenario.errors.push_back(block.path + ": " + block.name +
                                      " has more rows than a block holds");
        }
    }
    return scenario;
}

// With noneKept even plain letters are written as octal escapes: "A" appears as \101.
std::string englishTablesSource(const EnglishScenario& scenario) {
    return "// Made by orvenna_scenario from the files in scenario/en/: edit those, not this.\n"
           "#include \"story/ScenarioText.h\"\n\n"
           "namespace orv {\n\n" +
           tableDefinition("const char kEnglishStoryText[kStoryChapters][kStoryRows][kRowBytes]",
                           scenario.story, "chapter", noneKept) +
           "\n" +
           tableDefinition(
               "const char kEnglishDialogueText[kDialogueBlocks][kDialogueRows][kRowBytes]",
               scenario.dialogue, "block", noneKept) +
           "\n}  // namespace orv\n";
}

}  // namespace orv::scenario
