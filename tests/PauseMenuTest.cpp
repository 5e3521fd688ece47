/*
 * Plays the pause menu through simulated key presses and checks the scene, the pictures drawn, the
 * sounds and the files written. pauseTheStory sets up a paused story page, openPauseMenu also runs
 * the fade-in, and chooseItem then picks save (1), return to title (2) or leave the game (3).
 * Saving leads to a timed notice, while the two leaving items lead to a yes or no question. Many
 * tests turn on whether a key is freshly pressed or still held, so the frames with no keys between
 * presses matter.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"

namespace orv::test {
namespace {

constexpr const char* kMenuPicture = "bg\\menu.bmp";
constexpr const char* kQuitQuestion = "bg\\menu2.bmp";
constexpr const char* kTitleQuestion = "bg\\menu3.bmp";
constexpr const char* kSavedNotice = "bg\\menu4.bmp";
constexpr const char* kSelector = "bg\\shikaku.bmp";

class PauseMenu : public MenuFixture {
  protected:
    // A story page at row 37 of chapter 1 with the fifth still and music 4, paused from the story.
    void pauseTheStory() {
        // The fields are set after startGame so that these values are the ones in force when the
        // menu opens. They all differ, so two fields swapped in save.dat would show.
        startGame();
        g.storyRow = 37;
        g.stillStep = 5;
        g.musicId = 4;
        g.chapter = 3;
        g.storyChapter = 1;
        g.scene = SCENE_PAUSE;
        g.pauseFade = 0;
    }

    // Paused and faded in: the menu answers from the next frame.
    void openPauseMenu() {
        pauseTheStory();
        // 28 frames without keys use up the whole fade, during which the menu answers nothing.
        step(0, 28);
    }

    // The one full-screen picture drawn in the last frame.
    std::string picture() const {
        const DrawCall& first = lastFrame().draws.at(0);
        EXPECT_EQ(first.x, 0);
        EXPECT_EQ(first.y, 0);
        EXPECT_FALSE(first.transparent);
        return first.image;
    }

    // The cursor is drawn only while the menu itself can answer, so its absence marks the fade,
    // the notice and the question.
    bool cursorShown() const { return !draws("title\\tr.bmp").empty(); }

    std::vector<std::string> saveFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder.path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so the names are sorted before a test
        // compares them.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PauseMenu, FadesInOverTwentyEightFramesAndAHeldConfirmResumesOnTheNext) {
    pauseTheStory();
    hold(kSpace);
    for (int frame = 0; frame < 28; ++frame) {
        runFrames(1);
        ASSERT_EQ(g.scene, SCENE_PAUSE) << frame;
        EXPECT_EQ(picture(), kMenuPicture);
        // The picture brightens by 9 a frame, from 0 on the first frame to 9 x 27 = 243 on the
        // 28th.
        EXPECT_EQ(lastFrame().draws[0].blendParam, 9 * frame);
        EXPECT_FALSE(cursorShown());
    }
    runFrames(1);
    EXPECT_EQ(g.scene, SCENE_STORY);
    EXPECT_EQ(plays(kConfirmSe), 1);
    EXPECT_TRUE(cursorShown());
}

TEST_F(PauseMenu, SaveWritesTheSlotAndTheRecordsAndShowsTheNotice) {
    openPauseMenu();
    g.musicFlags[3] = 1;
    chooseItem(1);
    EXPECT_EQ(plays(kConfirmSe), 1);
    // The slot holds the row, still, music, chapter, story chapter and scene, in that order.
    EXPECT_EQ(readInts("save.dat"), (std::vector<int32_t>{37, 5, 4, 3, 1, SCENE_PAUSE}));
    EXPECT_EQ(readInts("mdata.dat"),
              (std::vector<int32_t>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(saveFiles(),
              (std::vector<std::string>{"cdata.dat", "mdata.dat", "pdata.dat", "save.dat"}));

    for (int frame = 0; frame < 199; ++frame) {
        step(kSpace);
        ASSERT_EQ(picture(), kSavedNotice) << frame;
        EXPECT_FALSE(cursorShown());
        EXPECT_EQ(plays(kConfirmSe), 0) << "the menu does not answer under the notice";
    }
    // The notice covers 199 frames after the save and the menu is back on the 200th. Confirm is
    // let go here, so that frame shows the menu without choosing again.
    step(0);
    EXPECT_EQ(picture(), kMenuPicture);
    EXPECT_TRUE(cursorShown());
}

TEST_F(PauseMenu, SavingAgainKeepsOneSlotWithTheLaterPlace) {
    openPauseMenu();
    chooseItem(1);
    // These 200 frames outlast the notice; the cursor is still on the save item, so a plain
    // confirm saves again.
    step(0, 200);
    g.storyRow = 120;
    g.stillStep = 6;
    step(kSpace);
    EXPECT_EQ(readInts("save.dat"), (std::vector<int32_t>{120, 6, 4, 3, 1, SCENE_PAUSE}));
    // A chosen item changes the picture from the following frame on, hence one more step before
    // looking.
    step(0);
    EXPECT_EQ(picture(), kSavedNotice);
}

TEST_F(PauseMenu, ReturnToTitleAsksFirstAndWritesTheRecordsEvenWhenAnsweredNo) {
    openPauseMenu();
    g.cgFlags[2] = 1;
    chooseItem(2);
    // The records are already on disk here, before the question has been answered, while the story
    // slot stays unwritten.
    EXPECT_EQ(readInts("cdata.dat").at(2), 1);
    EXPECT_FALSE(saved("save.dat"));
    EXPECT_EQ(g.fadeAlpha, 0);
    step(0);
    EXPECT_EQ(picture(), kTitleQuestion);
    ASSERT_EQ(draws(kSelector).size(), 1u);
    EXPECT_EQ(draws(kSelector)[0].x, 295);
    EXPECT_EQ(draws(kSelector)[0].y, 317);
    EXPECT_TRUE(draws(kSelector)[0].transparent);
    EXPECT_FALSE(cursorShown());

    step(kRight);
    EXPECT_EQ(plays(kCursorSe), 1);
    step(kRight);
    EXPECT_EQ(plays(kCursorSe), 0) << "already on no";
    step(kSpace);
    EXPECT_EQ(plays(kConfirmSe), 1);
    EXPECT_EQ(g.scene, SCENE_PAUSE);

    // After a no by confirm the question stays up for nine more frames, and the menu returns on
    // the tenth.
    for (int frame = 0; frame < 9; ++frame) {
        step(0);
        ASSERT_EQ(picture(), kTitleQuestion) << frame;
        EXPECT_FALSE(cursorShown());
    }
    step(0);
    EXPECT_EQ(picture(), kMenuPicture);
    EXPECT_TRUE(cursorShown());
    EXPECT_EQ(g.pauseIndex, 2) << "the cursor stays on the item";
    EXPECT_EQ(g.confirmCursorX, 295) << "the next question starts on yes";
}

// One leaving item and what a yes does: returning to the title changes the scene and has written
// the records, while leaving the game only raises quitRequested and keeps the scene.
struct LeavingCase {
    const char* name;
    int item;
    const char* question;
    int scene;
    int quit;
    bool writesRecords;
};

class PauseMenuLeaving : public PauseMenu, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(PauseMenuLeaving, YesStartsOnTheSelectorAndAnswersAtOnce) {
    const LeavingCase& c = GetParam();
    openPauseMenu();
    chooseItem(c.item);
    // Letting go of confirm for this frame clears the question's lock; without it the next confirm
    // would count as held and not answer at once.
    step(0);
    EXPECT_EQ(picture(), c.question);
    step(kSpace);
    EXPECT_EQ(g.scene, c.scene);
    EXPECT_EQ(g.quitRequested, c.quit);
    EXPECT_EQ(saved("mdata.dat"), c.writesRecords);
    EXPECT_FALSE(saved("save.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Items, PauseMenuLeaving,
    ::testing::Values(LeavingCase{"ReturnToTheTitle", 2, kTitleQuestion, SCENE_TITLE, 0, true},
                      LeavingCase{"LeaveTheGame", 3, kQuitQuestion, SCENE_PAUSE, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseMenu, EscResumesTheStoryWithTheCancelSound) {
    openPauseMenu();
    step(kEsc);
    EXPECT_EQ(g.scene, SCENE_STORY);
    EXPECT_EQ(plays(kCancelSe), 1);
    EXPECT_FALSE(saved("save.dat"));
}

// One press backs out one step: the Esc that opened the pause, held, does not close it, and the
// one that resumed, held on the complete page, does not open it again.
TEST_F(PauseMenu, AHeldEscNeitherClosesTheMenuNorOpensItAgain) {
    pauseTheStory();
    // The hold lasts 32 frames beyond the 28 of the fade, so the menu could have answered a fresh
    // Esc long before the end.
    step(kEsc, 60);
    EXPECT_EQ(g.scene, SCENE_PAUSE);
    step(0);
    step(kEsc);
    ASSERT_EQ(g.scene, SCENE_STORY);
    // On a complete page a fresh Esc does open the menu, as the last press shows, so the 30 held
    // frames test the hold and nothing else.
    g.pageComplete = 1;
    step(kEsc, 30);
    EXPECT_EQ(g.scene, SCENE_STORY);
    step(0);
    step(kEsc);
    EXPECT_EQ(g.scene, SCENE_PAUSE);
}

struct QuestionCase {
    const char* name;
    int item;
};

class PauseMenuQuestion : public PauseMenu, public ::testing::WithParamInterface<QuestionCase> {};

// Esc answers no, whichever answer the selector stands on, and a held Esc goes no further.
TEST_P(PauseMenuQuestion, EscAnswersNoAndStaysInTheMenu) {
    openPauseMenu();
    chooseItem(GetParam().item);
    step(0);
    ASSERT_EQ(g.confirmActive, 1);
    step(kEsc);
    EXPECT_EQ(g.confirmActive, 0);
    EXPECT_EQ(plays(kCancelSe), 1);
    // Esc is still down from the answer; taken as a new press, it would close the menu and resume
    // the story.
    step(kEsc, 40);
    EXPECT_EQ(g.scene, SCENE_PAUSE);
    EXPECT_EQ(g.quitRequested, 0);
    EXPECT_EQ(picture(), kMenuPicture);
    EXPECT_EQ(g.pauseIndex, GetParam().item);
    EXPECT_EQ(g.confirmCursorX, 295);
}

INSTANTIATE_TEST_SUITE_P(Items, PauseMenuQuestion,
                         ::testing::Values(QuestionCase{"ReturnToTheTitle", 2},
                                           QuestionCase{"LeaveTheGame", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The confirm that chose a leaving item answers the question only once held for 50 more frames.
TEST_F(PauseMenu, HeldConfirmAnswersTheQuestionAfterFiftyFrames) {
    openPauseMenu();
    chooseItem(3);
    EXPECT_EQ(g.confirmActive, 1);
    hold(kSpace);
    // chooseItem's confirm stays down without a gap, so the lock runs through these 50 frames and
    // the 51st gives the answer, yes by default.
    runFrames(50);
    EXPECT_EQ(g.quitRequested, 0);
    EXPECT_EQ(plays(kConfirmSe), 0);
    runFrames(1);
    EXPECT_EQ(g.quitRequested, 1);
    EXPECT_EQ(plays(kConfirmSe), 1);
    EXPECT_TRUE(saveFiles().empty()) << "leaving the game writes nothing";
}

TEST_F(PauseMenu, LettingGoOfConfirmClearsTheQuestionLock) {
    openPauseMenu();
    chooseItem(3);
    // Ten frames are well short of the fifty, so the answer below comes from the release and not
    // from the wait.
    step(kSpace, 10);
    step(0);
    EXPECT_EQ(g.quitRequested, 0);
    step(kSpace);
    EXPECT_EQ(g.quitRequested, 1);
}

TEST_F(PauseMenu, SelectorMovesWhileTheQuestionIsLocked) {
    openPauseMenu();
    chooseItem(3);
    // Confirm stays down to keep the question locked while the selector goes to no and back to yes
    // at x 295.
    step(kSpace | kRight);
    EXPECT_EQ(plays(kCursorSe), 1);
    step(kSpace | kLeft);
    EXPECT_EQ(plays(kCursorSe), 1);
    EXPECT_EQ(g.confirmCursorX, 295);
}

}  // namespace
}  // namespace orv::test
