/*
 * Checks the falling item and the power-ups: how they are released, move, are drawn and are picked
 * up. Most tests write straight into the game state `g`, run a single frame, and then compare the
 * state with the pictures drawn and sounds played in it. Pick-up distances are measured from the
 * heroine's centre, at (269, 528) here. The release test needs no stage and calls the game's
 * function directly, with a platform that hands out chosen random numbers.
 */
#include <gtest/gtest.h>

#include <deque>

#include "StageFixture.h"
#include "field/Items.h"

namespace orv::test {
namespace {

class Items : public StageFixture {
  protected:
    // A field frame of the first stage's script in which nothing is spawned or dropped.
    void enterQuietField() {
        enterField(1);
        // Set after entering the field, so that the entry cannot change it again.
        g.frameCounter = 2100;
    }
};

TEST_F(Items, HeartFromTheScriptReachesTheWaitingHeroineOnItsFiveHundredThirtyEighthFrame) {
    enterField(1);
    g.frameCounter = 2400;        // the first stage drops its heart here
    g.invulnerableFrames = 5000;  // so that no enemy costs a heart meanwhile
    const int hearts = g.hearts;
    // Runs 537 frames. The item falls one pixel in each, from -50 to 487, and must stay active
    // throughout.
    for (int frame = 1; frame < 538; ++frame) {
        step(0);
        ASSERT_EQ(g.item.active, 1) << "frame " << frame;
    }
    EXPECT_EQ(g.item.x, 280);
    EXPECT_EQ(g.item.y, 487);
    ASSERT_EQ(draws("chara\\heart_i.bmp").size(), 1u);
    // The picture is drawn before the frame's fall, so it is one pixel behind the state.
    EXPECT_EQ(draws("chara\\heart_i.bmp")[0].y, 486);

    // This fall brings the item to 488, which is 40 above the heroine's centre at 528 and so just
    // within reach.
    step(0);
    EXPECT_EQ(g.item.active, 0);
    EXPECT_EQ(g.hearts, hearts + 1);
    EXPECT_EQ(plays("SE\\shutoku.ogg"), 1);
}

// The second request differs from the first in x, y and type, so a replaced item would show in one
// of the checks. Moving the first item to 100 also reveals a restart from its drop height.
TEST_F(Items, DropWhileOneFallsIsLost) {
    startGame();
    g.itemDrop = {280, -50, 0};
    dropItem(g);
    g.item.y = 100;
    g.itemDrop = {10, 20, 1};
    dropItem(g);
    EXPECT_EQ(g.item.x, 280);
    EXPECT_EQ(g.item.y, 100);
    EXPECT_EQ(g.item.type, 0);
}

struct PickupCase {
    const char* name;
    int type;
    double dx, dy;  // of the item's corner from the heroine's centre, after this frame's fall
    bool collected;
};

class ItemPickup : public Items, public ::testing::WithParamInterface<PickupCase> {};

// The reach is 40 on each axis and not a true distance: the corner at (40, -40) is about 56.6 away
// and is still collected. Exactly 40 counts as within.
TEST_P(ItemPickup, CornerWithinFortyOfTheHeroinesCentre) {
    const PickupCase& c = GetParam();
    enterQuietField();
    g.invulnerableFrames = 100;  // picking up works while invulnerable
    // The item falls one pixel before the check, so it starts one higher. For dy = -40 it starts
    // at 487 and is compared at 488.
    g.item = {269 + c.dx, 528 + c.dy - 1, c.type, 1};
    const int hearts = g.hearts, talismans = g.talismans;
    step(0);
    EXPECT_EQ(g.item.active, c.collected ? 0 : 1);
    EXPECT_EQ(g.hearts, hearts + (c.collected && c.type == 0 ? 1 : 0));
    EXPECT_EQ(g.talismans, talismans + (c.collected && c.type == 1 ? 1 : 0));
    EXPECT_EQ(plays("SE\\shutoku.ogg"), c.collected ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Reach, ItemPickup,
                         ::testing::Values(PickupCase{"HeartOnTheCentre", 0, 0, 0, true},
                                           PickupCase{"TalismanOnTheCentre", 1, 0, 0, true},
                                           PickupCase{"CornerAtForty", 0, 40, -40, true},
                                           PickupCase{"RightBeyondForty", 0, 40.5, 0, false},
                                           PickupCase{"AboveBeyondForty", 1, 0, -41, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Items, TalismanItemIsDrawnWithItsOwnPicture) {
    enterQuietField();
    g.item = {100.7, 30.2, 1, 1};
    step(0);
    ASSERT_EQ(draws("chara\\huda_i.bmp").size(), 1u);
    // Coordinates are cut to whole pixels, not rounded: 100.7 is drawn at 100. The y of 30 also
    // shows that drawing precedes the fall, which would give 31.
    EXPECT_EQ(draws("chara\\huda_i.bmp")[0].x, 100);
    EXPECT_EQ(draws("chara\\huda_i.bmp")[0].y, 30);
    EXPECT_TRUE(draws("chara\\heart_i.bmp").empty());
}

// Hands out the random draws a test asks for and records the ranges the game asked.
class ScriptedDraws : public HeadlessPlatform {
  public:
    ScriptedDraws() : HeadlessPlatform(testOptions()) {}
    // The queue must hold a value for each call the game makes, since taking from an empty deque
    // is undefined.
    int random(int n) override {
        ranges.push_back(n);
        const int value = draws.front();
        draws.pop_front();
        return value;
    }
    std::deque<int> draws;
    std::vector<int> ranges;
};

struct ReleaseCase {
    int dxDraw, dyDraw, flipDraw;
    int dx, dy;
};

class Release : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(Release, DrawsDxDyFlipInThatOrder) {
    const ReleaseCase& c = GetParam();
    auto state = makeGameState();
    GameState& g = *state;
    ScriptedDraws platform;
    g.enemies[4].x = 120.5;
    g.enemies[4].y = 80;
    g.powerUps[4][1].active = 1;  // still flying from an earlier kill: kept as it is
    g.powerUps[4][1].dx = 7;
    platform.draws = {c.dxDraw, c.dyDraw, c.flipDraw, c.dxDraw, c.dyDraw, c.flipDraw};

    releasePowerUps(g, platform, 4);

    // Slot 1 is busy and takes no draws, so the six queued numbers serve slots 0 and 2, three
    // each.
    EXPECT_EQ(platform.ranges, (std::vector<int>{2, 2, 1, 2, 2, 1}));
    for (int slot : {0, 2}) {
        const PowerUp& p = g.powerUps[4][slot];
        EXPECT_EQ(p.active, 1);
        EXPECT_EQ(p.x, 120.5);
        EXPECT_EQ(p.y, 80);
        EXPECT_EQ(p.dx, c.dx);
        EXPECT_EQ(p.dy, c.dy);
        EXPECT_EQ(p.flip, c.flipDraw);
    }
    EXPECT_EQ(g.powerUps[4][1].dx, 7);
    EXPECT_EQ(g.powerUps[4][3].active, 0) << "only three slots of a group are used";
}

// In these cases a flip of 0 turns dx negative, as a draw of 2 becomes -2. A dy draw of 0 gives 1
// with either flip, so a power-up with dx 0 still moves.
INSTANTIATE_TEST_SUITE_P(Draws, Release,
                         ::testing::Values(ReleaseCase{0, 0, 1, 0, 1}, ReleaseCase{2, 2, 1, 2, 2},
                                           ReleaseCase{2, 1, 0, -2, -1},
                                           ReleaseCase{1, 0, 0, -1, 1},
                                           ReleaseCase{0, 2, 0, 0, -2}),
                         [](const auto& info) {
                             return "Dx" + std::to_string(info.param.dxDraw) + "Dy" +
                                    std::to_string(info.param.dyDraw) + "Flip" +
                                    std::to_string(info.param.flipDraw);
                         });

TEST_F(Items, PowerUpsFlyAnimateAndLeaveTheArea) {
    enterQuietField();
    PowerUp& flying = g.powerUps[2][0];
    flying = {300, 100, 2, 1, 1, 3, 1};
    PowerUp& leaving = g.powerUps[2][1];
    // Moving by 2 takes it from 598 to 600, which already counts as outside. It is still drawn
    // once at 598, because drawing comes before the move.
    leaving = {598, 100, 2, 1, 1, 0, 1};
    g.frameCounter = 2104;  // animation frame 2104 % 16 / 4 = 2 for every slot afterwards
    step(0);
    const auto drawn = draws("chara\\up.bmp");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].x, 300);
    // The frame drawn is the one stored before the step; the new value, 2, is set afterwards.
    EXPECT_EQ(drawn[0].frame, 3);
    EXPECT_EQ(drawn[1].x, 598);
    EXPECT_EQ(flying.x, 302);
    EXPECT_EQ(flying.y, 101);
    EXPECT_EQ(flying.active, 1);
    EXPECT_EQ(leaving.active, 0);
    EXPECT_EQ(flying.animFrame, 2);
    // This slot was never released, yet its animation frame advances with the others.
    EXPECT_EQ(g.powerUps[9][2].animFrame, 2);
}

struct CollectCase {
    double dy;  // of the pickup from the heroine's centre
    bool collected;
};

class Collect : public Items, public ::testing::WithParamInterface<CollectCase> {};

// Unlike the falling item, a power-up is judged by true distance. With dx at 0, 19.3 squared is
// 372.49 and lies within 375, while 19.4 squared is 376.36 and does not.
TEST_P(Collect, WithinSquaredDistance375EvenWhileInvulnerable) {
    enterQuietField();
    g.invulnerableFrames = 100;
    // Its speed is 0 on both axes, so the distance is the same before and after the frame's move.
    g.powerUps[0][2] = {269, 528 + GetParam().dy, 0, 0, 1, 0, 1};
    const int score = g.score, power = g.power;
    step(0);
    const int got = GetParam().collected ? 1 : 0;
    EXPECT_EQ(g.powerUps[0][2].active, 1 - got);
    EXPECT_EQ(g.power, power + got);
    EXPECT_EQ(g.score, score + 100 * got);
    EXPECT_EQ(plays("SE\\shutoku2.ogg"), got);
}

INSTANTIATE_TEST_SUITE_P(Distance, Collect,
                         ::testing::Values(CollectCase{0, true}, CollectCase{19.3, true},
                                           CollectCase{-19.4, false}, CollectCase{40, false}));

}  // namespace
}  // namespace orv::test
