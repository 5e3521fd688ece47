#include <gtest/gtest.h>

#include <algorithm>

#include "support/GameBinary.h"

namespace orv::test {
namespace {

TEST_F(GameBinary, HeadlessRunDumpsTheStateAndTracesEveryFrame) {
    ASSERT_EQ(run("--headless --frames 300 --dump-state s.json --trace t.json"), 0);
    const std::string dump = read("s.json");
    EXPECT_NE(dump.find("\"scene\":3,"), std::string::npos);
    EXPECT_NE(dump.find("\"frameCounter\":300,"), std::string::npos);
    const std::string trace = read("t.json");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 300);
    EXPECT_NE(trace.find("{\"frame\":299,\"scene\":3,"), std::string::npos);
}

TEST_F(GameBinary, ABadInputScriptIsReportedAndNothingRuns) {
    write("in.txt", "0-10 z\n11 fly\n");
    EXPECT_EQ(run("--headless --frames 10 --input in.txt --dump-state s.json"), 2);
    EXPECT_NE(read("err.txt").find("line 2: unknown key 'fly'"), std::string::npos);
    EXPECT_TRUE(read("s.json").empty());
}

TEST_F(GameBinary, AMistakenOptionIsReportedWithTheUsage) {
    EXPECT_EQ(run("--frames many"), 2);
    EXPECT_NE(read("err.txt").find("usage: orvenna"), std::string::npos);
}

TEST_F(GameBinary, ARecordedRunReplaysToTheSameState) {
    write("in.txt", "2 space\n5-900 z\n5-300 left\n301-700 right down\n701-900 up lshift\n");
    ASSERT_EQ(run("--headless --stage 1 --frames 900 --seed 5 --input in.txt --record rec.txt "
                  "--dump-state first.json"),
              0);
    ASSERT_EQ(run("--headless --stage 1 --frames 900 --seed 5 --input rec.txt "
                  "--dump-state replay.json"),
              0);
    EXPECT_NE(read("rec.txt").find("--seed 5"), std::string::npos);
    EXPECT_EQ(read("replay.json"), read("first.json"));
    EXPECT_NE(read("first.json").find("\"power\":"), std::string::npos);
}

// The window's back end records its own seed; replayed headless, the run ends the same, and
// every state fingerprint of the recording matches on the way.
TEST_F(GameBinary, AWindowedRunReplaysHeadless) {
    write("in.txt", "2 space\n5-700 z\n5-300 left\n301-700 right\n");
    ASSERT_EQ(run("--stage 1 --frames 700 --input in.txt --record rec.txt --dump-state window.json "
                  "--screenshot last.png"),
              0);
    const std::string recording = read("rec.txt");
    EXPECT_NE(recording.find("\nhash 659 "), std::string::npos);
    const std::string firstLine = recording.substr(0, recording.find('\n'));
    const std::string seed = firstLine.substr(firstLine.rfind(' ') + 1);
    ASSERT_EQ(run("--headless --stage 1 --frames 700 --input rec.txt --seed " + seed +
                  " --dump-state replay.json"),
              0);
    EXPECT_EQ(read("replay.json"), read("window.json"));
    EXPECT_FALSE(read("last.png").empty());
}

}  // namespace
}  // namespace orv::test
