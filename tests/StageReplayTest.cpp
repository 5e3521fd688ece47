#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "replay/AttemptRecorder.h"
#include "replay/ReplayFile.h"
#include "shell/Shell.h"
#include "shell/StartingPoint.h"
#include "support/GameBinary.h"
#include "support/GameBot.h"
#include "support/KeptReplays.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// More hearts than the stage can take, so that the bot clears it; a run may carry that many.
constexpr int kBotHearts = 500;
constexpr int kStageFrameBound = 30000;

// The game played in process from a stage's opening, keeping its attempts as the game does, in
// the save folder of the GameBinary test that runs it; the game binary then plays them back.
class KeptReplay : public GameBinary {
  protected:
    KeptReplay() : platform(testOptions()), state(makeGameState()), g(*state) {}

    fs::path replayFolder() const { return folder.path() / "replays"; }

    void openStage(int stage, int hearts) {
        ASSERT_EQ(startUp(g, platform), 0);
        startAtStage(g, platform, stage);
        g.hearts = hearts;
    }

    // Plays until `files` replays have been kept, with the keys `keys` chooses (the bot's by
    // default).
    void playUntilKept(size_t files, std::function<KeySet(const GameState&)> keys = {}) {
        AttemptRecorder recorder(replayFolder());
        for (int frame = 0; frame < kStageFrameBound; ++frame) {
            if (filesIn(replayFolder()).size() >= files) return;
            recorder.beforeFrame(g, platform.randomSource(), *comforts);
            platform.setHeldKeys(keys ? keys(g) : bot.keysFor(g));
            ASSERT_EQ(runFrame(g, *comforts, platform), FrameResult::Played);
            recorder.afterFrame(g, platform.heldKeys());
        }
        FAIL() << "no " << files << " replays after " << kStageFrameBound << " frames";
    }

    // Checks a replay with the game binary, from the test's save folder ("save" in it, apart
    // from the folder the replay was made with).
    int check(const fs::path& replay) {
        return run("--headless --replay '" + replay.string() + "'");
    }

    HeadlessPlatform platform;
    std::unique_ptr<GameState> state;
    GameState& g;
    std::unique_ptr<Comforts> comforts = std::make_unique<Comforts>();
    GameBot bot;
};

class ClearedStage : public KeptReplay, public ::testing::WithParamInterface<int> {};

// The player's own unlocks and settings are not those of whoever watches: the watcher here has
// everything unlocked, another text speed and other volumes.
TEST_P(ClearedStage, IsKeptAndPlaysTheSameFromAnotherSaveFolder) {
    openStage(GetParam(), kBotHearts);
    playUntilKept(1);
    const auto kept = filesIn(replayFolder());
    ASSERT_EQ(kept.size(), 1u);
    ReplayHeader header;
    ASSERT_NO_FATAL_FAILURE(readHeader(kept[0], header));
    EXPECT_TRUE(header.cleared);
    EXPECT_EQ(header.stage, GetParam());
    EXPECT_EQ(g.stageRecords.bestScores[GetParam() - 1], header.score);
    EXPECT_EQ(kept[0].filename().string(), replayFileName(header));

    fs::create_directories(folder.path() / "save");
    write("save/setting.dat", std::string("\x01\0\0\0\x10\0\0\0\x32\0\0\0\x20\x01\0\0\x20\x01\0\0"
                                          "\xfd\x01\0\0\x10\0\0\0",
                                          28));
    write("save/pdata.dat", std::string(20, '\x7f') + std::string("\x01\0\0\0", 4));
    write("save/mdata.dat", std::string(56, '\x01'));
    EXPECT_EQ(check(kept[0]), 0) << read("err.txt");
    EXPECT_EQ(read("err.txt"), "");
    EXPECT_EQ(read("out.txt"), kept[0].string() + ": stage " + std::to_string(header.stage) + ", " +
                                   std::to_string(header.frames) + " frames, matched\n");
    // Watching wrote nothing of the recorded run's records into the watcher's files.
    EXPECT_EQ(read("save/pdata.dat"), std::string(20, '\x7f') + std::string("\x01\0\0\0", 4));
}

