/*
 * Checks how an argument list becomes a CommandLine: which field each option fills, which
 * combinations are refused and how each refusal is worded. The parsing cases go through parse,
 * which puts a program name in front and hands the list to parseCommandLine; the caller owns the
 * options and the error text that come back. Accepted lines are checked field by field. Refused
 * lines sit in a table whose messages are compared whole, so a change to a range, an option name
 * or the wording has to be made here too.
 */
#include <gtest/gtest.h>

#include "shell/CommandLine.h"

namespace orv::test {
namespace {

// The list is taken by value, so inserting the program name leaves the shared MistakeCase
// parameters as they were. {"--stage", "3"} arrives with argc 3 and its first option at index 1,
// as main would get it. Unlike main's argv, the array has no null pointer after its last argument,
// so the count is its only bound.
bool parse(std::vector<const char*> args, CommandLine& options, std::string& error) {
    args.insert(args.begin(), "orvenna");
    return parseCommandLine(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(CommandLine, ReadsEveryOption) {
    CommandLine options;
    std::string error;
    // The options have to suit one another to be accepted in one line: --trace needs --headless,
    // and --stage stands without --boss or --story.
    ASSERT_TRUE(parse(
        {"--data", "pack", "--headless", "--frames", "300", "--input", "in.txt", "--record",
         "rec.txt", "--seed", "42", "--dump-state", "s.json", "--trace", "t.json", "--stage", "3"},
        options, error))
        << error;
    EXPECT_EQ(options.dataDir, "pack");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 300);
    EXPECT_EQ(options.inputFile, "in.txt");
    EXPECT_EQ(options.recordFile, "rec.txt");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.dumpStateFile, "s.json");
    EXPECT_EQ(options.traceFile, "t.json");
    EXPECT_EQ(options.stage, 3);
}

TEST(CommandLine, HelpIsAskedForAndSkipsTheChecksOfTheRest) {
    CommandLine options;
    std::string error;
    // On its own, --screenshot without --frames is an error (ScreenshotWithoutFrames below), so
    // success here shows that --help lifts that check.
    ASSERT_TRUE(parse({"--screenshot", "a.png", "--help"}, options, error)) << error;
    EXPECT_TRUE(options.help);
}

TEST(CommandLine, VersionIsAskedForAndNamesTheGame) {
    CommandLine options;
    std::string error;
    ASSERT_TRUE(parse({"--screenshot", "a.png", "--version"}, options, error)) << error;
    EXPECT_TRUE(options.version);
    // The space after the name keeps a longer name from passing, and the version itself is left
    // open so that a new release does not break the test.
    EXPECT_TRUE(versionText().starts_with("orvenna ")) << versionText();
    EXPECT_TRUE(versionText().ends_with("\n"));
}

TEST(CommandLine, ReadsTheSaveFolder) {
    CommandLine options;
    std::string error;
    // The space stays in the folder name because the whole name is one argument.
    ASSERT_TRUE(parse({"--save-dir", "my saves"}, options, error)) << error;
    EXPECT_EQ(options.saveDir, "my saves");
}

TEST(CommandLine, HelpHasOneLineForEveryOption) {
    const std::string help = helpText();
    // Each pattern starts with a line break and two spaces, so an option is found only at the
    // start of its own line and not where another option's text mentions it.
    for (const char* line :
         {"\n  --help ", "\n  --version ", "\n  --data DIR ", "\n  --save-dir DIR ",
          "\n  --headless ", "\n  --frames N ", "\n  --input FILE ", "\n  --record FILE ",
          "\n  --seed N ", "\n  --dump-state FILE ", "\n  --trace FILE ", "\n  --screenshot FILE ",
          "\n  --stage K ", "\n  --boss K ", "\n  --story K ", "\n  --replay FILE "}) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
    EXPECT_TRUE(help.starts_with("usage: orvenna"));
}

// One refused command line. The name ends up in the test's name, so it has to be unique in the
// table and made of letters, digits or underscores.
struct MistakeCase {
    const char* name;
    std::vector<const char*> args;
    const char* message;  // the error says this, naming the option
};

class CommandLineMistake : public ::testing::TestWithParam<MistakeCase> {};

// Only the result and the message are checked; what a refused line leaves in the options is not
// fixed here.
TEST_P(CommandLineMistake, IsRefusedWithAMessageNamingTheOption) {
    const MistakeCase& c = GetParam();
    CommandLine options;
    std::string error;
    EXPECT_FALSE(parse(c.args, options, error));
    EXPECT_EQ(error, c.message);
}

// Numbers are tried just outside their range, such as 0 and 6 for 1 to 5. "--headless" after
// --data counts as a missing value, while "-1" after --frames is read as a value and refused for
// its range. A bare b.orvrep conflicts with --seed just as --replay would, and a second replay
// file is a stray argument.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineMistake,
    ::testing::Values(
        MistakeCase{"MissingValueAtTheEnd", {"--frames"}, "--frames needs a value: --frames N"},
        MistakeCase{"NextOptionInsteadOfAValue",
                    {"--data", "--headless"},
                    "--data needs a value: --data DIR"},
        MistakeCase{"NotANumber",
                    {"--frames", "ten"},
                    "--frames needs a whole number from 0 to 2000000000, not 'ten'"},
        MistakeCase{"NumberWithTrailingText",
                    {"--frames", "30x"},
                    "--frames needs a whole number from 0 to 2000000000, not '30x'"},
        MistakeCase{"NegativeFrames",
                    {"--frames", "-1"},
                    "--frames needs a whole number from 0 to 2000000000, not '-1'"},
        MistakeCase{"StageAboveFive",
                    {"--stage", "6"},
                    "--stage needs a whole number from 1 to 5, not '6'"},
        MistakeCase{
            "BossZero", {"--boss", "0"}, "--boss needs a whole number from 1 to 5, not '0'"},
        MistakeCase{"SeedNotANumber",
                    {"--seed", "x"},
                    "--seed needs a whole number from 0 to 18446744073709551615, not 'x'"},
        MistakeCase{"UnknownOption", {"--fullscreen", "1"}, "unknown option '--fullscreen'"},
        MistakeCase{"UnknownShortOption", {"-f"}, "unknown option '-f'"},
        MistakeCase{"StrayArgument",
                    {"--headless", "stage2"},
                    "unexpected argument 'stage2' (options start with --)"},
        MistakeCase{"StageWithBoss",
                    {"--stage", "1", "--boss", "2"},
                    "--stage, --boss and --story cannot be used together"},
        MistakeCase{"StoryWithStage",
                    {"--story", "0", "--stage", "1"},
                    "--stage, --boss and --story cannot be used together"},
        MistakeCase{"StoryAboveEight",
                    {"--story", "9"},
                    "--story needs a whole number from 0 to 8, not '9'"},
        MistakeCase{"ScreenshotWithoutFrames",
                    {"--screenshot", "a.png"},
                    "--screenshot needs --frames N: it saves the last frame"},
        MistakeCase{"ScreenshotHeadless",
                    {"--headless", "--frames", "5", "--screenshot", "a.png"},
                    "--screenshot draws with the real renderer: leave out --headless"},
        MistakeCase{"TraceWithAWindow",
                    {"--trace", "t.json"},
                    "--trace records what the headless back end sees: add --headless"},
        MistakeCase{"ReplayWithStage",
                    {"--replay", "a.orvrep", "--stage", "2"},
                    "--replay plays the stage, keys and random seed its file holds: leave out "
                    "--stage"},
        MistakeCase{"ReplayWithSeed",
                    {"b.orvrep", "--seed", "4"},
                    "--replay plays the stage, keys and random seed its file holds: leave out "
                    "--seed"},
        MistakeCase{"TwoReplays",
                    {"a.orvrep", "b.orvrep"},
                    "unexpected argument 'b.orvrep' (options start with --)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop opens a replay with the game as "orvenna FILE".
TEST(CommandLine, ALoneReplayFileIsWatched) {
    CommandLine options;
    std::string error;
    // A bare argument is taken as the replay file here, whereas the bare stage2 in the table above
    // is refused.
    ASSERT_TRUE(parse({"/home/p/replays/stage3-20261215-142501-1284300.orvrep"}, options, error))
        << error;
    EXPECT_EQ(options.replayFile, "/home/p/replays/stage3-20261215-142501-1284300.orvrep");
    EXPECT_FALSE(options.headless);
}

TEST(CommandLine, ReadsAStoryChapterFromZero) {
    CommandLine options;
    std::string error;
    // Chapter 0 can be asked for, so the field is an optional: a plain 0 could not tell the first
    // chapter from none.
    EXPECT_FALSE(options.story.has_value()) << "no chapter unless asked";
    ASSERT_TRUE(parse({"--story", "0"}, options, error)) << error;
    EXPECT_EQ(options.story, 0);
}

}  // namespace
}  // namespace orv::test
