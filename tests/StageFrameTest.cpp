/*
 * These tests run single stage frames and check what is drawn and moved: the score panel, the
 * scrolling background, and which objects take part in each play mode. Most enter a stage, change
 * `g`, run a frame with `step`, and then look up that frame's draw calls by picture name. With no
 * advance or skip key held, the stage stays in its opening dialogue, so many of the checks run
 * there. The last group calls `restartStage` directly, without a frame in between, and reads the
 * state it leaves.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "stage/StageFrame.h"

namespace orv::test {
namespace {

const std::string kDigits = "chara\\number.bmp";

struct ScoreCase {
    int score;
    std::vector<std::pair<int, int>> places;  // (x, digit), left to right
};

class ScorePanel : public StageFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScorePanel, DigitsWithLeadingZeros) {
    enterStage(1);
    // Set after `enterStage`, which puts the score back to 0.
    g.score = GetParam().score;
    step(0);
    std::vector<std::pair<int, int>> shown;
    for (const DrawCall& d : draws(kDigits)) {
        EXPECT_EQ(d.y, 45);
        EXPECT_TRUE(d.transparent);
        // The frame of the digit picture is the digit it shows.
        shown.emplace_back(d.x, d.frame);
    }
    // Pairs sort by x first, so the check does not depend on the order in which the digits are
    // drawn.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, GetParam().places);
}

// Digits stand 23 pixels apart and end at x 665. At least five are shown, so 350 reads 00350; from
// 100000 on, a sixth appears to the left, at 550.
INSTANTIATE_TEST_SUITE_P(
    Scores, ScorePanel,
    ::testing::Values(
        ScoreCase{0, {{573, 0}, {596, 0}, {619, 0}, {642, 0}, {665, 0}}},
        ScoreCase{350, {{573, 0}, {596, 0}, {619, 3}, {642, 5}, {665, 0}}},
        ScoreCase{99999, {{573, 9}, {596, 9}, {619, 9}, {642, 9}, {665, 9}}},
        ScoreCase{100000, {{550, 1}, {573, 0}, {596, 0}, {619, 0}, {642, 0}, {665, 0}}},
        ScoreCase{123456, {{550, 1}, {573, 2}, {596, 3}, {619, 4}, {642, 5}, {665, 6}}}),
    [](const auto& info) { return "Score" + std::to_string(info.param.score); });

class StageFrame : public StageFixture {};

TEST_F(StageFrame, PanelShowsOneIconPerHeartAndTalisman) {
    enterStage(1);
    g.hearts = 0;
    g.talismans = 4;
    step(0);
    const auto panel = draws("bg\\bgscore.bmp");
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(panel[0].x, 551);
    EXPECT_FALSE(panel[0].transparent);
    EXPECT_TRUE(draws("chara\\heart.bmp").empty());
    const auto talismans = draws("chara\\huda.bmp");
    ASSERT_EQ(talismans.size(), 4u);
    // Icons share the digits' first column and spacing: four talismans stand at 573, 596, 619 and
    // 642.
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(talismans[j].x, 573 + 23 * j);
        EXPECT_EQ(talismans[j].y, 185);
    }

    g.hearts = 2;
    step(0);
    ASSERT_EQ(draws("chara\\heart.bmp").size(), 2u);
    EXPECT_EQ(draws("chara\\heart.bmp")[1].x, 596);
    EXPECT_EQ(draws("chara\\heart.bmp")[1].y, 115);
}

TEST_F(StageFrame, BackgroundAndCloudsFadeIn) {
    enterStage(1);
    // Long enough to see both fades reach their end and hold it: the clouds get to 72 at frame 24
    // (3 * 24), the background to 261 at frame 29 (9 * 29). Frame 0 is drawn at 0, before the
    // first increase.
    for (int frame = 0; frame < 40; ++frame) {
        step(0);
        const auto background = draws("bg\\bg.bmp");
        const auto clouds = draws("bg\\cloud.bmp");
        ASSERT_EQ(background.size(), 2u);
        ASSERT_EQ(clouds.size(), 2u);
        EXPECT_EQ(background[0].blendParam, std::min(9 * frame, 261)) << "frame " << frame;
        EXPECT_EQ(clouds[0].blendParam, std::min(3 * frame, 72)) << "frame " << frame;
        EXPECT_EQ(background[0].blend, BLEND_ALPHA);
        EXPECT_FALSE(background[0].transparent);
    }
}

TEST_F(StageFrame, BackgroundCopiesScrollAndWrap) {
    enterStage(1);
    // (frame, copy 0 y, copy 1 y) as drawn; the background moves 1 a frame, the clouds 2.
    const struct {
        int frame;
        // The two copies keep 600 pixels apart after frame 0, where both are drawn at 0. A copy is
        // still drawn at 600 and wraps on the next move, by 1200: at frame 601 copy 0 stands at
        // 601 - 1200 = -599.
        int background0, background1;
    } backgroundRows[] = {{0, 0, 0}, {1, 1, -599}, {599, 599, -1}, {600, 600, 0}, {601, -599, 1}};
    const struct {
        int frame;
        // At 2 pixels a frame the clouds reach 600 at frame 300. One frame later copy 0 stands at
        // 602 - 1200 = -598.
        int cloud0, cloud1;
    } cloudRows[] = {{0, 0, 0}, {1, 2, -598}, {300, 600, 0}, {301, -598, 2}};
    // Each index points at the next row to check, so the rows must be in rising frame order. The
    // bounds 5 and 4 below are the table sizes.
    int b = 0, c = 0;
    for (int frame = 0; frame <= 601; ++frame) {
        step(0);
        if (b < 5 && backgroundRows[b].frame == frame) {
            const auto drawn = draws("bg\\bg.bmp");
            EXPECT_EQ(drawn[0].y, backgroundRows[b].background0) << "frame " << frame;
            EXPECT_EQ(drawn[1].y, backgroundRows[b].background1) << "frame " << frame;
            ++b;
        }
        if (c < 4 && cloudRows[c].frame == frame) {
            const auto drawn = draws("bg\\cloud.bmp");
            EXPECT_EQ(drawn[0].y, cloudRows[c].cloud0) << "frame " << frame;
            EXPECT_EQ(drawn[1].y, cloudRows[c].cloud1) << "frame " << frame;
            ++c;
        }
    }
    EXPECT_EQ(g.backgroundLayers[1][0].y, 0) << "other stages' pictures stay where they are";
}

TEST_F(StageFrame, EachStageShowsItsOwnBackground) {
    const char* pictures[] = {"bg\\bg.bmp", "bg\\bg2.bmp", "bg\\bg3.bmp", "bg\\bg4.bmp",
                              "bg\\bg5.bmp"};
    enterStage(1);
    for (int stage = 1; stage <= 5; ++stage) {
        for (int part = 0; part < 3; ++part) {
            // Changing the chapter alone is enough to switch the picture. The loops cover chapters
            // 0 to 14, three for each stage.
            g.chapter = 3 * (stage - 1) + part;
            step(0);
            EXPECT_EQ(draws(pictures[stage - 1]).size(), 2u) << "chapter " << g.chapter;
        }
    }
}

TEST_F(StageFrame, HeroineShotsKeepFlyingDuringADialogue) {
    enterStage(1);
    step(keyBit(KEY_Z));
    // A frame without shoot: the shot fired before it is still drawn and stands 40 pixels above
    // 483.
    step(0);
    EXPECT_EQ(g.playerShots[0][0].y, 483 - 40);
    EXPECT_EQ(draws("chara\\atack.bmp").size(), 1u);
}

// One play mode and what it must show. `fieldShown` covers the item, the power-up and the enemy;
// `heroineShown` covers the heroine and, outside a dialogue, her bomb.
struct ModeCase {
    const char* name;
    int playMode;
    int gameOverActive;
    bool fieldShown;
    bool heroineShown;
};

class SubModes : public StageFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SubModes, FieldObjectsMoveAndShowOnlyInTheField) {
    const ModeCase& c = GetParam();
    enterField(1);
    g.frameCounter = 2100;  // a quiet stretch of the first stage's script
    // Without an active boss, the boss mode shows no battle that could disturb the checks.
    g.bossActive = 0;
    g.playMode = c.playMode;
    g.gameOverActive = c.gameOverActive;
    // One item, one power-up and one enemy are placed by hand. In the field, one frame moves the
    // item down by 1 and the power-up right by 1; in the other cases both must stay at 100.
    g.item = {100, 100, 0, 1};
    g.powerUps[0][0] = {100, 200, 1, 1, 1, 0, 1};
    Enemy& enemy = g.enemies[0];
    enemy.active = 1;
    enemy.x = 400;
    enemy.y = 100;
    enemy.scale = Scale::fromUnits(1);
    enemy.hp = 3;
    enemy.sprite = g.enemyImages[0][0];

    // X calls for the bomb, so its timer can tell the modes apart: it starts in the field and the
    // boss step, but not in a dialogue or under the game-over screen.
    step(keyBit(KEY_X));

    EXPECT_EQ(draws("chara\\heart_i.bmp").size(), c.fieldShown ? 1u : 0u);
    EXPECT_EQ(draws("chara\\up.bmp").size(), c.fieldShown ? 1u : 0u);
    EXPECT_EQ(draws("chara\\fireball_r.bmp").size(), c.fieldShown ? 1u : 0u);
    EXPECT_EQ(g.item.y, c.fieldShown ? 101 : 100);
    EXPECT_EQ(g.powerUps[0][0].x, c.fieldShown ? 101 : 100);
    EXPECT_EQ(draws("chara\\heroine.bmp").size(), c.heroineShown ? 1u : 0u);
    EXPECT_EQ(g.bombTimer > 0, c.heroineShown && c.playMode != PLAY_DIALOGUE)
        << "the bomb runs with the heroine, never in a dialogue";
    EXPECT_EQ(draws("bg\\bgscore.bmp").size(), 1u) << "the panel is always drawn";
}

// The last case keeps the field's mode but sets the game-over flag, and that flag alone hides both
// the field and the heroine.
INSTANTIATE_TEST_SUITE_P(Modes, SubModes,
                         ::testing::Values(ModeCase{"Field", PLAY_FIELD, 0, true, true},
                                           ModeCase{"Dialogue", PLAY_DIALOGUE, 0, false, true},
                                           ModeCase{"Boss", PLAY_BOSS, 0, false, true},
                                           ModeCase{"FieldUnderGameOver", PLAY_FIELD, 1, false,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Chapter, hearts and talismans before the restart, then the values expected after it.
struct RestartCase {
    int chapter, hearts, talismans;
    int expectChapter, expectHearts, expectTalismans;
};

class Restart : public StageFixture, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(Restart, GoesBackToTheOpeningDialogueOfTheStage) {
    const RestartCase& c = GetParam();
    enterStage(1);
    g.chapter = c.chapter;
    g.hearts = c.hearts;
    g.talismans = c.talismans;
    // From here on the state is filled with leftovers of a lost run, so that a field the restart
    // misses would fail its check.
    g.playMode = PLAY_BOSS;
    g.score = 4321;
    g.power = 31;
    g.frameCounter = 5000;
    g.savedStageFrame = 6400;
    g.invulnerableFrames = 50;
    g.gameOverActive = 1;
    g.gameOverIndex = 2;
    g.playerX = 10;
    g.backgroundAlpha = 261;
    g.cloudAlpha = 72;
    g.item.active = 1;
    g.enemies[3] = Enemy{};
    g.enemies[3].active = 1;
    g.enemies[3].explosion = 35;
    g.enemies[3].age = 80;
    g.enemyBullets[3].slots[10].active = 1;
    // One past slot 10, so that the range of live bullets takes it in.
    g.enemyBullets[3].liveEnd = 11;
    // Later slots are used here rather than the first ones, so clearing only the first entries
    // would be noticed.
    g.playerShots[2][4].active = 1;
    g.powerUps[19][4].active = 1;

    restartStage(g);

    EXPECT_EQ(g.chapter, c.expectChapter);
    EXPECT_EQ(g.hearts, c.expectHearts);
    EXPECT_EQ(g.talismans, c.expectTalismans);
    EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.power, 0);
    EXPECT_EQ(g.frameCounter, 0);
    EXPECT_EQ(g.savedStageFrame, 0);
    EXPECT_EQ(g.invulnerableFrames, 0);
    EXPECT_EQ(g.gameOverActive, 0);
    EXPECT_EQ(g.gameOverIndex, 0);
    EXPECT_EQ(g.playerX, 250);
    EXPECT_EQ(g.playerY, 500);
    EXPECT_EQ(g.backgroundAlpha, 0);
    EXPECT_EQ(g.cloudAlpha, 0);
    EXPECT_EQ(g.item.active, 0);
    EXPECT_EQ(g.enemies[3].active, 0);
    EXPECT_EQ(g.enemies[3].explosion, 0);
    EXPECT_EQ(g.enemies[3].age, 0);
    EXPECT_EQ(g.enemyBullets[3].slots[10].active, 0);
    EXPECT_EQ(g.playerShots[2][4].active, 0);
    EXPECT_EQ(g.powerUps[19][4].active, 0);
}

// The chapter goes back to the nearest multiple of 3 at or below it: 14 gives 12, while 15 stays.
// Hearts are raised to at least 3 but not cut, so -1 becomes 3 and 5 stays 5. Talismans are held
// between 3 and 5: 0 becomes 3, 4 stays, and 9 becomes 5.
INSTANTIATE_TEST_SUITE_P(
    Chapters, Restart,
    ::testing::Values(RestartCase{0, 3, 3, 0, 3, 3}, RestartCase{1, -1, 0, 0, 3, 3},
                      RestartCase{2, 5, 4, 0, 5, 4}, RestartCase{3, 2, 6, 3, 3, 5},
                      RestartCase{5, 3, 5, 3, 3, 5}, RestartCase{7, 3, 9, 6, 3, 5},
                      RestartCase{8, 3, 3, 6, 3, 3}, RestartCase{10, 3, 3, 9, 3, 3},
                      RestartCase{14, 3, 3, 12, 3, 3}, RestartCase{15, 3, 3, 15, 3, 3}),
    [](const auto& info) {
        const RestartCase& c = info.param;
        // A minus sign is not allowed in a test name, so -1 is spelled "Minus1", as in
        // "Step1HeartsMinus1Talismans0".
        auto count = [](int n) { return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n); };
        return "Step" + count(c.chapter) + "Hearts" + count(c.hearts) + "Talismans" +
               count(c.talismans);
    });

}  // namespace
}  // namespace orv::test
