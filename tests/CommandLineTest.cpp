#include <gtest/gtest.h>

#include "shell/CommandLine.h"

namespace orv::test {
namespace {

bool parse(std::vector<const char*> args, CommandLine& options, std::string& error) {
    args.insert(args.begin(), "orvenna");
    return parseCommandLine(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(CommandLine, ReadsEveryOption) {
    CommandLine options;
    std::string error;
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

TEST(CommandLine, RefusesMistakes) {
    const std::vector<std::vector<const char*>> cases = {
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--stage", "6"},
        {"--boss", "0"},
        {"--stage", "1", "--boss", "2"},
        {"--story", "9"},
        {"--story", "-1"},
        {"--story", "0", "--stage", "1"},
        {"--boss", "1", "--story", "3"},
        {"--seed", "x"},
        {"--fullscreen", "1"},
        {"--screenshot", "a.png"},
        {"--headless", "--frames", "5", "--screenshot", "a.png"},
        {"--trace", "t.json"},
    };
    for (const auto& args : cases) {
        CommandLine options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << args.front();
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, ReadsAStoryChapterFromZero) {
    CommandLine options;
    std::string error;
    EXPECT_FALSE(options.story.has_value()) << "no chapter unless asked";
    ASSERT_TRUE(parse({"--story", "0"}, options, error)) << error;
    EXPECT_EQ(options.story, 0);
}

}  // namespace
}  // namespace orv::test
