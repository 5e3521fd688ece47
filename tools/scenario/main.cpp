// orvenna_scenario OUTPUT DIALOGUE CHAPTER0 ... CHAPTER8
// Turns the scenario sources into the C++ source of the game's text tables, or lists every
// problem it finds and fails.
#include <fstream>
#include <iostream>
#include <sstream>

#include "Scenario.h"
#include "TablesSource.h"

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

int main(int argc, char** argv) {
    using namespace orv::scenario;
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
    const Scenario scenario = convertScenario(files, dialogue);
    for (const std::string& error : scenario.errors) std::cerr << error << "\n";
    if (!scenario.errors.empty()) {
        std::cerr << "the scenario has " << scenario.errors.size() << " problems; see "
                  << "scenario/README.md\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << tablesSource(scenario);
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
