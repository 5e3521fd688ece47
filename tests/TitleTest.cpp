/*
 * Drives the title screen frame by frame through its phases, 0 for the logo, 1 for the warning and
 * 2 for the picture with the menu, and then through what each menu item does. Tests either play
 * from the start or set the phase and cursor directly, step with held keys, and compare the game
 * state with what the last frame recorded. The load tests write a slot of six integers first:
 * story row, still step, music id, chapter, story chapter and scene. Sounds are counted per frame,
 * so they have to be checked right after the frame that makes them.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"

namespace orv::test {
namespace {

constexpr const char* kLogo = "bg\\r.bmp";
constexpr const char* kTitlePicture = "title\\title.bmp";
constexpr const char* kNoSaveMessage = "保存データが存在しません。";

class Title : public MenuFixture {
  protected:
    // Back on the faded-in menu with the load item under the cursor and no message showing.
    void backOnLoadItem() {
        // Menu items are 32 pixels apart from y 38, so item 1 sits at 70; index and y have to be
        // set together. Clearing the timer removes the message left by an earlier case, and the
        // step without keys separates one confirm press from the next.
        g.scene = SCENE_TITLE;
        g.titleMenuIndex = 1;
        g.titleCursorY = 70;
        g.noSaveTimer = 0;
        step(0);
    }

    // Counts the stops of the last frame only. Stopping the music gives 14, and leaving it alone
    // gives 0.
    int stops() const {
        int count = 0;
        for (const SoundCall& call : lastFrame().sounds) {
            if (call.op == SoundCall::Op::Stop) ++count;
        }
        return count;
    }

    bool showsNoSaveMessage() const {
        for (const DrawCall& text : texts()) {
            if (text.text == kNoSaveMessage) return true;
        }
        return false;
    }
};

TEST_F(Title, HeldConfirmPassesLogoAndWarningAsEachFadesInThenStartsANewGame) {
    startGame();
    g.chapter = 9;
    // Confirm stays down for the whole test, so each screen has to ignore it until its own fade is
    // done.
    hold(kSpace);

    runFrames(63);
    EXPECT_EQ(g.titlePhase, 0);
    ASSERT_EQ(draws(kLogo).size(), 1u);
    // The level rises by 4 a frame from 0, so the 63rd frame draws the logo at 62 * 4 = 248. The
    // frame after it ends the phase.
    EXPECT_EQ(draws(kLogo)[0].blendParam, 62 * 4);
    EXPECT_FALSE(draws(kLogo)[0].transparent);
    runFrames(1);
    EXPECT_EQ(g.titlePhase, 1);
    EXPECT_EQ(plays(kConfirmSe), 1);
    EXPECT_EQ(texts().size(), 3u) << "the warning starts in the frame the logo ends";

    // The warning was already drawn once in the logo's last frame, so 1 + 62 + 1 frames bring it
    // to the same 64 as the logo.
    runFrames(62);  // with the logo's last frame, 64 frames of warning
    EXPECT_EQ(g.titlePhase, 1);
    runFrames(1);
    EXPECT_EQ(g.titlePhase, 2);
    EXPECT_EQ(plays(kConfirmSe), 1);
    EXPECT_TRUE(draws(kTitlePicture).empty()) << "the title picture starts in the next frame";

    runFrames(29);
    EXPECT_EQ(g.scene, SCENE_TITLE);
    ASSERT_EQ(draws(kTitlePicture).size(), 1u);
    // The 30th frame of the title picture is the first to accept confirm. The menu then stands on
    // its first item, which starts a new game and so takes chapter 9 back to 0.
    runFrames(1);
    EXPECT_EQ(g.scene, SCENE_STORY);
    EXPECT_EQ(g.chapter, 0);
    EXPECT_EQ(plays(kConfirmSe), 1);
}

TEST_F(Title, WarningIsThreeWhiteLinesFadingIn) {
    startGame();
    g.titlePhase = 1;
    // The first frame draws at level 0 and the second at 4, so two steps give the first level that
    // is not zero.
    step(0, 2);
    const struct {
        int x, y;
        const char* text;
    } lines[] = {
        {170, 240, "この作品には出血・暴力などの表現が含まれます。"},
        {100, 270, "この様な表現に不快感を感じる方は絶対にプレイしないで下さい。"},
        {230, 330, "また、この物語はフィクションです。"},
    };
    const std::vector<DrawCall> drawn = texts();
    ASSERT_EQ(drawn.size(), std::size(lines));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].text, lines[i].text);
        EXPECT_EQ(drawn[i].x, lines[i].x);
        EXPECT_EQ(drawn[i].y, lines[i].y);
        EXPECT_EQ(drawn[i].colour, (Colour{255, 255, 255}));
        EXPECT_EQ(drawn[i].fontSize, 20);
        EXPECT_EQ(drawn[i].blendParam, 4);
    }
}

TEST_F(Title, ConfirmDoesNothingBeforeTheLogoHasFadedIn) {
    startGame();
    step(0, 10);
    // Only 15 frames have run by the end, which puts the logo at no more than 14 * 4 = 56, far
    // from the end of its fade.
    step(kSpace, 5);
    EXPECT_EQ(g.titlePhase, 0);
    EXPECT_EQ(plays(kConfirmSe), 0);
}

TEST_F(Title, FadingInResetsTheRunAndStartsTheThemeOnce) {
    startGame();
    g.titlePhase = 2;
    // Leftovers of an earlier run, each different from its start value, so the reset in the first
    // frame of the phase can be seen field by field.
    g.storyRow = 40;
    g.storyChapter = 3;
    g.hearts = -1;
    g.pauseCursorY = 304;
    g.titleMenuIndex = 3;
    g.titleCursorY = 134;
    g.score = 1234;

    step(kDown);
    EXPECT_EQ(stops(), 14);
    EXPECT_EQ(g.storyRow, 0);
    EXPECT_EQ(g.storyChapter, 0);
    EXPECT_EQ(g.hearts, 3);
    EXPECT_EQ(g.pauseCursorY, 240);
    EXPECT_EQ(g.titleMenuIndex, 0);
    EXPECT_EQ(g.score, 1234) << "the score belongs to the stages";

    std::vector<int> themeFrames;
    // The first step above was frame 0, so this loop ends with the 29th frame. Collecting every
    // frame that loops the theme proves both when it starts and that it starts once. Level 243 is
    // 27 * 9, a rise of 9 a frame.
    for (int frame = 1; frame < 29; ++frame) {
        step(kDown);
        if (loops(kTitleMusic) == 1) themeFrames.push_back(frame);
    }
    EXPECT_EQ(themeFrames, std::vector<int>{27}) << "at level 243";
    EXPECT_EQ(g.titleMenuIndex, 0) << "no input while fading in";
    step(kDown);  // the 30th frame
    EXPECT_EQ(g.titleMenuIndex, 1);
}

// A slot saved in the story and one saved at game over, each loaded from the title menu.
TEST_F(Title, LoadingAStorySaveResumesTheSavedRowWithItsMusic) {
    openTitleMenu();
    // Each value differs from its neighbours, so two fields read in the wrong order would show up
    // below. A slot saved from the pause menu resumes in the story itself.
    writeInts("save.dat", {37, 5, 4, 3, 1, SCENE_PAUSE});
    chooseItem(1);

    EXPECT_EQ(g.scene, SCENE_STORY);
    EXPECT_EQ(g.storyRow, 37);
    EXPECT_EQ(g.storyColumn, 0);
    EXPECT_EQ(g.stillStep, 5);
    EXPECT_EQ(g.stillAlpha, 0) << "an odd still fades in again";
    EXPECT_EQ(g.musicId, 4);
    EXPECT_EQ(g.chapter, 3);
    EXPECT_EQ(g.storyChapter, 1);
    EXPECT_EQ(g.waitFrames, 35);
    EXPECT_EQ(plays(kConfirmSe), 1);
    EXPECT_EQ(stops(), 14);
    EXPECT_EQ(musicLoops(), std::vector<std::string>{"BGM\\morinoseirei.ogg"});
    // Had the stops come after the loop, they would have silenced the music just started.
    EXPECT_EQ(lastFrame().sounds.back().op, SoundCall::Op::Loop) << "stopped first, then looped";
}

TEST_F(Title, LoadingAGameOverSaveReopensTheStageAtItsOpeningDialogue) {
    openTitleMenu();
    // Values no new stage starts with, so the checks below can tell a reset from a field that was
    // merely left alone. The slot's row 12 is dropped, while its still step and story chapter are
    // kept.
    g.hearts = 1;
    g.talismans = 7;
    g.score = 900;
    g.backgroundAlpha = 261;
    g.playerX = 10;
    writeInts("save.dat", {12, 20, 0, 6, 2, SCENE_STAGE});
    chooseItem(1);

    EXPECT_EQ(g.scene, SCENE_STAGE);
    EXPECT_EQ(g.chapter, 6);
    EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
    EXPECT_EQ(g.storyRow, 0) << "the stage's dialogue starts at its first row";
    EXPECT_EQ(g.stillStep, 20);
    EXPECT_EQ(g.storyChapter, 2);
    EXPECT_EQ(g.frameCounter, 1) << "set to 0 by the load, then counted";
    EXPECT_EQ(g.savedStageFrame, 0);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.hearts, 3);
    EXPECT_EQ(g.talismans, 5);
    EXPECT_EQ(g.backgroundAlpha, 0);
    EXPECT_EQ(g.playerX, 250);
    EXPECT_EQ(stops(), 14) << "music id 0 is silence";
    EXPECT_TRUE(musicLoops().empty());
}

// Ids 1 to 8 stop the music and loop their track, and 0 only stops it. An id outside that range,
// such as 9 or -1, touches no sound at all, so whatever was playing goes on.
TEST_F(Title, LoadResumesTheStoryMusicOfTheSlot) {
    const struct {
        int musicId;
        const char* track;  // nullptr: none
        bool stopsMusic;
    } cases[] = {
        {0, nullptr, true},
        {1, "BGM\\miraduna_piano.ogg", true},
        {2, "BGM\\kieyukukioku.ogg", true},
        {3, "BGM\\kieyukukioku_strings.ogg", true},
        {4, "BGM\\morinoseirei.ogg", true},
        {5, "BGM\\komorebi.ogg", true},
        {6, "BGM\\sakura.ogg", true},
        {7, "BGM\\op.ogg", true},
        {8, "BGM\\vovu_tema.ogg", true},  // the letter 8 records the runner's theme
        {9, nullptr, false},
        {-1, nullptr, false},
    };
    openTitleMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.musicId);
        writeInts("save.dat", {0, 0, c.musicId, 0, 0, SCENE_PAUSE});
        backOnLoadItem();
        step(kSpace);
        ASSERT_EQ(g.scene, SCENE_STORY);
        EXPECT_EQ(stops(), c.stopsMusic ? 14 : 0);
        EXPECT_EQ(musicLoops(),
                  c.track ? std::vector<std::string>{c.track} : std::vector<std::string>{});
    }
}

// The game saves only at the first step of a stage; a slot naming a later step would start its
// field or a boss phase without the boss.
TEST_F(Title, LoadStartsTheStageOfTheSlotFromItsFirstStep) {
    // Every row fits rounding the chapter down to a multiple of three: 8 becomes 6 and 14 becomes
    // 12, while 9 is already a first step. Story slots are rounded as well, 4 to 3, and may name
    // chapter 15, which the next test shows being refused for a stage.
    const struct {
        int chapter;
        int scene;
        int loadedChapter;
    } cases[] = {
        {1, SCENE_STAGE, 0}, {2, SCENE_STAGE, 0}, {8, SCENE_STAGE, 6},   {14, SCENE_STAGE, 12},
        {9, SCENE_STAGE, 9}, {4, SCENE_PAUSE, 3}, {15, SCENE_PAUSE, 15},
    };
    openTitleMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        writeInts("save.dat", {0, 0, 0, c.chapter, 5, c.scene});
        backOnLoadItem();
        step(kSpace);
        EXPECT_EQ(g.scene, c.scene == SCENE_STAGE ? SCENE_STAGE : SCENE_STORY);
        EXPECT_EQ(g.chapter, c.loadedChapter);
    }
}

TEST_F(Title, WithoutAUsableSaveLoadShowsTheNoSaveMessage) {
    // The file has to hold exactly six integers, so both five and seven are refused. The other
    // slots have the right size but name a row, stage or scene that cannot be resumed.
    const struct {
        const char* what;
        std::vector<int32_t> slot;  // empty: no file
    } cases[] = {
        {"no file", {}},
        {"short file", {37, 5, 4, 3, 1}},
        {"long file", {37, 5, 4, 3, 1, SCENE_PAUSE, 0}},
        {"row past the chapter", {250, 0, 0, 0, 0, SCENE_PAUSE}},
        {"stage after the last", {0, 0, 0, 15, 5, SCENE_STAGE}},
        {"unknown scene", {0, 0, 0, 0, 0, SCENE_TITLE}},
    };
    openTitleMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the slot of the previous case, so that an empty list really means that there is
        // no file.
        std::filesystem::remove(savePath("save.dat"));
        if (!c.slot.empty()) writeInts("save.dat", c.slot);
        backOnLoadItem();
        // A marker no case stores: if it survives, the refused slot was not partly copied into the
        // game. The confirm sound plays all the same, and the message is looked for one frame
        // later.
        g.storyRow = 99;
        step(kSpace);
        EXPECT_EQ(g.scene, SCENE_TITLE);
        EXPECT_EQ(g.storyRow, 99);
        EXPECT_EQ(plays(kConfirmSe), 1);
        step(0);
        EXPECT_TRUE(showsNoSaveMessage());
    }
}

TEST_F(Title, NoSaveMessageShowsThirtyFramesKeptUpSilentlyByConfirmAndHiddenByTheCursor) {
    openTitleMenu();
    step(kDown);
    step(0);
    // Holding confirm renews the message on every frame, which is why it still lasts a full 30
    // frames after the key is let go and is gone on the 31st.
    step(kSpace, 10);
    EXPECT_EQ(plays(kConfirmSe), 0) << "no confirm sound while the message shows";
    ASSERT_TRUE(showsNoSaveMessage());
    const DrawCall message = texts().front();
    EXPECT_EQ(message.x, 0);
    EXPECT_EQ(message.y, 0);
    EXPECT_EQ(message.fontSize, 15);
    EXPECT_EQ(message.colour, (Colour{255, 255, 255}));

    step(0, 30);
    EXPECT_TRUE(showsNoSaveMessage());
    step(0);
    EXPECT_FALSE(showsNoSaveMessage());

    step(kSpace);
    step(0);
    ASSERT_TRUE(showsNoSaveMessage());
    // Moving the cursor hides the message in that same frame instead of letting its time run out.
    step(kUp);
    EXPECT_FALSE(showsNoSaveMessage());
}

TEST_F(Title, MenuItemsLeadToTheirScreens) {
    // The pointer to member lets one loop read a different lock field for each screen. Both locks
    // open at 20, and the title's cursor goes back to the first item at y 38, ready for the next
    // return.
    const struct {
        const char* name;
        int item;
        int scene;
        int32_t GameState::*lock;  // the confirm lock the screen opens with
        int fadeAlpha;
    } cases[] = {
        {"settings", 2, SCENE_SETTINGS, &GameState::settingsLock, 0},
        {"extras", 3, SCENE_EXTRAS, &GameState::extrasLock, 261},
    };
    openTitleMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        returnToTitle();
        chooseItem(c.item);
        EXPECT_EQ(g.scene, c.scene);
        EXPECT_EQ(g.*c.lock, 20);
        EXPECT_EQ(g.titleMenuIndex, 0);
        EXPECT_EQ(g.titleCursorY, 38);
        EXPECT_EQ(plays(kConfirmSe), 1);
        EXPECT_EQ(g.fadeAlpha, c.fadeAlpha);
    }
}

TEST_F(Title, ExtrasStopTheThemeAndSettingsKeepItPlaying) {
    openTitleMenu();
    chooseItem(2);
    EXPECT_EQ(stops(), 0);
    returnToTitle();
    chooseItem(3);
    EXPECT_EQ(stops(), 14);
}

TEST_F(Title, ExitEndsTheLoopAfterThisFrame) {
    openTitleMenu();
    chooseItem(4);
    EXPECT_EQ(g.quitRequested, 1);
    // Choosing exit only raises the flag and the frame runs to its end; it is the next call of the
    // frame loop that reports the end.
    EXPECT_EQ(runFrame(g, comforts, platform), FrameResult::Ended);
}

}  // namespace
}  // namespace orv::test
