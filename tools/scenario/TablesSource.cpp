#include "TablesSource.h"

#include <cstdio>

#include "Cp932Encoder.h"

namespace orv::scenario {

namespace {

// A string literal of the row: control letters as they are, every other byte as a three-digit
// octal escape (a following digit can never extend it, and a second byte that happens to be a
// backslash or quote stays harmless).
std::string literal(const std::string& row) {
    std::string out = "\"";
    for (const char byte : row) {
        if (isControlLetter(byte)) {
            out += byte;
            continue;
        }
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

std::string tablesSource(const Scenario& scenario) {
    return "// Made by orvenna_scenario from the files in scenario/: edit those, not this.\n"
           "#include \"story/ScenarioText.h\"\n\n"
           "namespace orv {\n\n" +
           table("const char kStoryText[kStoryChapters][kStoryRows][kRowBytes]", scenario.story,
                 "chapter") +
           "\n" +
           table("const char kDialogueText[kDialogueBlocks][kDialogueRows][kRowBytes]",
                 scenario.dialogue, "block") +
           "\n}  // namespace orv\n";
}

}  // namespace orv::scenario
