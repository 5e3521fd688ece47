// orvenna_scenario OUTPUT DIALOGUE CHAPTER0 ... CHAPTER8
// Turns the scenario sources into the C++ source of the game's text tables, or lists every
// problem it finds and fails.
// orvenna_scenario --english OUTPUT DIALOGUE CHAPTER0 ... CHAPTER8
// The same for the English scenario: every page set in the English face as the message window
// sets it, broken between words; a page that does not fit fails, named by file, line and page.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "EnglishTables.h"
#include "FaceMeasure.h"
#include "Scenario.h"
#include "TablesSource.h"
#include "state/TextFace.h"
#include "story/MessageWindow.h"
#include "story/ScenarioText.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    return true;
}

}  // namespace

// The window's lines, as wide as the Japanese text's 33 characters, four to a page.
constexpr int kEnglishPageLines = 4;

bool writeSource(const char* path, const std::string& source) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) std::cerr << path << ": cannot be written\n";
    return static_cast<bool>(out);
}

int convertEnglish(const char* output, const std::vector<orv::scenario::SourceFile>& chapters,
                   const orv::scenario::SourceFile& dialogue) {
    using namespace orv::scenario;
    FaceMeasure face;
    std::string error;
    if (!face.open(orv::kGaramondFace, orv::kMessageType.fontSize, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    const EnglishWindow window{orv::kLineCharacters * orv::kMessageType.fontSize, kEnglishPageLines,
                               [&face](std::string_view text) { return face.width(text); }};
    const EnglishScenario scenario = convertEnglishScenario(chapters, dialogue, window);
    for (const std::string& problem : scenario.errors) std::cerr << problem << "\n";
    if (!scenario.errors.empty()) {
        std::cerr << "the English scenario has " << scenario.errors.size() << " problems\n";
        return 1;
    }
    return writeSource(output, englishTablesSource(scenario)) ? 0 : 1;
}

int main(int argc, char** argv) {
    using namespace orv::scenario;
    const bool english = argc > 1 && std::string_view(argv[1]) == "--english";
    if (english) {
        ++argv;
        --argc;
    }
    if (argc < 3) {
        std::cerr << "usage: orvenna_scenario OUTPUT DIALOGUE CHAPTER0 ... CHAPTER8\n";
        return 2;
    }
    std::vector<SourceFile> files;
    for (int a = 2; a < argc; ++a) {
        files.push_back({argv[a], {}});
        if (!readFile(argv[a], files.back().text)) {
            std::cerr << argv[a] << ": cannot be read\n";
            return 1;
        }
    }
    const SourceFile dialogue = files.front();
    files.erase(files.begin());
    if (english) return convertEnglish(argv[1], files, dialogue);
    const Scenario scenario = convertScenario(files, dialogue);
    for (const std::string& error : scenario.errors) std::cerr << error << "\n";
    if (!scenario.errors.empty()) {
        std::cerr << "the scenario has " << scenario.errors.size() << " problems; see "
                  << "scenario/README.md\n";
        return 1;
    }
    return writeSource(argv[1], tablesSource(scenario)) ? 0 : 1;
}
