#include <gtest/gtest.h>

#include "shell/StartingPoint.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

class StoryPlay : public GameFixture {};

// A new game played with confirm and shot held throughout: the first chapter with its opening
// movie, stage 1 with its three dialogues, field and boss, the stage clear, and the second
// chapter. The heroine never dodges, so her hits are turned off and no game over comes.
TEST_F(StoryPlay, FirstChapterLeadsThroughTheFirstStageIntoTheSecondChapter) {
    constexpr int kFramesEnough = 60000;
    startGame();
    startAtStory(g, platform, 0);
    g.heroineHitsOff = 1;
    hold(keyBit(KEY_SPACE) | keyBit(KEY_Z));

    int movies = 0;
    int stillStepAfterTheStage = -1;
    bool reachedStage = false, foughtBoss = false;
    std::vector<int> stageSteps;
    for (int frame = 0; frame < kFramesEnough; ++frame) {
        runFrames(1);
        movies += static_cast<int>(lastFrame().movies.size());
        if (reachedStage && g.scene == SCENE_STORY && stillStepAfterTheStage < 0) {
            stillStepAfterTheStage = g.stillStep;
        }
        reachedStage |= g.scene == SCENE_STAGE;
        foughtBoss |= g.playMode == PLAY_BOSS;
        if (stageSteps.empty() || stageSteps.back() != g.chapter) stageSteps.push_back(g.chapter);
        if (g.scene == SCENE_STORY && g.storyChapter == 1 && g.typedChars > 0) break;
    }

    EXPECT_EQ(movies, 1) << "the opening movie plays once";
    EXPECT_EQ(g.musicFlags[0], 1);
    EXPECT_TRUE(reachedStage);
    EXPECT_TRUE(foughtBoss);
    EXPECT_EQ(stageSteps, (std::vector<int>{0, 1, 2, 3})) << "every dialogue ends once";
    ASSERT_EQ(g.scene, SCENE_STORY) << "the second chapter is being read";
    EXPECT_EQ(g.storyChapter, 1);
    EXPECT_EQ(stillStepAfterTheStage, 18) << "the first chapter's stills all came and went";
    EXPECT_GE(g.stageRecords.bestScores[0], 1000) << "the boss's defeat counts";
    EXPECT_EQ(g.musicFlags[12], 1) << "the field's music was heard";
    EXPECT_EQ(g.musicFlags[5], 1) << "and the first boss's";
}

}  // namespace
}  // namespace orv::test
