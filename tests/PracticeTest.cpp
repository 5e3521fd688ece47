/*
 * Checks practice, the play of a single stage or boss outside a run, by three routes: the game
 * binary with its options, a loop in this process that records a replay, and the menus driven by
 * key presses. What may be started from the options or the menu depends on the records in
 * `pdata.dat`, which tests write before the game starts up. Results go to `practice.txt` and to a
 * replay under `replays`, while `pdata.dat` must keep its bytes. Kept replays are then played by
 * the game binary, which has to report a match.
 */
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
#include "save/PracticeRecords.h"
#include "shell/Shell.h"
#include "shell/StartingPoint.h"
#include "support/GameBinary.h"
#include "support/GameBot.h"
#include "support/KeptReplays.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// More hearts than a stage can take, so that the bot clears it.
constexpr int kBotHearts = 500;
// Turns a play that does not reach its end into a failed test instead of an endless loop.
constexpr int kFrameBound = 30000;
constexpr int kTitleMenuPhase = 2;

// "pdata.dat": the five stages' best scores and whether the game was cleared.
std::string stageRecords(std::vector<int32_t> values) {
    // Missing values become 0 and values past the sixth are dropped, so the result is 24 bytes
    // whatever is passed.
    values.resize(6);
    std::string bytes;
    for (int32_t value : values) {
        // Low byte first: 1234 is 0x04D2 and becomes D2 04 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

// --- From the command line, in a save folder with the records given.

struct CommandLineCase {
    const char* name;
    std::vector<int32_t> records;  // empty: no pdata.dat at all
    const char* option;
    int status;
    const char* inTheState;  // a piece of the state dump after a few frames; or the error line
};

// GoogleTest finds this by the argument's type and prints the name; without it a failing case
// would be shown as raw bytes.
void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << c.name;
}

class PracticeFromTheCommandLine : public GameBinary,
                                   public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(PracticeFromTheCommandLine, StartsOnlyWhatIsReached) {
    const CommandLineCase& c = GetParam();
    if (!c.records.empty()) {
        fs::create_directories(folder.path() / "save");
        write("save/pdata.dat", stageRecords(c.records));
    }
    const int status = run(std::string("--headless --frames 3 --dump-state s.json ") + c.option);
    ASSERT_EQ(status, c.status) << read("err.txt");
    // A refused start ends here: its whole error output is compared, and no state dump is looked
    // for.
    if (status == 2) {
        EXPECT_EQ(read("err.txt"), c.inTheState);
        return;
    }
    EXPECT_EQ(read("err.txt"), "");
    EXPECT_NE(read("s.json").find(c.inTheState), std::string::npos) << read("s.json");
}

// Stage 1 needs no records. Stage 3 opens with a best score for stage 2: {5000} leaves that value
// at 0, {5000, 7000} does not. A boss is refused by the same rule as its stage. The sixth value
// opens the last boss even with the five scores at 0.
INSTANTIATE_TEST_SUITE_P(
    Reach, PracticeFromTheCommandLine,
    ::testing::Values(
        CommandLineCase{"StageOneAlways", {}, "--practice-stage 1", 0, "\"practiceStage\":1"},
        CommandLineCase{"StageThreeRefusedBeforeReached",
                        {5000},
                        "--practice-stage 3",
                        2,
                        "orvenna: --practice-stage 3: stage 3 is not reached in this save "
                        "folder yet (clear stage 2 in a run first)\n"},
        CommandLineCase{"StageThreeOnceStageTwoIsCleared",
                        {5000, 7000},
                        "--practice-stage 3",
                        0,
                        "\"chapter\":6,\"playMode\":1"},
        CommandLineCase{"BossThreeRefusedBeforeReached",
                        {},
                        "--practice-boss 3",
                        2,
                        "orvenna: --practice-boss 3: stage 3 is not reached in this save "
                        "folder yet (clear stage 2 in a run first)\n"},
        CommandLineCase{"EveryBossOnceTheGameIsCleared",
                        {0, 0, 0, 0, 0, 1},
                        "--practice-boss 5",
                        0,
                        "\"practiceStage\":5,\"practiceBoss\":1"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Played in process to its end, keeping its replay as the game does.

class PlayedPractice : public GameBinary {
  protected:
    PlayedPractice() : platform(testOptions()), state(makeGameState()), g(*state) {}

    // Hearts are set after `startPractice`, so that the number given here is the one that counts.
    // An ASSERT leaves just this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void start(int stage, bool boss, int hearts = kBotHearts) {
        ASSERT_EQ(startUp(g, platform), 0);
        startPractice(g, platform, stage, boss);
        g.hearts = hearts;
    }

    // Plays with the keys `keys` chooses (the bot's by default) until `done`.
    void playUntil(std::function<bool()> done, std::function<KeySet(const GameState&)> keys) {
        AttemptRecorder recorder(folder.path() / "replays");
        for (int frame = 0; frame < kFrameBound; ++frame) {
            // The recorder takes the state and the random source as they are before the frame
            // changes them, and the keys are chosen from that same state. The held keys are handed
            // over once the frame has run.
            recorder.beforeFrame(g, platform.randomSource(), *comforts);
            platform.setHeldKeys(keys ? keys(g) : bot.keysFor(g));
            ASSERT_EQ(runFrame(g, *comforts, platform), FrameResult::Played);
            recorder.afterFrame(g, platform.heldKeys());
            // Asked after `afterFrame`, so that the frame which ends the play has been recorded as
            // well.
            if (done()) return;
        }
        FAIL() << "not done after " << kFrameBound << " frames";
    }

    // A practice ends in its menu both after a clear and after a game over, so the scene alone
    // marks the end. An empty `keys` leaves the play to the bot.
    void playToTheMenu(std::function<KeySet(const GameState&)> keys = {}) {
        playUntil([&] { return g.scene == SCENE_PRACTICE; }, std::move(keys));
    }

    HeadlessPlatform platform;
    // Declared before `g`, since members are initialised in this order and `g` is bound to
    // `*state`.
    std::unique_ptr<GameState> state;
    GameState& g;
    std::unique_ptr<Comforts> comforts = std::make_unique<Comforts>();
    GameBot bot;
};

TEST_F(PlayedPractice, AStageClearKeepsItsOwnBestAndAReplayThatChecks) {
    const std::string records = stageRecords({1234});
    write("pdata.dat", records);
    ASSERT_NO_FATAL_FAILURE(start(1, false));
    ASSERT_NO_FATAL_FAILURE(playToTheMenu());

    const auto kept = filesIn(folder.path() / "replays");
    ASSERT_EQ(kept.size(), 1u);
    ReplayHeader header;
    ASSERT_NO_FATAL_FAILURE(readHeader(kept[0], header));
    EXPECT_TRUE(header.practice);
    EXPECT_TRUE(header.cleared);
    EXPECT_GT(header.score, 0);
    EXPECT_EQ(kept[0].filename().string(), replayFileName(header));
    EXPECT_TRUE(kept[0].filename().string().starts_with("practice-stage1-"));

    EXPECT_EQ(practiceBests().stage[0], header.score);
    EXPECT_EQ(read("practice.txt"), "stage 1 " + std::to_string(header.score) + "\n");
    // The run's records are as they were, in memory and on disk.
    EXPECT_EQ(read("pdata.dat"), records);
    EXPECT_EQ(g.stageRecords.bestScores[0], 1234);

    // A second process plays the replay again; exit status 0 and `matched`, with the header's own
    // frame count, show that it agrees with what was recorded.
    EXPECT_EQ(run("--headless --replay '" + kept[0].string() + "'"), 0) << read("err.txt");
    EXPECT_EQ(read("out.txt"), kept[0].string() + ": stage 1, " + std::to_string(header.frames) +
                                   " frames, matched\n");
}

TEST_F(PlayedPractice, ABossKeepsItsOwnBestWhilePdataStaysTheSame) {
    const std::string records = stageRecords({0, 0, 0, 0, 0, 1});
    write("pdata.dat", records);
    ASSERT_NO_FATAL_FAILURE(start(3, true));
    // A boss practice opens with the dialogue, not the fight, and `bossIndex` counts from 0, so
    // boss 3 is 2. Power and talismans are checked before a frame has run, as the practice's
    // starting equipment.
    EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
    EXPECT_EQ(g.bossIndex, 2);
    EXPECT_EQ(g.power, 30);
    EXPECT_EQ(g.talismans, 3);
    ASSERT_NO_FATAL_FAILURE(playToTheMenu());

    const int32_t best = practiceBests().boss[2];
    EXPECT_GT(best, 0);
    const auto kept = filesIn(folder.path() / "replays");
    ASSERT_EQ(kept.size(), 1u);
    ReplayHeader header;
    ASSERT_NO_FATAL_FAILURE(readHeader(kept[0], header));
    EXPECT_TRUE(header.practice);
    EXPECT_TRUE(header.boss);
    EXPECT_TRUE(header.cleared);
    EXPECT_EQ(header.score, best);
    EXPECT_TRUE(kept[0].filename().string().starts_with("practice-boss3-"));
    EXPECT_EQ(run("--headless --replay '" + kept[0].string() + "'"), 0) << read("err.txt");
    EXPECT_EQ(read("out.txt"), kept[0].string() + ": boss 3, " + std::to_string(header.frames) +
                                   " frames, matched\n");
    EXPECT_EQ(read("practice.txt"), "boss 3 " + std::to_string(best) + "\n");
    EXPECT_EQ(read("pdata.dat"), records);
    EXPECT_EQ(g.stageRecords.bestScores[2], 0);
    EXPECT_EQ(g.practiceStage, 0);
}

// Skipping the dialogue and sitting still, the heroine is hit until the game is over.
KeySet sitStill(const GameState&) {
    return keyBit(KEY_LCTRL);
}

TEST_F(PlayedPractice, AGameOverReturnsToTheMenuAndItsReplayChecks) {
    write("pdata.dat", stageRecords({5000}));
    // Three hearts, not the bot's 500, so that standing still ends the game within the frame
    // bound.
    ASSERT_NO_FATAL_FAILURE(start(2, false, 3));
    ASSERT_NO_FATAL_FAILURE(playToTheMenu(sitStill));
    EXPECT_EQ(g.gameOverActive, 0);
    EXPECT_EQ(g.musicFlags[11], 0);

    const auto kept = filesIn(folder.path() / "replays");
    ASSERT_EQ(kept.size(), 1u);
    ReplayHeader header;
    ASSERT_NO_FATAL_FAILURE(readHeader(kept[0], header));
    EXPECT_TRUE(header.practice);
    EXPECT_FALSE(header.cleared);
    EXPECT_EQ(run("--headless --replay '" + kept[0].string() + "'"), 0) << read("err.txt");
}

// A replay of the first format, before practices were marked, still plays.
TEST_F(PlayedPractice, AReplayOfTheFirstFormatStillChecks) {
    ASSERT_NO_FATAL_FAILURE(start(2, false, 3));
    g.practiceStage = 0;  // a run's attempt, as the first format kept them
    // Stops at the game over itself: with `practiceStage` at 0 the attempt is not a practice, so
    // its menu is not waited for.
    ASSERT_NO_FATAL_FAILURE(playUntil([&] { return g.gameOverActive != 0; }, sitStill));
    const auto kept = filesIn(folder.path() / "replays");
    ASSERT_EQ(kept.size(), 1u);
    std::string text = readText(kept[0]);
    ASSERT_TRUE(text.starts_with("orvenna replay 2\n"));
    // The newlines on both sides make this match a whole line. The erase takes the first newline
    // and leaves the last, so the lines before and after follow each other with no blank line
    // between them.
    const size_t practiceLine = text.find("\npractice no\n");
    ASSERT_NE(practiceLine, std::string::npos);
    text.erase(practiceLine, std::string_view("\npractice no").size());
    text.replace(0, std::string_view("orvenna replay 2").size(), "orvenna replay 1");
    write("first.orvrep", text);
    EXPECT_EQ(run("--headless --replay first.orvrep"), 0) << read("err.txt");
    EXPECT_NE(read("out.txt").find("matched"), std::string::npos);
}

// The pause's return to the title leaves a practice for its menu, writing no save file.
TEST_F(GameFixture, LeavingAPracticeFromThePauseAsksAboutAndReturnsToItsMenu) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    startPractice(g, platform, 1, false);
    ASSERT_NO_FATAL_FAILURE(endStageDialogue());
    ASSERT_EQ(g.playMode, PLAY_FIELD);
    auto shown = [&](const std::string& text) {
        const std::vector<DrawCall> texts = drawsOf(DrawCall::Op::Text);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const DrawCall& draw) { return draw.text == text; });
    };
    // The pause and its question name the practice's menu, not the title.
    for (KeySet keys : {keyBit(KEY_ESC), keyBit(KEY_DOWN), keyBit(KEY_SPACE)}) {
        // Esc opens the pause, Down goes to the return item and Space asks the question. The empty
        // step after each key releases it, so the next key is a fresh press.
        step(keys);
        step(0);
        EXPECT_TRUE(shown("練習メニューへ戻る"));
        EXPECT_FALSE(shown("タイトルへ戻る"));
    }
    EXPECT_TRUE(shown("練習メニューに戻りますか？"));
    step(keyBit(KEY_SPACE));
    step(0);
    EXPECT_EQ(g.scene, SCENE_PRACTICE);
    EXPECT_EQ(g.practiceStage, 0);
    EXPECT_TRUE(filesIn(saveFolder.path()).empty());
}

