/*
 * Runs start-up and the frame loop against the fixture's platform, then checks what was drawn,
 * played and requested along with the state in g. Tests call startGame first and step with
 * runFrames, or call runFrame themselves where its result matters. Calls from a finished frame are
 * read from lastFrame, while those made by start-up or directly by a test stand in currentFrame
 * until a frame runs. A settings file has to be written before startGame, which reads it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "shell/Shell.h"
#include "state/AssetCatalogue.h"
#include "state/Music.h"
#include "story/NewGame.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

// Keeps only the text draws, in drawing order, so an empty result means no text even if pictures
// were drawn.
std::vector<std::string> texts(const FrameRecord& frame) {
    std::vector<std::string> result;
    for (const DrawCall& draw : frame.draws) {
        if (draw.op == DrawCall::Op::Text) result.push_back(draw.text);
    }
    return result;
}

class SlowLoading : public GameFixture {
  protected:
    // With this argument the start-up loads are still pending when the first frame runs, and one
    // finishes per iteration.
    SlowLoading() : GameFixture(1) {}
};

TEST_F(SlowLoading, LoadingLineCountsThePendingRequestsAndNeverShowsAHundred) {
    startGame();
    runFrames(1);
    EXPECT_EQ(texts(lastFrame()), std::vector<std::string>{"読込み中...0％"});
    EXPECT_EQ(lastFrame().draws.front().x, 600);
    EXPECT_EQ(lastFrame().draws.front().y, 550);
    EXPECT_EQ(lastFrame().draws.front().colour, (Colour{255, 255, 255}));

    // One frame has already run, so this brings the total to kStartUpLoadRequests; a single load
    // is then left and the line must stop at 99, not round up.
    runFrames(kStartUpLoadRequests - 1);  // the last iteration with one load pending
    EXPECT_EQ(texts(lastFrame()), std::vector<std::string>{"読込み中...99％"});
    EXPECT_EQ(g.frameCounter, 0) << "no frame is counted while loading";

    runFrames(1);
    EXPECT_TRUE(texts(lastFrame()).empty());
    EXPECT_EQ(g.frameCounter, 1);
}

TEST_F(SlowLoading, ClosingTheWindowWhileLoadingEndsTheLoop) {
    startGame();
    runFrames(5);
    platform.requestClose();
    // The close request has to be noticed on the loading path too, before any frame has been
    // counted.
    EXPECT_EQ(runFrame(g, comforts, platform), FrameResult::Ended);
    EXPECT_EQ(g.frameCounter, 0);
}

class Shell : public GameFixture {};

TEST_F(Shell, StartUpEndsOnTheTitleWithTheStartValues) {
    startGame();
    EXPECT_EQ(g.scene, SCENE_TITLE);
    EXPECT_EQ(g.hearts, 3);
    EXPECT_EQ(g.talismans, 3);
    EXPECT_EQ(g.playerX, 250);
    EXPECT_EQ(g.playerY, 500);
    EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
    EXPECT_EQ(g.bossHp, 1040);
    EXPECT_TRUE(g.bossScale.isOne());
    EXPECT_TRUE(platform.initialised());
}

TEST_F(Shell, KeysAreAssignedForConfirmCancelAndSkip) {
    startGame();
    const struct {
        Key key;
        uint32_t keyPadBits;
    } cases[] = {
        {KEY_SPACE, BTN_4}, {KEY_ESC, BTN_3}, {KEY_LCTRL, BTN_6}, {KEY_Z, BTN_1},
        {KEY_X, BTN_2},     {KEY_S, BTN_5},   {KEY_UP, BTN_UP},   {padKey(4), BTN_4},
    };
    for (const auto& c : cases) {
        // The exact comparison below allows one bit only, so the key held in the previous pass
        // must no longer count.
        hold(keyBit(c.key));
        runFrames(1);
        EXPECT_EQ(platform.readPad(INPUT_KEY_PAD1), c.keyPadBits) << keyName(c.key);
        // Keys from KEY_PAD1 upwards are pad buttons and show in both readings. KEY_SPACE gives
        // BTN_4 in the combined reading but 0 in the pad's own, while padKey(4) gives BTN_4 in
        // both.
        const uint32_t padOnly = c.key >= KEY_PAD1 ? c.keyPadBits : 0;
        EXPECT_EQ(platform.readPad(INPUT_PAD1), padOnly) << keyName(c.key);
    }
}

TEST_F(Shell, AnUnknownSceneGivesBlankFramesWhileTheCounterRuns) {
    startGame();
    for (int scene : {0, 99, -3}) {
        g.scene = scene;
        // Taken anew for each scene, since the counter carries on from one to the next.
        const int before = g.frameCounter;
        runFrames(3);
        EXPECT_TRUE(lastFrame().draws.empty()) << scene;
        EXPECT_EQ(g.frameCounter, before + 3) << scene;
    }
}

TEST_F(Shell, QuitRequestEndsTheLoop) {
    startGame();
    runFrames(2);
    g.quitRequested = 1;
    EXPECT_EQ(runFrame(g, comforts, platform), FrameResult::Ended);
}

TEST_F(Shell, StopAllMusicStopsTheFourteenTracksInOrder) {
    startGame();
    // Closes the frame that holds start-up's own sound calls, such as the volumes; otherwise they
    // would be counted with the fourteen stops.
    runFrames(1);
    stopAllMusic(g, platform);
    const auto& sounds = platform.currentFrame().sounds;
    ASSERT_EQ(sounds.size(), 14u);
    EXPECT_EQ(sounds.front().sound, "BGM\\miraduna_piano.ogg");
    EXPECT_EQ(sounds.back().sound, "BGM\\vovu_tema.ogg");
    for (const SoundCall& call : sounds) EXPECT_EQ(call.op, SoundCall::Op::Stop);
}

TEST_F(Shell, ResetForNewGameKeepsTheRunAndTheRecordsButNotTheStorysPauseOrMusic) {
    startGame();
    // The fields that must be reset get values unlike their start values, such as -1 hearts
    // against 3 and a pause cursor at 304 against 240, so a field left untouched fails below.
    g.chapter = 7;
    g.playMode = PLAY_BOSS;
    g.score = 4321;
    g.musicId = 5;
    g.stageRecords.bestScores[2] = 15000;
    g.musicFlags[3] = 1;
    g.hearts = -1;
    g.storyRow = 40;
    g.lineNumber = 4;
    g.pauseCursorY = 304;
    g.frameCounter = 999;
    g.messageLines[2][0] = 'x';
    g.waitFrames = 35;
    g.holdAdvance = 1;

    resetForNewGame(g);

    EXPECT_EQ(g.chapter, 7);
    EXPECT_EQ(g.playMode, PLAY_BOSS);
    EXPECT_EQ(g.score, 4321);
    EXPECT_EQ(g.stageRecords.bestScores[2], 15000);
    EXPECT_EQ(g.musicFlags[3], 1);
    EXPECT_EQ(g.hearts, 3);
    EXPECT_EQ(g.storyRow, 0);
    EXPECT_EQ(g.lineNumber, 1);
    EXPECT_EQ(g.pauseCursorY, 240);
    EXPECT_EQ(g.frameCounter, 0);
    EXPECT_EQ(g.messageLines[2][0], 0);
    EXPECT_EQ(g.waitFrames, 0) << "the next story starts with its window shown";
    EXPECT_EQ(g.holdAdvance, 0) << "and its first advance is not swallowed";
    EXPECT_EQ(g.musicId, 0) << "a save of the new game resumes no music of the last";
}

// Start-up reads the settings file and asks for the display mode it names. The story waits the
// text speed's time on every frame, so a wait the speeds do not offer becomes the middle one.
struct SettingsCase {
    const char* name;
    // Seven values in file order: window mode, music volume, text wait, music knob, effects knob,
    // speed marker, effects volume.
    std::vector<int32_t> file;  // empty with `present` false: no file at all
    bool present;
    // The modes asked for during start-up, in order; empty when the file names neither 0 nor 1.
    std::vector<int> windowRequests;
    // Follows the file even when no request is made: mode 2 is kept as 2.
    int appliedWindowMode;
    int bgmVolume;
    int speedLevel;
    int textWaitMs;
};

// GameFixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class StartUpSettings : public GameFixture, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(StartUpSettings, RequestTheWindowModeAndApplyTheVolumes) {
    const SettingsCase& c = GetParam();
    if (c.present) {
        std::ofstream out(saveFolder.path() / "setting.dat", std::ios::binary);
        for (int32_t value : c.file) {
            // Writes each value as four bytes, lowest first: 256 becomes 0, 1, 0, 0.
            for (int byte = 0; byte < 4; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
        }
    }
    startGame();
    // No frame has run yet, so start-up's calls are still in the current one.
    const FrameRecord& startUpCalls = platform.currentFrame();
    EXPECT_EQ(startUpCalls.windowModes, c.windowRequests);
    EXPECT_EQ(g.appliedWindowMode, c.appliedWindowMode);
    EXPECT_EQ(g.speedLevel, c.speedLevel);
    EXPECT_EQ(g.settings.textWaitMs, c.textWaitMs);
    int bgmVolumes = 0;
    for (const SoundCall& call : startUpCalls.sounds) {
        if (call.op == SoundCall::Op::Volume && call.sound.starts_with("BGM\\")) {
            EXPECT_EQ(call.volume, c.bgmVolume);
            // Counted so that the volume check cannot pass by finding no music calls at all.
            ++bgmVolumes;
        }
    }
    EXPECT_EQ(bgmVolumes, 14);
}

// A missing file and an empty one differ: the first gives the defaults, windowed with volume 198,
// the second reads as zeros, so full screen is requested and the music is silent. Its wait of 0 is
// not an offered speed and becomes 100, level 2, as do the huge and negative waits. Levels rise as
// waits fall, from 150 at level 0 to 50 at level 4.
INSTANTIATE_TEST_SUITE_P(
    Files, StartUpSettings,
    ::testing::Values(
        SettingsCase{"NoFile", {}, false, {1}, 1, 198, 2, 100},
        SettingsCase{
            "FullScreenFastest", {0, 100, 50, 372, 400, 506, 120}, true, {0}, 0, 100, 4, 50},
        SettingsCase{
            "WindowedSlowest", {1, 256, 150, 528, 528, 292, 256}, true, {1}, 1, 256, 0, 150},
        SettingsCase{
            "UnknownModeNoRequest", {2, 10, 125, 282, 282, 345, 10}, true, {}, 2, 10, 1, 125},
        SettingsCase{"EmptyFile", {}, true, {0}, 0, 0, 2, 100},
        SettingsCase{
            "HugeWait", {1, 198, 2000000000, 528, 528, 399, 198}, true, {1}, 1, 198, 2, 100},
        SettingsCase{"NegativeWait", {1, 198, -5, 528, 528, 399, 198}, true, {1}, 1, 198, 2, 100}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
