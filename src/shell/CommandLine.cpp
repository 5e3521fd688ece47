/*
 * Turns the program's arguments into a CommandLine and builds the help and version texts. One
 * table holds the options' names, value placeholders and help lines, and both the parser and the
 * help read it. parseCommandLine looks an argument up there, takes the following one when the
 * option needs a value, and lets apply store it. Once the arguments are read, checkCombinations
 * judges the result as a whole, using the fields' defaults to tell which options were given. The
 * first mistake stops the work with a message in error.
 */
#include "shell/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "state/GameState.h"

namespace orv {

const char* const kUsage =
    "usage: orvenna [options]\n"
    "Run 'orvenna --help' for the list of options.\n";

namespace {

// Ties a row of kOptions to its case in apply: a new option needs an enumerator, a row and a case.
enum class Id {
    Help,
    Version,
    Data,
    SaveDir,
    Headless,
    Frames,
    Input,
    Record,
    Seed,
    DumpState,
    Trace,
    Screenshot,
    Stage,
    Boss,
    Story,
    PracticeStage,
    PracticeBoss,
    Replay,
    Language,
};

// The views point at string literals, so they stay valid for the whole run, also in the copies
// optionHelp hands out.
struct Option {
    Id id;
    std::string_view name;
    std::string_view value;  // what the value stands for; empty when the option takes none
    std::string_view help;
};

// --help lists the rows in this order. An empty value text makes parseCommandLine take no further
// argument for the option. The ranges in the help lines are written by hand and must change
// together with kStages and kLastStoryChapter.
constexpr Option kOptions[] = {
    {Id::Help, "--help", "", "show this list and exit"},
    {Id::Version, "--version", "", "show the version and exit"},
    {Id::Data, "--data", "DIR",
     "folder holding bg, chara, cg, title, BGM and SE (default: data beside the game, else the "
     "installed pack)"},
    {Id::SaveDir, "--save-dir", "DIR",
     "folder for the settings, the save slot and the records (default: save in the working "
     "folder for the game in its build tree, else $XDG_DATA_HOME/orvenna)"},
    {Id::Headless, "--headless", "",
     "no window and no sound; every draw, sound and wait is recorded"},
    {Id::Frames, "--frames", "N", "stop after N iterations of the frame loop, loading included"},
    {Id::Input, "--input", "FILE", "keys held by frame, one range a line: FROM[-TO] KEY..."},
    {Id::Record, "--record", "FILE", "write the keys held in every frame and the seed, to replay"},
    {Id::Seed, "--seed", "N", "the random seed (default: 1 headless, the clock otherwise)"},
    {Id::DumpState, "--dump-state", "FILE",
     "write the whole game state as JSON after the last frame"},
    {Id::Trace, "--trace", "FILE",
     "with --headless: one JSON line a frame of what was drawn and played"},
    {Id::Screenshot, "--screenshot", "FILE",
     "with --frames N: save the last frame as PNG (no display needed)"},
    {Id::Stage, "--stage", "K", "start in stage K (1 to 5) at its opening dialogue"},
    {Id::Boss, "--boss", "K", "start at the battle of boss K (1 to 5)"},
    {Id::Story, "--story", "K", "start at the first page of story chapter K (0 to 8)"},
    {Id::PracticeStage, "--practice-stage", "K",
     "practise stage K (1 to 5) once reached in this save folder, as the practice menu does"},
    {Id::PracticeBoss, "--practice-boss", "K",
     "practise the battle of boss K (1 to 5) once its stage is reached in this save folder"},
    {Id::Replay, "--replay", "FILE",
     "watch a stage replay (FILE.orvrep alone does the same); with --headless, check it"},
    {Id::Language, "--language", "ja|en",
     "play in Japanese or English this time (default: the language chosen in the game, else "
     "the locale's: Japanese for ja*, C and POSIX, English for any other)"},
};

constexpr std::string_view kReplaySuffix = ".orvrep";

// Below the largest 32-bit int, 2,147,483,647, so the cast to the int field frames loses nothing.
constexpr long long kMostFrames = 2'000'000'000;
constexpr int kLastStoryChapter = 8;

// Matches whole names only: neither --frame nor --frames=10 finds --frames. The pointer leads into
// the constant table; nullptr means no such option.
const Option* findOption(std::string_view name) {
    for (const Option& option : kOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// Succeeds only if the number fills the whole text. For "12x" from_chars stops at the x, short of
// the end, so the result is false; an empty text, a leading space or plus sign and a number too
// large for the type fail as well.
template <class Number>
bool parseNumber(std::string_view text, Number& value) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size();
}

// Reads a whole number from low to high into target.
template <class Target>
bool readNumber(const Option& option, std::string_view value, long long low, long long high,
                Target& target, std::string& error) {
    // Parsed as long long, so a value too large for an int target is refused by the range check
    // instead of being cut short. For --story 9, 9 is above 8: target keeps its old value and
    // error names the range 0 to 8.
    long long parsed = 0;
    if (!parseNumber(value, parsed) || parsed < low || parsed > high) {
        error = std::string(option.name) + " needs a whole number from " + std::to_string(low) +
                " to " + std::to_string(high) + ", not '" + std::string(value) + "'";
        return false;
    }
    target = static_cast<Target>(parsed);
    return true;
}

// The value is empty for options that take none. When an option is given twice, the later value
// replaces the earlier one.
bool apply(const Option& option, std::string_view value, CommandLine& options, std::string& error) {
    switch (option.id) {
        case Id::Help:
            options.help = true;
            return true;
        case Id::Version:
            options.version = true;
            return true;
        case Id::Data:
            options.dataDir = value;
            return true;
        case Id::SaveDir:
            options.saveDir = value;
            return true;
        case Id::Headless:
            options.headless = true;
            return true;
        case Id::Frames:
            return readNumber(option, value, 0, kMostFrames, options.frames, error);
        case Id::Input:
            options.inputFile = value;
            return true;
        case Id::Record:
            options.recordFile = value;
            return true;
        case Id::Seed: {
            // The range reaches past long long, so this does not go through readNumber; the
            // unsigned type makes parseNumber refuse "-1".
            uint64_t seed = 0;
            if (!parseNumber(value, seed)) {
                error = "--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX) +
                        ", not '" + std::string(value) + "'";
                return false;
            }
            options.seed = seed;
            return true;
        }
        case Id::DumpState:
            options.dumpStateFile = value;
            return true;
        case Id::Trace:
            options.traceFile = value;
            return true;
        case Id::Screenshot:
            options.screenshotFile = value;
            return true;
        case Id::Stage:
            return readNumber(option, value, 1, kStages, options.stage, error);
        case Id::Boss:
            return readNumber(option, value, 1, kStages, options.boss, error);
        case Id::PracticeStage:
            return readNumber(option, value, 1, kStages, options.practiceStage, error);
        case Id::PracticeBoss:
            return readNumber(option, value, 1, kStages, options.practiceBoss, error);
        case Id::Story: {
            // Chapter 0 is a valid choice, so the optional field, not a zero, tells whether
            // --story was given.
            int chapter = 0;
            if (!readNumber(option, value, 0, kLastStoryChapter, chapter, error)) return false;
            options.story = chapter;
            return true;
        }
        case Id::Replay:
            options.replayFile = value;
            return true;
        case Id::Language:
            options.language = languageFromCode(value);
            if (!options.language) {
                error = "--language needs ja or en, not '" + std::string(value) + "'";
                return false;
            }
            return true;
    }
    return true;
}

// Options that only make sense together, or not at all together.
bool checkCombinations(const CommandLine& options, std::string& error) {
    // Below 1 covers both the default -1, when --frames is absent, and --frames 0, which leaves no
    // last frame to save.
    if (!options.screenshotFile.empty() && options.frames < 1) {
        error = "--screenshot needs --frames N: it saves the last frame";
        return false;
    }
    if (!options.screenshotFile.empty() && options.headless) {
        error = "--screenshot draws with the real renderer: leave out --headless";
        return false;
    }
    if (!options.traceFile.empty() && !options.headless) {
        error = "--trace records what the headless back end sees: add --headless";
        return false;
    }
    // readNumber refuses 0 for --stage and --boss, so 0 here means not given. --stage 2 --boss 3
    // adds up to 1 + 1 + 0 = 2 and is refused.
    const int startingPoints =
        (options.stage != 0) + (options.boss != 0) + options.story.has_value();
    if (startingPoints > 1) {
        error = "--stage, --boss and --story cannot be used together";
        return false;
    }
    const int practices = (options.practiceStage != 0) + (options.practiceBoss != 0);
    // Both practice options give 2 + 0 and one of them with --stage gives 1 + 1, so both are
    // refused; a practice alone gives 1 and passes.
    if (practices > 0 && practices + startingPoints > 1) {
        error =
            "a practice starts where it says: leave out --stage, --boss, --story or the other "
            "practice option";
        return false;
    }
    if (!options.replayFile.empty()) {
        // --screenshot needs no row: it passed the first check only with --frames, which is
        // refused here. --seed 0 and --frames 0 count as given too.
        const std::pair<bool, const char*> others[] = {
            {options.stage != 0, "--stage"},
            {options.boss != 0, "--boss"},
            {options.story.has_value(), "--story"},
            {!options.inputFile.empty(), "--input"},
            {options.practiceStage != 0, "--practice-stage"},
            {options.practiceBoss != 0, "--practice-boss"},
            {!options.recordFile.empty(), "--record"},
            {options.seed.has_value(), "--seed"},
            {options.frames >= 0, "--frames"},
            {!options.traceFile.empty(), "--trace"},
        };
        for (const auto& [given, name] : others) {
            if (!given) continue;
            error = std::string(
                        "--replay plays the stage, keys and random seed its file holds: "
                        "leave out ") +
                    name;
            return false;
        }
    }
    return true;
}

}  // namespace

bool parseCommandLine(int argc, const char* const* argv, CommandLine& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const Option* option = findOption(argument);
        // A bare replay name is taken only while no replay is set; a second one falls through to
        // the unexpected-argument error.
        if (option == nullptr && argument.ends_with(kReplaySuffix) && !argument.starts_with("-") &&
            options.replayFile.empty()) {
            options.replayFile = argument;
            continue;
        }
        if (option == nullptr) {
            error = argument.starts_with("-") ? "unknown option '" + std::string(argument) + "'"
                                              : "unexpected argument '" + std::string(argument) +
                                                    "' (options start with --)";
            return false;
        }
        std::string_view value;
        if (!option->value.empty()) {
            // A value never starts with "--": that is the next option, so this one has none.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
                error = std::string(option->name) + " needs a value: " + std::string(option->name) +
                        " " + std::string(option->value);
                return false;
            }
            // Stepping i past the value keeps the loop from reading it as an option. A single dash
            // is let through, so --frames -1 gets here and is refused by readNumber's range.
            value = argv[++i];
        }
        if (!apply(*option, value, options, error)) return false;
    }
    // --help and --version run nothing, so clashing options do not matter: --help --stage 1 --boss
    // 2 still succeeds.
    return options.help || options.version || checkCombinations(options, error);
}

std::string helpText() {
    constexpr std::size_t kHelpColumn = 22;
    std::string text = "usage: orvenna [options]\n\nOptions:\n";
    for (const OptionHelp& option : optionHelp()) {
        std::string line = "  " + std::string(option.name);
        if (!option.value.empty()) line.append(" ").append(option.value);
        // Pads to 22 characters, but leaves at least one space after a longer name: "  --help"
        // grows from 8 to 22.
        line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
        text += line + std::string(option.help) + "\n";
    }
    return text;
}

std::string versionText() {
    // ORVENNA_VERSION must be a string literal, as the compiler joins it with its neighbours.
    return "orvenna " ORVENNA_VERSION "\n";
}

std::vector<OptionHelp> optionHelp() {
    std::vector<OptionHelp> list;
    for (const Option& option : kOptions) list.push_back({option.name, option.value, option.help});
    return list;
}

}  // namespace orv
