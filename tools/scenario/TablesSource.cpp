/*
 * Writes rows of bytes as C++ array definitions, with one string literal per row and one braced
 * group per chapter or block. The caller's predicate decides which bytes stay readable; the rest
 * become octal escapes.
 */
#include "TablesSource.h"

#include <cstdio>

#include "Cp932Encoder.h"

namespace orv::scenario {

namespace {

std::string literal(const std::string& row, bool (*keptAsTheyAre)(char)) {
    std::string out = "\"";
    for (const char byte : row) {
        if (keptAsTheyAre(byte)) {
            out += byte;
            continue;
        }
        char escape[8];
        // Exactly three digits are written because an octal escape ends after three, so a kept "7"
        // after byte 82 gives \2027 and stays a separate character. The cast keeps bytes above 7F
        // from printing as negative numbers.
        std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(byte));
        out += escape;
    }
    return out + "\"";
}

}  // namespace

std::string tableDefinition(const char* declaration,
                            const std::vector<std::vector<std::string>>& parts,
                            const char* partName, bool (*keptAsTheyAre)(char)) {
    std::string out = std::string(declaration) + " = {\n";
    for (size_t p = 0; p < parts.size(); ++p) {
        // An empty part still gets its braces, so the parts after it keep their index.
        out += "    {  // " + std::string(partName) + " " + std::to_string(p) + "\n";
        for (const std::string& row : parts[p]) {
            out += "        " + literal(row, keptAsTheyAre) + ",\n";
        }
        out += "    },\n";
    }
    return out + "};\n";
}

// Writes whatever rows it is given, so the caller has to look at scenario.errors first.
std::string tablesSource(const Scenario& scenario) {
    return "// Made by orvenna_scenario from the files in scenario/: edit those, not this.\n"
           "#include \"story/ScenarioText.h\"\n\n"
           "namespace orv {\n\n" +
           tableDefinition("const char kStoryText[kStoryChapters][kStoryRows][kRowBytes]",
                           scenario.story, "chapter", isControlLetter) +
           "\n" +
           tableDefinition("const char kDialogueText[kDialogueBlocks][kDialogueRows][kRowBytes]",
                           scenario.dialogue, "block", isControlLetter) +
           "\n}  // namespace orv\n";
}

}  // namespace orv::scenario
