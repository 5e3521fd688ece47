/*
 * Puts the reader of the story scene and of the stage dialogue at positions outside its tables and
 * checks that nothing is typed or shown from there. The game is started normally, then the
 * position is overwritten and three frames run; scene and column must be unchanged, the message
 * lines empty and no still drawn.
 */
#include <gtest/gtest.h>

#include "shell/Shell.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

// A reader state that no scenario leads to. The scenario's own tables are read: whatever the
// state, nothing outside a row or a table is read and nothing is typed from there.
struct OutsideCase {
    const char* name;
    int scene;
    int storyChapter;
    // The story cases leave this at 0 and the stage cases leave `storyChapter` at 0, so a case
    // strays in one kind of table at a time.
    int chapter;
    int storyRow;
    int storyColumn;
    int stillStep;
};

class ReaderBounds : public GameFixture, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(ReaderBounds, ReadsNothingOutsideTheTables) {
    const OutsideCase& c = GetParam();
    startGame();
    g.scene = c.scene;
    g.playMode = PLAY_DIALOGUE;
    g.storyChapter = c.storyChapter;
    g.chapter = c.chapter;
    g.storyRow = c.storyRow;
    g.storyColumn = c.storyColumn;
    g.stillStep = c.stillStep;
    runFrames(3);

    EXPECT_EQ(g.scene, c.scene);
    EXPECT_EQ(g.storyColumn, c.storyColumn);
    for (const auto& line : g.messageLines) EXPECT_EQ(line[0], '\0');
    for (const DrawCall& draw : lastFrame().draws) {
        // `rfind` with position 0 can match just at the start of the name, so this tests for the
        // prefix.
        EXPECT_NE(draw.image.rfind("cg\\", 0), 0u) << "no still outside the still table";
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, ReaderBounds,
    ::testing::Values(OutsideCase{"StoryChapterPastTheTable", SCENE_STORY, 9, 0, 0, 0, 0},
                      OutsideCase{"NegativeStoryChapter", SCENE_STORY, -1, 0, 0, 0, 0},
                      OutsideCase{"RowPastTheChapter", SCENE_STORY, 0, 0, 250, 0, 0},
                      OutsideCase{"NegativeRow", SCENE_STORY, 0, 0, -3, 0, 0},
                      OutsideCase{"ColumnPastTheRow", SCENE_STORY, 0, 0, 0, 300, 0},
                      OutsideCase{"NegativeColumn", SCENE_STORY, 0, 0, 0, -7, 0},
                      OutsideCase{"StillStepPastTheTable", SCENE_STORY, 0, 0, 250, 0, 200},
                      OutsideCase{"DialogueStepPastTheTable", SCENE_STAGE, 0, 16, 0, 0, 0},
                      OutsideCase{"NegativeDialogueStep", SCENE_STAGE, 0, -1, 0, 0, 0},
                      OutsideCase{"RowPastTheDialogueBlock", SCENE_STAGE, 0, 0, 10, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
