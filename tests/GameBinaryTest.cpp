/*
 * Runs the game from its command line and checks what it leaves behind: the exit status, the text
 * in out.txt and err.txt, and the files that options such as --dump-state and --trace write. A
 * test that needs keys first writes an input script into the fixture's folder, then calls run,
 * then reads the results. The replay tests chain two runs, the second fed with the recording of
 * the first, and compare the two state dumps. The story cases parse the dump as JSON to check
 * single fields.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/GameBinary.h"
#include "support/JsonReader.h"

namespace orv::test {
namespace {

TEST_F(GameBinary, HeadlessRunDumpsTheStateAndTracesEveryFrame) {
    // Frames are numbered from 0, so 300 of them give 300 trace lines ending at frame 299, while
    // the dump's counter stands at 300. The comma closing each searched number keeps 3 from
    // matching 30 and 300 from matching 3000.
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
    // The keys after the long Space are down for one frame each, with a released frame between two
    // Downs so that both count as presses. Two Downs and a Space open the settings; three Downs
    // and a Space leave them.
    write("in.txt",
          "0-127 space\n158 down\n160 down\n162 space\n"
          "195 down\n197 down\n199 down\n201 space\n");
    ASSERT_EQ(run("--headless --frames 210 --input in.txt --dump-state s.json --trace t.json"), 0);
    const std::string trace = read("t.json");
    // The trace doubles the backslash as JSON requires and the C++ literal doubles it again, so
    // four here stand for one in the picture's name.
    EXPECT_TRUE(
        trace.starts_with("{\"frame\":0,\"scene\":3,\"draws\":[{\"op\":\"image\","
                          "\"image\":\"bg\\\\r.bmp\""))
        << trace.substr(0, 200);
    // Frame 170 lies between the Space at 162 that opens the settings and the one at 201 that
    // leaves them, so it catches scene 5. The dump, made after the return, has scene 3 again.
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
        // Matched as the start of err.txt. A message ending in a newline pins the whole first
        // line; the one for 99999999999 leaves its end open.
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
    // Help wins over the other option: the status is 0, the usage goes to out.txt and not err.txt,
    // and no dump is made.
    ASSERT_EQ(run("--help --dump-state s.json"), 0);
    const std::string out = read("out.txt");
    EXPECT_TRUE(out.starts_with("usage: orvenna")) << out;
    // The newline and two spaces tie the match to the option's own line in the list, not to a
    // mention elsewhere in the usage.
    EXPECT_NE(out.find("\n  --frames N "), std::string::npos) << out;
    EXPECT_NE(out.find("\n  --boss K "), std::string::npos) << out;
    EXPECT_TRUE(read("err.txt").empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "s.json"));
}

TEST_F(GameBinary, ARecordedRunReplaysToTheSameState) {
    // Ranges overlap and their keys add up: frame 400 holds z, right and down, and frame 800 holds
    // z, up and lshift.
    write("in.txt", "2 space\n5-900 z\n5-300 left\n301-700 right down\n701-900 up lshift\n");
    ASSERT_EQ(run("--headless --stage 1 --frames 900 --seed 5 --input in.txt --record rec.txt "
                  "--dump-state first.json"),
              0);
    ASSERT_EQ(run("--headless --stage 1 --frames 900 --seed 5 --input rec.txt "
                  "--dump-state replay.json"),
              0);
    EXPECT_NE(read("rec.txt").find("--seed 5"), std::string::npos);
    EXPECT_EQ(read("replay.json"), read("first.json"));
    // Two empty dumps would also compare equal, so this makes sure that a real state was compared.
    EXPECT_NE(read("first.json").find("\"power\":"), std::string::npos);
}

// The window's back end records its own seed; replayed headless, the run ends the same, and
// every state fingerprint of the recording matches on the way.
TEST_F(GameBinary, AWindowedRunReplaysHeadless) {
    write("in.txt", "2 space\n5-700 z\n5-300 left\n301-700 right\n");
    // No seed is given here, so the replay has to take it from the recording.
    ASSERT_EQ(run("--stage 1 --frames 700 --input in.txt --record rec.txt --dump-state window.json "
                  "--screenshot last.png"),
              0);
    const std::string recording = read("rec.txt");
    EXPECT_NE(recording.find("\nhash 659 "), std::string::npos);
    const std::string firstLine = recording.substr(0, recording.find('\n'));
    // The seed is the last word of the recording's first line: a line ending in "--seed 5" gives
    // "5".
    const std::string seed = firstLine.substr(firstLine.rfind(' ') + 1);
    ASSERT_EQ(run("--headless --stage 1 --frames 700 --input rec.txt --seed " + seed +
                  " --dump-state replay.json"),
              0);
    EXPECT_EQ(read("replay.json"), read("window.json"));
    EXPECT_FALSE(read("last.png").empty());
}

struct StoryStartCase {
    int storyChapter;
    int chapter;    // the stage step the chapter leads to
    int stillStep;  // the c letters of the chapters before it
};

// Each case starts the game directly at one story chapter and inspects the state after a single
// frame.
class StoryStart : public GameBinary, public ::testing::WithParamInterface<StoryStartCase> {};

TEST_P(StoryStart, OpensTheChapterAtItsFirstRowAsTheGameWouldReachIt) {
    const StoryStartCase& c = GetParam();
    ASSERT_EQ(run("--headless --frames 1 --dump-state s.json --trace t.json --story " +
                  std::to_string(c.storyChapter)),
              0)
        << read("err.txt");
    const std::optional<JsonValue> dump = parseJson(read("s.json"));
    ASSERT_TRUE(dump);
    const JsonValue& g = *dump;
    EXPECT_EQ(g["scene"].number(), SCENE_STORY);
    EXPECT_EQ(g["storyChapter"].number(), c.storyChapter);
    EXPECT_EQ(g["chapter"].number(), c.chapter);
    EXPECT_EQ(g["playMode"].number(), PLAY_DIALOGUE);
    EXPECT_EQ(g["stillStep"].number(), c.stillStep);
    EXPECT_EQ(g["hearts"].number(), 3);
    // Only a new game finds the title's theme still playing.
    const bool themePlays =
        read("t.json").find(R"({"op":"loop","sound":"BGM\\miraduna_piano.ogg")") !=
        std::string::npos;
    EXPECT_EQ(themePlays, c.storyChapter == 0);
}

// Chapters 0 to 5 lead to stage step three times their number, for example 4 to 12. Later chapters
// stay at 15, and the last two start with stillStep at 0.
INSTANTIATE_TEST_SUITE_P(Chapters, StoryStart,
                         ::testing::Values(StoryStartCase{0, 0, 0}, StoryStartCase{1, 3, 18},
                                           StoryStartCase{2, 6, 26}, StoryStartCase{3, 9, 40},
                                           StoryStartCase{4, 12, 48}, StoryStartCase{5, 15, 56},
                                           StoryStartCase{6, 15, 66}, StoryStartCase{7, 15, 0},
                                           StoryStartCase{8, 15, 0}),
                         [](const auto& info) {
                             return "Chapter" + std::to_string(info.param.storyChapter);
                         });

}  // namespace
}  // namespace orv::test
