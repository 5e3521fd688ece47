#include "EnglishTables.h"

#include <iconv.h>

#include <cstdio>
#include <string_view>

#include "story/ScenarioText.h"

namespace orv::scenario {

namespace {

constexpr std::string_view kMarks[] = {"{w}", "{s}", "{g}"};

char englishLetter(char letter) {
    return static_cast<char>(kEnglishLetterBase + kEnglishLetters.find(letter));
}

// One character of UTF-8 into code page 932; empty when the code page has no form of it.
std::string encodeCharacter(iconv_t converter, std::string_view character) {
    char out[8];
    char* in = const_cast<char*>(character.data());
    size_t inLeft = character.size();
    char* outAt = out;
    size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &in, &inLeft, &outAt, &outLeft) == static_cast<size_t>(-1)) return {};
    return std::string(out, outAt);
}

size_t utf8Length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// The lines of a page as one row: marks as their bytes, a line feed between lines.
std::string encodeLines(iconv_t converter, const std::vector<std::string>& lines,
                        const std::string& where, std::vector<std::string>& errors) {
    std::string row;
    for (size_t l = 0; l < lines.size(); ++l) {
        if (l > 0) row += kEnglishLineBreak;
        const std::string_view line = lines[l];
        for (size_t at = 0; at < line.size();) {
            bool mark = false;
            for (std::string_view m : kMarks) {
                if (line.substr(at).starts_with(m)) {
                    row += englishLetter(m[1]);
                    at += m.size();
                    mark = true;
                    break;
                }
            }
            if (mark) continue;
            const auto lead = static_cast<unsigned char>(line[at]);
            const std::string_view character = line.substr(at, utf8Length(lead));
            at += character.size();
            if (lead >= 0x20 && lead < 0x7f) {
                row += static_cast<char>(lead);
                continue;
            }
            const std::string encoded = encodeCharacter(converter, character);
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

std::vector<std::string> encodeUnit(iconv_t converter, const std::string& path,
                                    const std::vector<SourcePage>& pages,
                                    const EnglishWindow& window, std::vector<std::string>& errors) {
    std::vector<std::string> rows;
    for (size_t r = 0; r < pages.size(); ++r) {
        const SourcePage& page = pages[r];
        const std::string where =
            path + ":" + std::to_string(page.line) + ": page " + std::to_string(r) + ": ";
        if (isControlRow(page.text)) {
            rows.push_back(std::string(1, englishLetter(page.text[0])));
            continue;
        }
        const std::vector<std::string> lines = breakEnglishPage(page.text, window, where, errors);
        rows.push_back(encodeLines(converter, lines, where, errors));
        if (rows.back().size() >= static_cast<size_t>(kRowBytes)) {
            errors.push_back(where + "the page takes " + std::to_string(rows.back().size()) +
                             " bytes; a row holds " + std::to_string(kRowBytes - 1));
        }
    }
    return rows;
}

// A string literal of the row, every byte as a three-digit octal escape.
std::string literal(const std::string& row) {
    std::string out = "\"";
    for (const char byte : row) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(byte));
        out += escape;
    }
    return out + "\"";
}

std::string table(const char* declaration, const std::vector<std::vector<std::string>>& parts,
                  const char* partName) {
    std::string out = std::string(declaration) + " = {\n";
    for (size_t p = 0; p < parts.size(); ++p) {
        out += "    {  // " + std::string(partName) + " " + std::to_string(p) + "\n";
        for (const std::string& row : parts[p]) out += "        " + literal(row) + ",\n";
        out += "    },\n";
    }
    return out + "};\n";
}

}  // namespace

EnglishScenario convertEnglishScenario(const std::vector<SourceFile>& chapters,
                                       const SourceFile& dialogue, const EnglishWindow& window) {
    EnglishScenario scenario;
    if (chapters.size() != kStoryChapters) {
        scenario.errors.push_back("the English story needs " + std::to_string(kStoryChapters) +
                                  " chapter files, got " + std::to_string(chapters.size()));
        return scenario;
    }
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        scenario.errors.push_back("iconv cannot convert UTF-8 to CP932");
        return scenario;
    }
    for (const SourceFile& chapter : chapters) {
        scenario.story.push_back(
            encodeUnit(converter, chapter.path, readPages(chapter.text), window, scenario.errors));
        if (scenario.story.back().size() > static_cast<size_t>(kStoryRows)) {
            scenario.errors.push_back(chapter.path + ": more rows than a chapter holds");
        }
    }
    for (const SourceUnit& block : readDialogueBlocks(dialogue, kDialogueBlocks, scenario.errors)) {
        scenario.dialogue.push_back(
            encodeUnit(converter, block.path, block.pages, window, scenario.errors));
        if (scenario.dialogue.back().size() > static_cast<size_t>(kDialogueRows)) {
            scenario.errors.push_back(block.path + ": " + block.name +
                                      " has more rows than a block holds");
        }
    }
    iconv_close(converter);
    return scenario;
}

std::string englishTablesSource(const EnglishScenario& scenario) {
    return "// Made by orvenna_scenario from the files in scenario/en/: edit those, not this.\n"
           "#include \"story/ScenarioText.h\"\n\n"
           "namespace orv {\n\n" +
           table("const char kEnglishStoryText[kStoryChapters][kStoryRows][kRowBytes]",
                 scenario.story, "chapter") +
           "\n" +
           table("const char kEnglishDialogueText[kDialogueBlocks][kDialogueRows][kRowBytes]",
                 scenario.dialogue, "block") +
           "\n}  // namespace orv\n";
}

}  // namespace orv::scenario
