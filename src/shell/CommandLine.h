#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/Language.h"

namespace orv {

// What the command line asks of a run. Other tools drive the game through these options, so
// their names and meanings stay as they are.
struct CommandLine {
    bool help = false;     // print the list of options and run nothing
    bool version = false;  // print the version and run nothing
    std::string dataDir;   // empty: the pack beside the executable, else the installed one
    std::string saveDir;   // empty: the player's usual save folder
    bool headless = false;
    int frames = -1;  // -1: until the window is closed or the game quits
    std::string inputFile;
    std::string recordFile;
    std::optional<uint64_t> seed;
    std::string dumpStateFile;
    std::string traceFile;
    std::string screenshotFile;
    int stage = 0;                     // 1..5: start in that stage instead of the title
    int boss = 0;                      // 1..5: start at that boss's battle
    std::optional<int> story;          // 0..8: start at the first page of that story chapter
    int practiceStage = 0;             // 1..5: practise that stage, once reached
    int practiceBoss = 0;              // 1..5: practise that boss's battle, once reached
    std::string replayFile;            // a stage replay to watch, or with `headless` to check
    std::optional<Language> language;  // for this run, over the kept choice and the locale
};

// Reads argv; a lone FILE.orvrep (as the desktop passes a replay opened with the game) stands for
// --replay FILE. On a mistake (an unknown option, a value that is missing, not a number or out of
// range, options that do not go together) returns false with a message naming the option.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& options, std::string& error);

// The short usage shown after a mistake.
extern const char* const kUsage;

// The usage and one line for each option, for --help.
std::string helpText();

// "orvenna <version>", for --version.
std::string versionText();

// One option as --help and the manual page describe it.
struct OptionHelp {
    std::string_view name;
    std::string_view value;  // what the value stands for; empty when the option takes none
    std::string_view help;
};
std::vector<OptionHelp> optionHelp();

}  // namespace orv
