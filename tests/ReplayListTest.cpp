/*
 * Drives the replay screen on the headless platform: replay files are written into the fixture's
 * save folder, the list is opened from the title by a key, and the outcome is read from the state
 * g, the last frame's draw calls, stderr and the folder itself. Files go in before the list opens,
 * because the list reads them as it opens. Hand-written headers serve for listing, scrolling and
 * deleting; watching uses an attempt recorded by playing a stage. Watching has to leave the
 * player's game, random source and save folder as they were, and the last test repeats the folder
 * check through the game binary.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "replay/AttemptRecorder.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayList.h"
#include "replay/ReplayWatch.h"
#include "shell/Shell.h"
#include "shell/StartingPoint.h"
#include "state/StateDump.h"
#include "support/GameBinary.h"
#include "support/GameFixture.h"
#include "support/KeptReplays.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// Written straight into g.titlePhase, so the tests stand at the title menu without playing through
// the phases before it.
constexpr int kTitleMenuPhase = 2;
// Ends the loop in keepAShortAttempt() if no replay is ever written; the file count asserted after
// the loop then fails, where an unbounded loop would hang.
constexpr int kStageFrameBound = 30000;

// What varies between the headers the tests write. `date` carries seconds, which the list cuts
// off, and `cleared` chooses between the end words "clear" and "game-over".
struct Kept {
    const char* name;
    int stage;
    const char* date;
    int score;
    bool cleared;
    const char* practice;  // "no", "stage" or "boss"
};

// A kept replay's header, followed by `body` in place of its start and keys.
std::string replayText(const Kept& kept, const std::string& body, int frames = 3600) {
    std::ostringstream text;
    text << "orvenna replay 2\ngame " << gameVersion() << "\nstage " << kept.stage << "\ndate "
         << kept.date << "\nscore " << kept.score << "\nend "
         << (kept.cleared ? "clear" : "game-over") << "\nframes " << frames << "\npractice "
         << kept.practice << "\n"
         << body;
    return text.str();
}

class ReplayList : public GameFixture {
  protected:
    // Runs before the test body, so the list is already joined when startGame() and the first
    // frames run.
    ReplayList() { joinReplayList(); }

    fs::path replays() const { return saveFolder.path() / "replays"; }

    // May be called any number of times, as create_directories() accepts a folder that exists.
    // Binary mode keeps "\n" as one byte on every platform, and the temporary stream closes at the
    // end of its statement, so the text is on disk before the game looks for it.
    void keep(const std::string& name, const std::string& text) {
        fs::create_directories(replays());
        std::ofstream(replays() / name, std::ios::binary) << text;
    }

    // A failed ASSERT leaves only this helper, not the test that called it, which is why callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void toTheTitleMenu() {
        ASSERT_NO_FATAL_FAILURE(startGame());
        g.titlePhase = kTitleMenuPhase;
        runFrames(60);  // the title fades in
        ASSERT_EQ(g.scene, SCENE_TITLE);
    }

    // The key is down for one frame, and the scene has to change within that frame. The empty step
    // after it lets the key go and leaves a frame of the list itself for rowsShown() and shows()
    // to read.
    void openTheList(KeySet key = keyBit(KEY_A)) {
        ASSERT_NO_FATAL_FAILURE(toTheTitleMenu());
        step(key);
        ASSERT_EQ(g.scene, SCENE_REPLAYS);
        step(0);
    }

    // Each row the last frame showed, as its texts joined by "|", top to bottom.
    std::vector<std::string> rowsShown() const {
        // Keyed by height, so the map's own order gives the rows from top to bottom whatever order
        // they were drawn in; within a row the texts keep their drawing order.
        std::map<int, std::string> rows;
        for (const DrawCall& draw : drawsOf(DrawCall::Op::Text)) {
            // Keeps the rows and drops the other texts of the screen, such as the "1 / 3" counter,
            // which the tests look for with shows(). Heights 100 and 480 themselves still count.
            if (draw.y < 100 || draw.y > 480 || draw.fontSize != 18) continue;
            std::string& row = rows[draw.y];
            row += (row.empty() ? "" : "|") + draw.text;
        }
        std::vector<std::string> shown;
        for (const auto& [y, row] : rows) shown.push_back(row);
        return shown;
    }

    // Compares whole texts, so "1 / 3" is not found inside "11 / 3".
    bool shows(const std::string& text) const {
        for (const DrawCall& draw : drawsOf(DrawCall::Op::Text)) {
            if (draw.text == text) return true;
        }
        return false;
    }

    // Presses `key` for one frame and lets it go.
    void press(KeySet key) {
        // The second, empty frame makes a following press of the same key a new one, and makes the
        // last frame one drawn after the key took effect.
        step(key);
        step(0);
    }
};

// The files are kept in the order 10th, 15th, 12th and must come out 15th, 12th, 10th, so neither
// the order of writing nor the file names can explain the result. The row that is not practice has
// four texts and no empty fifth.
TEST_F(ReplayList, ShowsEveryKeptReplayNewestFirstWithItsStageDateScoreEndAndPractice) {
    const std::string body = "random 1\n";
    keep("stage1-a.orvrep", replayText({"", 1, "2026-12-10 09:00:00", 5000, false, "no"}, body));
    keep("practice-boss3-b.orvrep",
         replayText({"", 3, "2026-12-15 14:25:01", 220150, true, "boss"}, body));
    keep("practice-stage2-c.orvrep",
         replayText({"", 2, "2026-12-12 20:01:59", 81200, true, "stage"}, body));
    keep("notes.txt", "not a replay, and not listed\n");
    ASSERT_NO_FATAL_FAILURE(openTheList());
    EXPECT_EQ(rowsShown(), (std::vector<std::string>{
                               "2026-12-15 14:25|三面のボス|220150|クリア|練習",
                               "2026-12-12 20:01|二面|81200|クリア|練習",
                               "2026-12-10 09:00|一面|5000|ゲームオーバー",
                           }));
    // The cursor starts on the first of three, which also shows that notes.txt was not counted.
    EXPECT_TRUE(shows("1 / 3"));
}

TEST_F(ReplayList, SpeaksEnglishToo) {
    keep("a.orvrep", replayText({"", 4, "2026-12-10 09:00:00", 5000, false, "boss"}, ""));
    // Set before the game starts, so the test relies on startGame() leaving the language alone.
    // The replay has an empty body: a header is enough to be listed.
    g.language = LANGUAGE_ENGLISH;
    ASSERT_NO_FATAL_FAILURE(openTheList());
    EXPECT_EQ(rowsShown(),
              (std::vector<std::string>{"2026-12-10 09:00|Stage 4 Boss|5000|Game over|Practice"}));
    EXPECT_TRUE(shows("Replays"));
}

TEST_F(ReplayList, NamesADamagedFileInOneLineAndListsTheRest) {
    keep("good.orvrep", replayText({"", 1, "2026-12-10 09:00:00", 5000, true, "no"}, ""));
    keep("cut.orvrep", "orvenna replay 2\n");
    // Capturing has to begin before the list opens, since the message is printed while the folder
    // is being read. Comparing the whole output also shows that the good file causes no message.
    testing::internal::CaptureStderr();
    ASSERT_NO_FATAL_FAILURE(openTheList());
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "orvenna: " + (replays() / "cut.orvrep").string() +
                          ": the header is cut off before 'game', left out of the list\n");
    EXPECT_EQ(rowsShown(), (std::vector<std::string>{"2026-12-10 09:00|一面|5000|クリア"}));
}

TEST_F(ReplayList, SaysSoWhenThereIsNone) {
    // No file is kept first, so Space is pressed with no row under the cursor and must neither ask
    // for a replay nor leave the screen.
    ASSERT_NO_FATAL_FAILURE(openTheList());
    EXPECT_TRUE(shows("リプレイはまだありません。"));
    press(keyBit(KEY_SPACE));
    EXPECT_EQ(g.replayWatchRequest, 0);
    EXPECT_EQ(g.scene, SCENE_REPLAYS);
}

// A hundred replays of a day's frames each, whose keys would not even read: the list reads
// their headers alone, lists them all and scrolls with the cursor in view.
TEST_F(ReplayList, ReadsOnlyTheHeadersOfAHundredLongReplays) {
    const std::string longBody = "random damaged\n" + std::string(256 * 1024, 'k');
    for (int i = 0; i < 100; ++i) {
        char date[32];
        // Dates rise with i, which makes replay 99 the newest. For i = 99 the day is 1 + 99 / 60 =
        // 2, the hour 39 / 4 = 9 and the minute 39, giving 2026-12-02 09:39.
        std::snprintf(date, sizeof date, "2026-12-%02d %02d:%02d:00", 1 + i / 60, i % 60 / 4,
                      i % 60);
        // The score is i itself, so a row can be recognised by its score: row r of the sorted list
        // holds score 99 - r.
        keep("r" + std::to_string(i) + ".orvrep",
             replayText({"", 1 + i % 5, date, i, true, "no"}, longBody, kMostReplayFrames));
    }
    testing::internal::CaptureStderr();
    ASSERT_NO_FATAL_FAILURE(openTheList());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(rowsShown().size(), static_cast<size_t>(kReplayListRows));
    EXPECT_TRUE(shows("1 / 100"));
    // The bars on both sides pin 99 to a whole field, so digits within a date or another number
    // cannot match.
    EXPECT_NE(rowsShown().front().find("|99|"), std::string::npos) << rowsShown().front();
    // Rows count from 0, so twenty presses reach row 20, shown as "21 / 100" with score 99 - 20 =
    // 79. The list scrolls no further than needed, which leaves the cursor on the bottom row of
    // the screen.
    for (int i = 0; i < 20; ++i) press(keyBit(KEY_DOWN));
    EXPECT_EQ(g.replayRow, 20);
    EXPECT_EQ(g.replayTop, 20 - kReplayListRows + 1);
    EXPECT_TRUE(shows("21 / 100"));
    EXPECT_NE(rowsShown().back().find("|79|"), std::string::npos) << rowsShown().back();
    // Left and Right move a screen of rows.
    press(keyBit(KEY_RIGHT));
    EXPECT_EQ(g.replayRow, 20 + kReplayListRows);
    // More presses than there are screens left, so the cursor must stop at row 99 and the top at
    // the last full screen.
    for (int i = 0; i < 10; ++i) press(keyBit(KEY_RIGHT));
    EXPECT_EQ(g.replayRow, 99);
    EXPECT_EQ(g.replayTop, 100 - kReplayListRows);
    press(keyBit(KEY_LEFT));
    EXPECT_EQ(g.replayRow, 99 - kReplayListRows);
}

TEST_F(ReplayList, EscReturnsToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(openTheList());
    press(keyBit(KEY_ESC));
    EXPECT_EQ(g.scene, SCENE_TITLE);
}

TEST_F(ReplayList, OpensWithThePadsButtonTwo) {
    ASSERT_NO_FATAL_FAILURE(openTheList(keyBit(padKey(2))));
    // The button still held as the list opens asks nothing.
    EXPECT_EQ(g.replayAsking, 0);
}

TEST_F(ReplayList, TheTitleShowsHowToReachIt) {
    ASSERT_NO_FATAL_FAILURE(toTheTitleMenu());
    EXPECT_TRUE(shows("A：リプレイ"));
    EXPECT_TRUE(shows("S：練習"));
}

// --- Deleting, after a question.

struct Answer {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<KeySet> keys;  // each pressed and let go, after X has asked
    bool deleted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Answer's namespace;
// without it a parameter is printed as raw bytes.
void PrintTo(const Answer& answer, std::ostream* out) {
    *out << answer.name;
}

// Takes WithParamInterface and not TestWithParam, which would bring in a second ::testing::Test
// beside the one ReplayList already has.
class DeletingAReplay : public ReplayList, public ::testing::WithParamInterface<Answer> {};

TEST_P(DeletingAReplay, TakesTheFileOnlyWhenTheAnswerIsYes) {
    keep("older.orvrep", replayText({"", 1, "2026-12-10 09:00:00", 5000, true, "no"}, ""));
    keep("newer.orvrep", replayText({"", 2, "2026-12-11 09:00:00", 6000, true, "no"}, ""));
    // The list opens on its newest row, so the question is about newer.orvrep; older.orvrep has to
    // survive every answer.
    ASSERT_NO_FATAL_FAILURE(openTheList());
    press(keyBit(KEY_X));
    ASSERT_EQ(g.replayAsking, 1);
    EXPECT_TRUE(shows("このリプレイを削除しますか？"));
    for (KeySet key : GetParam().keys) press(key);
    EXPECT_EQ(g.replayAsking, 0);
    // Esc and the pad's cancel close the question alone and do not leave the list as well.
    EXPECT_EQ(g.scene, SCENE_REPLAYS);
    EXPECT_EQ(fs::exists(replays() / "newer.orvrep"), !GetParam().deleted);
    EXPECT_TRUE(fs::exists(replays() / "older.orvrep"));
    EXPECT_EQ(rowsShown().size(), GetParam().deleted ? 1u : 2u);
}

// The question opens on No: Space at once keeps the file, Left moves to Yes and Right back. Both
// cancelling cases press Left first, so they show that leaving the question on Yes still deletes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, DeletingAReplay,
    ::testing::Values(
        Answer{"Yes", {keyBit(KEY_LEFT), keyBit(KEY_SPACE)}, true},
        Answer{"NoAsItStands", {keyBit(KEY_SPACE)}, false},
        Answer{"NoChosen", {keyBit(KEY_LEFT), keyBit(KEY_RIGHT), keyBit(KEY_SPACE)}, false},
        Answer{"Esc", {keyBit(KEY_LEFT), keyBit(KEY_ESC)}, false},
        Answer{"PadCancel", {keyBit(KEY_LEFT), keyBit(padKey(3))}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Watching.

// Stands still in stage 1 until the attempt ends at a game over, keeping it in `folder`.
void keepAShortAttempt(const fs::path& folder) {
    // A platform and state of its own, so the recording does not touch the fixture's g. The
    // function returns void because ASSERT macros need that.
    HeadlessPlatform platform(testOptions());
    auto state = makeGameState();
    GameState& g = *state;
    auto comforts = std::make_unique<Comforts>();
    ASSERT_EQ(startUp(g, platform), 0);
    startAtStage(g, platform, 1);
    AttemptRecorder recorder(folder);
    for (int frame = 0; frame < kStageFrameBound && filesIn(folder).empty(); ++frame) {
        // The order matters: the recorder sees the state and random source before the frame can
        // change them, then the keys are set, the frame runs, and afterFrame() gets the keys it
        // ran with.
        recorder.beforeFrame(g, platform.randomSource(), *comforts);
        // Left Ctrl is held through dialogue so that the attempt moves on; in play no key is held.
        platform.setHeldKeys(g.playMode == PLAY_DIALOGUE ? keyBit(KEY_LCTRL) : 0);
        ASSERT_EQ(runFrame(g, *comforts, platform), FrameResult::Played);
        recorder.afterFrame(g, platform.heldKeys());
    }
    ASSERT_EQ(filesIn(folder).size(), 1u);
}

std::string dumpOf(const GameState& g) {
    std::ostringstream dump;
    writeStateJson(g, dump);
    return dump.str();
}

// Maps each file's path to its text, so comparing two maps catches a file added, removed, renamed
// or changed. Empty folders do not show.
std::map<std::string, std::string> folderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) contents[entry.path().string()] = readText(entry.path());
    }
    return contents;
}

TEST_F(ReplayList, WatchesAReplayToItsEndAndReturnsWithThePlayersGameAsItWas) {
    ASSERT_NO_FATAL_FAILURE(keepAShortAttempt(replays()));
    ASSERT_NO_FATAL_FAILURE(openTheList());
    ASSERT_EQ(rowsShown().size(), 1u);
    step(keyBit(KEY_SPACE));
    ASSERT_EQ(g.replayWatchRequest, 1);

    // The dump is taken with no request standing, as the game is left after watching, and the
    // request is then put back for watchRequestedReplay() to find.
    g.replayWatchRequest = 0;
    const std::string before = dumpOf(g);
    // The random source belongs to the platform and not to g, so it is compared apart from the
    // dump.
    const std::string random = platform.randomSource().state();
    const auto saved = folderContents(saveFolder.path());
    g.replayWatchRequest = 1;

    ReplayControls controls;
    // Passes the replay's keys to the platform as its held keys, in place of a player's.
    controls.giveGame = [&](KeySet keys) { platform.setHeldKeys(keys); };
    testing::internal::CaptureStdout();
    watchRequestedReplay(g, platform, platform.randomSource(), controls);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(", matched"), std::string::npos);

    EXPECT_EQ(dumpOf(g), before);
    EXPECT_EQ(platform.randomSource().state(), random);
    EXPECT_EQ(folderContents(saveFolder.path()), saved);
    // Back in the list; the Space held as the replay ended does not start it again.
    step(keyBit(KEY_SPACE));
    EXPECT_EQ(g.scene, SCENE_REPLAYS);
    EXPECT_EQ(g.replayWatchRequest, 0);
    // Space has counted as held since it chose the replay; this frame lets it go before Esc is
    // tried.
    step(0);
    press(keyBit(KEY_ESC));
    EXPECT_EQ(g.scene, SCENE_TITLE);
}

// A replay whose header reads but whose start does not is named when chosen, and the list stays.
TEST_F(ReplayList, NamesAReplayThatDoesNotPlayAndStaysInTheList) {
    keep("a.orvrep",
         replayText({"", 1, "2026-12-10 09:00:00", 5000, true, "no"}, "random damaged\n"));
    ASSERT_NO_FATAL_FAILURE(openTheList());
    step(keyBit(KEY_SPACE));
    ASSERT_EQ(g.replayWatchRequest, 1);
    testing::internal::CaptureStderr();
    watchRequestedReplay(g, platform, platform.randomSource(), {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "orvenna: " + (replays() / "a.orvrep").string() +
                  ": damaged header: the random state on line 9\n");
    step(0);
    EXPECT_EQ(g.scene, SCENE_REPLAYS);
    EXPECT_EQ(rowsShown().size(), 1u);
}

// The whole way through the game's own loop: from the title to the list, a replay watched to
// its end, back to the list and to the title, with the save folder as it was.
class ReplayListInTheGame : public GameBinary {};

TEST_F(ReplayListInTheGame, WatchesAReplayAndWritesNothing) {
    const fs::path save = folder.path() / "save";
    ASSERT_NO_FATAL_FAILURE(keepAShortAttempt(save / "replays"));
    // Taken after the attempt is recorded, so the kept replay itself is part of what must not
    // change.
    const auto before = folderContents(save);
    // Past the logo and the warning, the title faded in; A opens the list, Space watches, Esc
    // returns to the title.
    write("keys.txt", "66 space\n135 space\n200 a\n203 space\n206 esc\n");
    // The script counts the game's own frames: Space at 203 and Esc at 206 are three frames apart,
    // yet the whole replay is watched between them.
    ASSERT_EQ(run("--headless --input keys.txt --frames 210 --dump-state s.json"), 0)
        << read("err.txt");
    EXPECT_NE(read("out.txt").find(", matched"), std::string::npos) << read("out.txt");
    EXPECT_EQ(read("err.txt"), "");
    // The comma closes the number, so a scene such as 30 would not pass for 3.
    EXPECT_NE(read("s.json").find("\"scene\":3,"), std::string::npos);
    EXPECT_EQ(folderContents(save), before);
}

}  // namespace
}  // namespace orv::test
