#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/GameFixture.h"

namespace orv::test {
namespace {

// Runs the game binary in a scratch folder; returns its exit status.
class GameBinary : public ::testing::Test {
  protected:
    int run(const std::string& arguments) {
        const std::string command = "cd '" + folder.path().string() + "' && '" +
                                    ORVENNA_GAME_BINARY + "' --data '" + ORVENNA_TEST_DATA_DIR +
                                    "' " + arguments + " > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string read(const std::string& name) {
        std::ifstream in(folder.path() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }

    TempSaveFolder folder;
};

TEST_F(GameBinary, HeadlessRunDumpsTheStateAndTracesEveryFrame) {
    ASSERT_EQ(run("--headless --frames 300 --dump-state s.json --trace t.json"), 0);
    const std::string dump = read("s.json");
    EXPECT_NE(dump.find("\"scene\":3,"), std::string::npos);
    EXPECT_NE(dump.find("\"frameCounter\":300,"), std::string::npos);
    const std::string trace = read("t.json");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 300);
    EXPECT_NE(trace.find("{\"frame\":299,\"scene\":3,"), std::string::npos);
}

// Logo and warning passed with Space, then the settings chosen from the title menu and left
// through save and return.
TEST_F(GameBinary, StartsAtTheLogoAndReachesTheSettingsThroughTheTitle) {
    write("in.txt",
          "0-127 space\n158 down\n160 down\n162 space\n"
          "195 down\n197 down\n199 down\n201 space\n");
    ASSERT_EQ(run("--headless --frames 210 --input in.txt --dump-state s.json --trace t.json"), 0);
    const std::string trace = read("t.json");
    EXPECT_TRUE(
        trace.starts_with("{\"frame\":0,\"scene\":3,\"draws\":[{\"op\":\"image\","
                          "\"image\":\"bg\\\\r.bmp\""))
        << trace.substr(0, 200);
    EXPECT_NE(trace.find("{\"frame\":170,\"scene\":5,"), std::string::npos);
    EXPECT_NE(read("s.json").find("\"scene\":3,"), std::string::npos);
    EXPECT_EQ(read("save/setting.dat").size(), 28u);
}

TEST_F(GameBinary, ABadInputScriptIsReportedAndNothingRuns) {
    write("in.txt", "0-10 z\n11 fly\n");
    EXPECT_EQ(run("--headless --frames 10 --input in.txt --dump-state s.json"), 2);
    EXPECT_NE(read("err.txt").find("line 2: unknown key 'fly'"), std::string::npos);
    EXPECT_TRUE(read("s.json").empty());
}

TEST_F(GameBinary, MistakenOptionsAreReportedByNameWithTheUsage) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--frames many",
         "orvenna: --frames needs a whole number from 0 to 2000000000, not 'many'\n"},
        {"--frames 99999999999", "orvenna: --frames needs a whole number from 0 to 2000000000"},
        {"--volume 3", "orvenna: unknown option '--volume'\n"},
        {"--headless --stage", "orvenna: --stage needs a value: --stage K\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.arguments), 2) << c.arguments;
        const std::string err = read("err.txt");
        EXPECT_TRUE(err.starts_with(c.message)) << err;
        EXPECT_NE(err.find("usage: orvenna"), std::string::npos) << c.arguments;
        EXPECT_TRUE(read("out.txt").empty()) << c.arguments;
    }
}

TEST_F(GameBinary, HelpListsTheOptionsAndRunsNothing) {
    ASSERT_EQ(run("--help --dump-state s.json"), 0);
    const std::string out = read("out.txt");
    EXPECT_TRUE(out.starts_with("usage: orvenna")) << out;
    EXPECT_NE(out.find("\n  --frames N "), std::string::npos) << out;
    EXPECT_NE(out.find("\n  --boss K "), std::string::npos) << out;
    EXPECT_TRUE(read("err.txt").empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "s.json"));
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

// The window's back end records its own seed; replayed headless, the run ends the same.
TEST_F(GameBinary, AWindowedRunReplaysHeadless) {
    write("in.txt", "2 space\n5-700 z\n5-300 left\n301-700 right\n");
    ASSERT_EQ(run("--stage 1 --frames 700 --input in.txt --record rec.txt --dump-state window.json "
                  "--screenshot last.png"),
              0);
    const std::string recording = read("rec.txt");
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