INSTANTIATE_TEST_SUITE_P(Stages, ClearedStage, ::testing::Values(1, 4),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

// Skipping the dialogue and sitting still, the heroine is hit until the game is over.
KeySet sitStill(const GameState&) {
    return keyBit(KEY_LCTRL);
}

// ... and then the confirm on the game-over screen continues.
KeySet sitStillAndContinue(const GameState& g) {
    return g.gameOverActive != 0 ? keyBit(KEY_SPACE) : keyBit(KEY_LCTRL);
}

// A continue is a new attempt.
TEST_F(KeptReplay, AGameOverAndItsContinueAreTwoAttempts) {
    openStage(2, 3);
    playUntilKept(2, sitStillAndContinue);
    const auto kept = filesIn(replayFolder());
    ASSERT_EQ(kept.size(), 2u);
    for (const fs::path& file : kept) {
        ReplayHeader header;
        ASSERT_NO_FATAL_FAILURE(readHeader(file, header));
        EXPECT_FALSE(header.cleared);
        EXPECT_EQ(header.stage, 2);
        EXPECT_EQ(check(file), 0) << file << ": " << read("err.txt");
    }
}

// A reader who comes to stage 1 from the story: closes the history with shoot held, which keeps
// shoot from the game until it is let go; turns auto-advance on; and in the stage's dialogue looks
// back through the pages read in the story and turns auto-advance off again. An attempt that does
// not carry these plays back otherwise: the heroine shoots where she did not, the history closes
// pages earlier.
class ReaderFromTheStory {
  public:
    explicit ReaderFromTheStory(const Comforts& comforts) : comforts_(comforts) {}

    KeySet keysFor(const GameState& g) {
        if (g.scene == SCENE_STORY) return storyKeys(g);
        ++stageFrames_;
        switch (step_) {
            case Step::ReadingWithAuto:
                if (stageFrames_ < kLookBackFrame) return kShoot;
                step_ = Step::LookingBack;
                return kShoot | keyBit(KEY_WHEELUP);
            case Step::LookingBack:
                lookedBackInTheDialogue =
                    comforts_.historyPanel.open && g.playMode == PLAY_DIALOGUE;
                if (++lookingFrames_ < kLookingFrames) return kShoot | keyBit(KEY_WHEELUP);
                step_ = Step::ComingBack;
                return kShoot;
            case Step::ComingBack:
                if (comforts_.historyPanel.open) return kShoot | keyBit(KEY_WHEELDOWN);
                step_ = Step::Playing;
                return kShoot | keyBit(KEY_A);
            default:
                // Shoot is let go once, and then the bot plays.
                if (stageFrames_ < kLetGoFrame) return kShoot;
                if (stageFrames_ == kLetGoFrame) return 0;
                return bot_.keysFor(g);
        }
    }

    bool closedTheHistoryWithShootHeld = false;
    bool lookedBackInTheDialogue = false;

  private:
    static constexpr KeySet kShoot = keyBit(KEY_Z);
    static constexpr int kPagesBefore = 3, kLookBackFrame = 30, kLookingFrames = 6;
    static constexpr int kLetGoFrame = 400;
    enum class Step {
        Reading,
        OpeningHistory,
        ClosingHistory,
        TurningAutoOn,
        ReadingWithAuto,
        LookingBack,
        ComingBack,
        Playing
    };

    KeySet storyKeys(const GameState& g) {
        switch (step_) {
            case Step::Reading:
                if (comforts_.history.count() < kPagesBefore) return bot_.keysFor(g);
                step_ = Step::OpeningHistory;
                return 0;
            case Step::OpeningHistory:
                step_ = Step::ClosingHistory;
                return keyBit(KEY_UP);
            case Step::ClosingHistory:
                if (comforts_.historyPanel.open) {
                    closedTheHistoryWithShootHeld = true;
                    return kShoot | keyBit(KEY_DOWN);
                }
                step_ = Step::TurningAutoOn;
                return kShoot;
            case Step::TurningAutoOn:
                step_ = Step::ReadingWithAuto;
                return kShoot | keyBit(KEY_A);
            default:
                return kShoot;
        }
    }

    const Comforts& comforts_;
    GameBot bot_;
    Step step_ = Step::Reading;
    int stageFrames_ = 0;
    int lookingFrames_ = 0;
};

TEST_F(KeptReplay, BegunWithTheComfortsOfTheStoryPlaysTheSame) {
    ASSERT_EQ(startUp(g, platform), 0);
    startAtStory(g, platform, 0);
    ReaderFromTheStory reader(*comforts);
    playUntilKept(1, [&](const GameState& state) { return reader.keysFor(state); });
    EXPECT_TRUE(reader.closedTheHistoryWithShootHeld);
    EXPECT_TRUE(reader.lookedBackInTheDialogue);
    const auto kept = filesIn(replayFolder());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(check(kept[0]), 0) << read("err.txt");
}

// A replay kept before attempts carried their comforts starts them fresh.
TEST_F(KeptReplay, WithoutItsComfortsLinePlaysAsBefore) {
    openStage(2, 3);
    playUntilKept(1, sitStill);
    const auto kept = filesIn(replayFolder());
    ASSERT_EQ(kept.size(), 1u);
    std::string text = readText(kept[0]);
    const size_t line = text.find("\ncomforts ");
    ASSERT_NE(line, std::string::npos);
    text.erase(line, text.find('\n', line + 1) - line);
    write("old.orvrep", text);
    EXPECT_EQ(check(folder.path() / "old.orvrep"), 0) << read("err.txt");
}

// Stage 2 with the heroine sitting still (Left Ctrl through the dialogues) until the game is
// over, with confirm held from the field on (and down, for the second choice), so that the
// game-over screen acts on its choice in the very frame it first shows.
struct HeldThroughGameOver {
    const char* name;
    const char* keys;
    size_t attempts;
    const char* stateAfterTheLastFrame;  // a piece of the state dump
};

void PrintTo(const HeldThroughGameOver& held, std::ostream* out) {
    *out << held.name;
}

class ConfirmHeldThroughGameOver : public GameBinary,
                                   public ::testing::WithParamInterface<HeldThroughGameOver> {};

// Each attempt is kept and ends at its game over, whatever that frame did next: the continue's
// new attempt is one of its own, and a return to the title does not drop the lost one.
TEST_P(ConfirmHeldThroughGameOver, EachAttemptEndsAtItsGameOver) {
    write("keys.txt", GetParam().keys);
    ASSERT_EQ(run("--headless --stage 2 --frames 5000 --input keys.txt"), 0) << read("err.txt");
    const auto kept = filesIn(folder.path() / "save" / "replays");
    ASSERT_EQ(kept.size(), GetParam().attempts);
    for (const fs::path& file : kept) {
        ReplayHeader header;
        ASSERT_NO_FATAL_FAILURE(readHeader(file, header));
        EXPECT_FALSE(header.cleared);
        EXPECT_EQ(header.stage, 2);
        EXPECT_EQ(run("--headless --replay '" + file.string() + "' --dump-state last.json"), 0)
            << file << ": " << read("err.txt");
        EXPECT_NE(read("last.json").find(GetParam().stateAfterTheLastFrame), std::string::npos)
            << file;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ConfirmHeldThroughGameOver,
    ::testing::Values(
        // The second attempt's dialogue is read with confirm let go.
        HeldThroughGameOver{"Continue", "0-4999 lctrl\n150-1999 space\n2200-4999 space\n", 2,
                            "\"chapter\":3,\"playMode\":1"},
        HeldThroughGameOver{"SaveAndReturnToTheTitle", "0-4999 lctrl\n150-4999 space down\n", 1,
                            "{\"scene\":3,"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Damage {
    const char* name;
    std::function<std::string(std::string)> apply;
    int status;
    const char* message;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

std::string replaceLine(std::string text, const std::string& start, const std::string& line) {
    const size_t at = text.find("\n" + start) + 1;
    return text.replace(at, text.find('\n', at) - at, line);
}

// A key pressed at frame 400 that the player never pressed.
std::string withKeyAdded(std::string text) {
    return text + "400 down\n";
}

std::string withStateField(std::string text, const std::string& field, const std::string& value) {
    const size_t at = text.find("\"" + field + "\":") + field.size() + 3;
    return text.replace(at, text.find_first_of(",}", at) - at, value);
}

class DamagedReplay : public KeptReplay, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedReplay, IsRefusedInOneLine) {
    openStage(2, 3);
    playUntilKept(1, sitStill);
    const auto kept = filesIn(replayFolder());
    ASSERT_EQ(kept.size(), 1u);
    write("damaged.orvrep", GetParam().apply(readText(kept[0])));

    EXPECT_EQ(run("--headless damaged.orvrep"), GetParam().status);
    const std::string err = read("err.txt");
    EXPECT_EQ(err.rfind("orvenna: damaged.orvrep: " + std::string(GetParam().message), 0), 0u)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedReplay,
    ::testing::Values(
        Damage{"KeyLineEdited", withKeyAdded, 3, "the replay went out of step at frame 419 "},
        Damage{"OtherFormat",
               [](std::string t) { return replaceLine(t, "orvenna replay", "orvenna replay 3"); },
               2, "a replay of format 3; this game reads formats 1 and 2"},
        Damage{"OtherGameVersion",
               [](std::string t) { return replaceLine(t, "game ", "game 0.9.0"); }, 2,
               "recorded with Orvenna 0.9.0; this is Orvenna "},
        Damage{"HeaderCutOff", [](std::string t) { return t.substr(0, t.find("score")); }, 2,
               "the header is cut off before 'score'"},
        Damage{"StageUnknown", [](std::string t) { return replaceLine(t, "stage ", "stage 6"); }, 2,
               "damaged header: the stage on line 3"},
        Damage{"RandomStateShort",
               [](std::string t) { return replaceLine(t, "random ", "random 1 2 3"); }, 2,
               "damaged header: the random state"},
        Damage{"StateCutOff",
               [](std::string t) { return replaceLine(t, "state ", "state {\"scene\":2"); }, 2,
               "damaged header: the start state: the state ends too early"},
        Damage{"SlotOutsideItsArray",
               [](std::string t) {
                   return withStateField(t, "obstacles",
                                         "[{\"slot\":20,\"x\":1,\"kind\":1,"
                                         "\"active\":1}]");
               },
               2, "damaged header: the start state: obstacles: a slot outside its array"},
        Damage{"NumberSpelledOtherwise",
               [](std::string t) { return withStateField(t, "titlePhase", "0.0"); }, 2,
               "damaged header: the start state: a whole number"},
        Damage{"GameOverChoiceOutOfRange",
               [](std::string t) { return withStateField(t, "gameOverIndex", "7"); }, 2,
               "damaged header: the start state: a value is out of its range"},
        Damage{"HeroineCannotBeHit",
               [](std::string t) { return withStateField(t, "heroineHitsOff", "1"); }, 2,
               "damaged header: the start state: it does not start at a stage's first frame"},
        Damage{"ComfortsPageDamaged",
               [](std::string t) {
                   return replaceLine(t, "comforts ", "comforts 0 0 0 2 0 0 0 0 0 1 0:zz,,,,");
               },
               2, "damaged header: the comforts on line 12"},
        Damage{"OtherStage", [](std::string t) { return replaceLine(t, "stage ", "stage 3"); }, 2,
               "damaged header: the start state: it does not start at the opening of stage 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// A replay file of the given stage, date and outcome; only its header is read when pruning.
void writeHeader(const fs::path& folder, int stage, const std::string& date, int score,
                 bool cleared) {
    const ReplayHeader header{stage, date, score, cleared, 60};
    ReplayFile file;
    file.header = header;
    std::ofstream(folder / replayFileName(header), std::ios::binary) << formatReplay(file);
}

// One attempt more than are kept: the oldest, stage 1's best clear, stays, and the next oldest
// goes. Files that are not replays are left alone.
TEST(ReplayPruning, KeepsTheNewestAttemptsAndEveryStagesBestClear) {
    TempSaveFolder folder;
    const fs::path replays = folder.path();
    constexpr int kAttempts = kKeptAttempts + 2;
    for (int i = 0; i < kAttempts; ++i) {
        char date[32];
        std::snprintf(date, sizeof date, "2026-12-01 %02d:%02d:00", i / 60, i % 60);
        // A later clear of stage 1 scores less than the first.
        writeHeader(replays, 1 + i % 5, date, i == 0 ? 900000 : 1000 + i, i % 5 == 0);
    }
    std::ofstream(replays / "notes.txt") << "not a replay\n";
    std::ofstream(replays / "broken.orvrep") << "orvenna replay 1\ngame\n";

    pruneReplays(replays);
    EXPECT_EQ(filesIn(replays).size(), kKeptAttempts + 1u + 2u);
    EXPECT_TRUE(fs::exists(replays / "stage1-20261201-000000-900000.orvrep"));
    EXPECT_FALSE(fs::exists(replays / "stage2-20261201-000100-1001.orvrep"));
    EXPECT_TRUE(fs::exists(replays / "stage3-20261201-000200-1002.orvrep"));
    EXPECT_TRUE(fs::exists(replays / "notes.txt"));
    EXPECT_TRUE(fs::exists(replays / "broken.orvrep"));
}

}  // namespace
}  // namespace orv::test