// --- The menu, from the title.

struct OpeningKey {
    const char* name;
    KeySet key;
};

void PrintTo(const OpeningKey& key, std::ostream* out) {
    *out << key.name;
}

class PracticeMenu : public GameFixture, public ::testing::WithParamInterface<OpeningKey> {
  protected:
    void toTheTitleMenu() {
        // A score for stage 1 alone opens stage 2 and leaves stage 3 shut, which the test of the
        // menu's reach needs. It is written before `startGame`, so that the file is there when the
        // game loads its records.
        writeInts("pdata.dat", {800});
        ASSERT_NO_FATAL_FAILURE(startGame());
        g.titlePhase = kTitleMenuPhase;
        runFrames(60);  // the title fades in
        ASSERT_EQ(g.scene, SCENE_TITLE);
    }
};

TEST_P(PracticeMenu, OpensFromTheTitleAndStartsOnlyWhatIsReached) {
    ASSERT_NO_FATAL_FAILURE(toTheTitleMenu());
    step(GetParam().key);
    ASSERT_EQ(g.scene, SCENE_PRACTICE);
    step(0);
    // Stage 3 is not reached: confirm does nothing there.
    for (int i = 0; i < 2; ++i) {
        step(keyBit(KEY_DOWN));
        step(0);
    }
    // Items count from 0: two presses of Down reach item 2, stage 3, and one Up goes back to item
    // 1, stage 2.
    ASSERT_EQ(g.practiceItem, 2);
    step(keyBit(KEY_SPACE));
    step(0);
    EXPECT_EQ(g.scene, SCENE_PRACTICE);
    step(keyBit(KEY_UP));
    step(0);
    step(keyBit(KEY_SPACE));
    EXPECT_EQ(g.scene, SCENE_STAGE);
    EXPECT_EQ(g.practiceStage, 2);
    EXPECT_EQ(g.chapter, 3);
}

