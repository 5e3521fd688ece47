/*
 * Records a scripted session as text that holds its keys and a fingerprint of the state every 60
 * frames, then plays that text back as the input script and compares fingerprints on the way. The
 * first two suites do this through the game binary, judging by exit status, stderr and state
 * dumps; the last drives the same check in process with ReplayLog. A replay matches only if it
 * starts from the same place as its recording, so both runs of a pair share those settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>
#include <string>

#include "platform/InputScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "replay/ReplayLog.h"
#include "shell/Shell.h"
#include "shell/StartingPoint.h"
#include "support/GameBinary.h"

namespace orv::test {
namespace {

// 400 frames: the recording fingerprints frames 59, 119, ... 359. Space ends the opening
// dialogue; nothing steers the heroine in frames 60 to 149.
constexpr const char* kKeys = "2 space\n5-399 z\n5-59 left\n150-250 right\n251-399 up lshift\n";
// The last fingerprint falls at 359, so frames 360 to 399 are covered only by comparing final
// states. EditedReplay spells out the same 400 in its command line, and the key script ends at
// 399; change them together.
constexpr int kFrames = 400;

// `option` is the command-line switch that decides where the session begins; `name` ends up in the
// test's name.
struct Start {
    const char* name;
    const char* option;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

class RecordedReplay : public GameBinary, public ::testing::WithParamInterface<Start> {
  protected:
    // Seed, length and starting point are fixed here for recording and replay alike, so the two
    // runs differ only in their input file and in what they write.
    std::string session(const std::string& input, const std::string& extra = "") {
        return std::string("--headless --seed 9 --frames ") + std::to_string(kFrames) + " " +
               GetParam().option + " --input " + input + " " + extra;
    }
};

TEST_P(RecordedReplay, ReplaysWithEveryHashMatching) {
    write("keys.txt", kKeys);
    ASSERT_EQ(run(session("keys.txt", "--record rec.txt --dump-state first.json")), 0);
    const std::string recording = read("rec.txt");
    // Accepts just the six expected frames, each with 16 hexadecimal digits. The count below
    // therefore fails if a fingerprint is absent or written in another form.
    const std::regex hashLine("hash (59|119|179|239|299|359) [0-9a-f]{16}\n");
    EXPECT_EQ(std::distance(std::sregex_iterator(recording.begin(), recording.end(), hashLine),
                            std::sregex_iterator()),
              6)
        << recording;

    // The recording is itself a valid input script, so it goes in through the same --input switch
    // as the keys.
    EXPECT_EQ(run(session("rec.txt", "--dump-state replay.json")), 0) << read("err.txt");
    EXPECT_EQ(read("err.txt"), "");
    // Reaches past the last fingerprint: a difference arising after frame 359 would show only
    // here.
    EXPECT_EQ(read("replay.json"), read("first.json"));
}

INSTANTIATE_TEST_SUITE_P(StageAndBoss, RecordedReplay,
                         ::testing::Values(Start{"FirstStage", "--stage 1"},
                                           Start{"FifthBoss", "--boss 5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A change made to the recording's text, and the frame of the first fingerprint that must then
// fail.
struct Edit {
    const char* name;
    std::function<std::string(std::string)> apply;
    int desyncFrame;
};

void PrintTo(const Edit& edit, std::ostream* out) {
    *out << edit.name;
}

std::string replaceHashOf(std::string recording, const std::string& frame) {
    // Skips "hash " (5 characters), the frame number and one space: for "179" the digits begin 9
    // characters after the match. The recording must hold a hash for that frame.
    const size_t at = recording.find("hash " + frame + " ") + 6 + frame.size();
    recording.replace(at, 16, "0123456789abcdef");
    return recording;
}

class EditedReplay : public GameBinary, public ::testing::WithParamInterface<Edit> {};

// A replay that no longer matches its recording stops at the first fingerprint that differs,
// naming its frame, with status 3.
TEST_P(EditedReplay, StopsAtTheFirstFrameThatDiffers) {
    write("keys.txt", kKeys);
    const std::string session = "--headless --seed 9 --frames 400 --boss 5 --input ";
    ASSERT_EQ(run(session + "keys.txt --record rec.txt"), 0);
    write("edited.txt", GetParam().apply(read("rec.txt")));

    EXPECT_EQ(run(session + "edited.txt"), 3);
    // The space after the number in the expected message keeps frame 119 from matching 1190.
    const std::string frame = std::to_string(GetParam().desyncFrame);
    EXPECT_NE(
        read("err.txt").find("edited.txt: the replay went out of step at frame " + frame + " "),
        std::string::npos)
        << read("err.txt");
}

// A key added at frame 100 passes the fingerprint at 59 and shows at the next one, 119. With only
// a stored hash changed, play is identical, so 119 still matches and the replay stops at 179. The
// added line goes at the end of the text, since script lines need not be in frame order.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditedReplay,
    ::testing::Values(
        Edit{"KeyAddedAtFrame100", [](std::string r) { return r + "100 down\n"; }, 119},
        Edit{"HashOfFrame179Changed", [](std::string r) { return replaceHashOf(r, "179"); }, 179}),
    [](const auto& info) { return std::string(info.param.name); });

// The check the game binary makes, run in process as a test drives the game: a session
// recorded here replays to the same fingerprints, and one key more shows at the next of them.
TEST(ReplayLog, ChecksASessionPlayedInProcess) {
    TempSaveFolder saves;
    // Plays one session on a platform and state of its own, so runs share nothing but the script.
    // ASSERT macros cannot be used in a lambda that returns a value, so a failed start or frame
    // comes back as frame -1, which no expectation below accepts.
    auto play = [](const InputScript& script, ReplayLog& log) -> std::optional<Desync> {
        HeadlessPlatform platform(testOptions());
        platform.setInputScript(script);
        auto state = makeGameState();
        auto comforts = std::make_unique<Comforts>();
        if (startUp(*state, platform) != 0) return Desync{-1};
        startAtBoss(*state, platform, 3);
        for (int frame = 0; frame < kFrames; ++frame) {
            if (runFrame(*state, *comforts, platform) != FrameResult::Played) return Desync{-1};
            // A log made without a script gathers fingerprints; one made with a script compares
            // them, and the first difference ends the session.
            if (auto desync = log.afterFrame(*state, platform.heldKeys())) return desync;
        }
        return std::nullopt;
    };
    InputScript keys, recorded, edited;
    std::string error;
    ASSERT_TRUE(InputScript::parse(kKeys, keys, error)) << error;
    ReplayLog recording;
    ASSERT_EQ(play(keys, recording), std::nullopt);
    const std::string text = recording.recording(1);
    ASSERT_TRUE(InputScript::parse(text, recorded, error)) << error;
    ASSERT_TRUE(InputScript::parse(text + "100 down\n", edited, error)) << error;

    // The same script serves twice: the platform takes its keys and the log its recorded
    // fingerprints.
    ReplayLog replay(&recorded);
    EXPECT_EQ(play(recorded, replay), std::nullopt);
    ReplayLog changed(&edited);
    const auto desync = play(edited, changed);
    ASSERT_TRUE(desync.has_value());
    EXPECT_EQ(desync->frame, 119);
    // Only a key line was appended, so the edited script still carries the original fingerprint
    // for frame 119.
    EXPECT_EQ(desync->recorded, *recorded.hashAfter(119));
    EXPECT_NE(desync->replayed, desync->recorded);
}

}  // namespace
}  // namespace orv::test
