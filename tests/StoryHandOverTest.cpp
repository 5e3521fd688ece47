#include <gtest/gtest.h>

#include "TextFixture.h"

namespace orv::test {
namespace {

struct HandOverCase {
    const char* name;
    const char* row;
    KeySet keys;
    int scene;
    int holdAdvance;
};

class StoryHandOver : public TextFixture, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(StoryHandOver, WaitsAtItsGForAdvanceOrSkip) {
    const HandOverCase& c = GetParam();
    useRows({c.row, "かき"});
    g.chapter = 3;
    g.enemies[4].active = 1;
    g.enemyBullets[4].slots[7].active = 1;
    g.enemyBullets[4].liveEnd = 8;

    for (int i = 0; i < 12 && g.scene == SCENE_STORY; ++i) frame(c.keys);

    EXPECT_EQ(g.scene, c.scene);
    EXPECT_EQ(g.holdAdvance, c.holdAdvance);
    EXPECT_EQ(g.chapter, 3) << "the stage begins at the step the story leaves";
    EXPECT_EQ(g.enemies[4].active, 0) << "nothing of an earlier field lingers";
    EXPECT_EQ(g.enemyBullets[4].slots[7].active, 0);
    if (c.scene == SCENE_STORY) {
        EXPECT_EQ(draws("chara\\charaicon.bmp").size(), 1u) << "the page cursor shows at the g";
        EXPECT_EQ(g.storyRow, 0) << "the page is never turned past its hand-over";
        EXPECT_EQ(g.pageComplete, 0) << "so the pause does not open on it";
    } else {
        EXPECT_EQ(g.storyRow, 0);
        EXPECT_EQ(g.storyColumn, 0);
        EXPECT_EQ(line(0), "") << "the opening dialogue starts on an empty window";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StoryHandOver,
    ::testing::Values(
        // The press that hands over also takes the held advance back.
        HandOverCase{"Advance", "あいうg。", kAdvance, SCENE_STAGE, 0},
        HandOverCase{"Skip", "あいうg。", kSkip, SCENE_STAGE, 0},
        HandOverCase{"AdvanceAndSkip", "あいうg。", kAdvance | kSkip, SCENE_STAGE, 1},
        HandOverCase{"Nothing", "あいうg。", 0, SCENE_STORY, 1},
        // Here the row's length counts the g as half a character, so the page looks typed before
        // the g is read: advance held must still hand over, not run on past the chapter's end.
        HandOverCase{"GEndingTheRow", "あいg", kAdvance, SCENE_STAGE, 0},
        HandOverCase{"GEndingTheRowSkipped", "あいg", kSkip, SCENE_STAGE, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