TEST_P(PracticeMenu, EscReturnsToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(toTheTitleMenu());
    step(GetParam().key);
    ASSERT_EQ(g.scene, SCENE_PRACTICE);
    step(0);
    step(keyBit(KEY_ESC));
    EXPECT_EQ(g.scene, SCENE_TITLE);
}

INSTANTIATE_TEST_SUITE_P(Keys, PracticeMenu,
                         ::testing::Values(OpeningKey{"KeyS", keyBit(KEY_S)},
                                           OpeningKey{"PadBack", keyBit(padKey(7))}),
                         [](const auto& info) { return std::string(info.param.name); });

// A damaged line of the practice's bests is named and skipped; the lines around it still count.
TEST_F(PracticeMenu, DamagedBestsAreNamedAndTheRestShown) {
    const std::string file = (saveFolder.path() / "practice.txt").string();
    // The first and last lines are good. The second names a stage past 5, the third lacks its
    // score, and the blank fourth is passed over without a message. The temporary stream closes at
    // the end of this statement, so the file is complete before the game starts.
    std::ofstream(file, std::ios::binary) << "stage 1 5000\nstage 9 100\nboss 2\n\nstage 2 700\n";
    ASSERT_NO_FATAL_FAILURE(toTheTitleMenu());
    ::testing::internal::CaptureStderr();
    // The key is written out because a TEST_F has no parameter and GetParam would abort. The
    // capture begins just before the menu opens, which is when the damaged lines are named.
    step(keyBit(KEY_S));
    step(0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(g.scene, SCENE_PRACTICE);
    const std::string skipped = " is not `stage K SCORE` or `boss K SCORE` (K 1 to 5), skipped\n";
    EXPECT_EQ(said,
              "orvenna: " + file + " line 2" + skipped + "orvenna: " + file + " line 3" + skipped);
    std::vector<std::string> bests;
    for (const DrawCall& draw : drawsOf(DrawCall::Op::Text)) {
        if (draw.text.find("5000") != std::string::npos ||
            draw.text.find("700") != std::string::npos) {
            bests.push_back(draw.text);
        }
    }
    // One text for each good line; the stage 1 record of 800 in `pdata.dat` contains neither
    // number.
    EXPECT_EQ(bests.size(), 2u);
}

TEST_F(GameFixture, TheTitleShowsHowToReachThePractice) {
    ASSERT_NO_FATAL_FAILURE(startGame());
    g.titlePhase = kTitleMenuPhase;
    // The same 60 frames of fading in as in `toTheTitleMenu`; the texts are then read from the
    // last of them.
    runFrames(60);
    bool shown = false;
    for (const DrawCall& draw : drawsOf(DrawCall::Op::Text)) shown |= draw.text == "S：練習";
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace orv::test
