/*
 * Fires one enemy's volley into bullet pool 0, or places bullets by hand, lets whole frames run,
 * and checks the resulting slots, sounds and draws. A test sets up an enemy with shooter(),
 * changes its fields before the next runFrames(), then reads bullets back with slot(). New members
 * take the lowest free slots, so member k is in slot k only if the pool was empty when the enemy
 * fired; the tests that loop over patterns therefore clear the field before each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "EnemyFieldFixture.h"

namespace orv::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr const char* kFireSound = "SE\\teki_kougeki.ogg";

class Volley : public FieldFixture {
  protected:
    void SetUp() override {
        FieldFixture::SetUp();
        shieldHeroine();
    }

    // The position is the centre that the ring tests measure from, so their 275 and 300 must
    // change with it.
    Enemy& shooter(int pattern, int bulletImage = 3) {
        return placeEnemy(0, 275, 300, Scale::fromUnits(1), 0, pattern, bulletImage);
    }

    const Bullet& slot(int k, int pool = 0) const { return g.enemyBullets[pool].slots[k]; }

    // Searching with rfind from position 0 can match only at the start, so this keeps every
    // picture whose name begins with the prefix, in drawing order.
    std::vector<DrawCall> bulletDraws() const {
        std::vector<DrawCall> result;
        for (const DrawCall& d : lastFrame().draws) {
            if (d.image.rfind("chara\\shoot", 0) == 0) result.push_back(d);
        }
        return result;
    }
};

// A ready enemy with a run-down countdown fires at once, then every reload + 1 frames.
TEST_F(Volley, EachPatternFiresItsMembersThenEveryReloadPlusOneFrames) {
    const struct {
        int pattern, members, kind, reload;
    } cases[] = {
        {0, 1, 0, 40},    {1, 16, 1, 50},    {2, 16, 2, 100}, {3, 16, 3, 10}, {4, 16, 3, 10},
        {5, 70, 4, 10},   {6, 9, 5, 15},     {7, 24, 6, 70},  {8, 8, 7, 50},  {9, 32, 8, 50},
        {10, 10, 9, 200}, {11, 100, 10, 10}, {12, 16, 11, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern);
        clearField();
        Enemy& e = shooter(c.pattern);
        runFrames(1);
        // Each launched member plays its own sound, so a volley of 16 counts 16 sounds in one
        // frame.
        EXPECT_EQ(soundsOf(kFireSound), c.members);
        ASSERT_EQ(liveBullets(0), c.members);
        for (int k = 0; k < c.members; ++k) EXPECT_EQ(slot(k).kind, c.kind) << "slot " << k;
        EXPECT_EQ(e.cooldown, c.reload);
        int quiet = 0;
        // Counts the silent frames between two volleys: with a reload of 2, two frames are quiet
        // and the third fires. The bound on quiet ends the loop for a pattern that never fires
        // again, leaving reload + 1, which fails the check below.
        for (runFrames(1); soundsOf(kFireSound) == 0 && quiet <= c.reload; runFrames(1)) ++quiet;
        EXPECT_EQ(quiet, c.reload);
        EXPECT_EQ(soundsOf(kFireSound), c.members);
    }
}

// Members leave along (2 pi / n) j + offset + a turn with the enemy's age (37 in the frame it
// fires, having been 36 before it moved).
TEST_F(Volley, MembersLeaveAlongTheirPatternAngles) {
    // The turn is 0.01 radian for each frame of age, so 37 frames give 0.37.
    const double age = 0.37;
    // Patterns 11 and 12 divide the circle by 125 and 145 but have only 100 and 16 members, so
    // they cover an arc, not a ring: member 15 of pattern 12 lies 15/145 of a turn, about 37
    // degrees, from member 0.
    const struct {
        int pattern, member;
        double angle;
        double turn;  // angle of the turn vector, or NAN when the pattern sets none
        double speed;
    } cases[] = {
        {1, 3, 3 * 2 * kPi / 16, NAN, 0},
        {2, 9, 9 * 2 * kPi / 16, NAN, 0},
        {3, 5, 5 * 2 * kPi / 16 + age, NAN, 0},
        {4, 5, 5 * 2 * kPi / 16 - age, NAN, 0},
        {5, 10, 10 * 2 * kPi / 70, 10 * 2 * kPi / 70 + kPi / 2, 0},
        {5, 69, 69 * 2 * kPi / 70, 69 * 2 * kPi / 70 - kPi / 2, 0},
        {6, 8, kPi, NAN, 0},
        {7, 23, 23 * 2 * kPi / 24 + age, NAN, 0},
        {8, 7, 7 * 2 * kPi / 8, NAN, 0},
        {9, 31, 31 * 2 * kPi / 32 + age, 31 * 2 * kPi / 32 + age - kPi / 2, 0},
        {10, 0, kPi / 2, kPi, 3},
        {10, 1, 2 * kPi / 10 + kPi / 2, 2 * kPi / 10, 6},
        {11, 99, 99 * 2 * kPi / 125 + kPi / 3 + age, NAN, 0},
        {12, 15, 15 * 2 * kPi / 145 + kPi / 2 + age, NAN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " member " << c.member);
        clearField();
        shooter(c.pattern).age = 36;
        runFrames(1);
        const Bullet& b = slot(c.member);
        // Comparing cosine and sine ignores whole turns, which matters for angles past 2 pi such
        // as pattern 9's member 31.
        EXPECT_NEAR(b.dirX, std::cos(c.angle), 1e-12);
        EXPECT_NEAR(b.dirY, std::sin(c.angle), 1e-12);
        if (!std::isnan(c.turn)) {
            EXPECT_NEAR(b.turnX, std::cos(c.turn), 1e-12);
            EXPECT_NEAR(b.turnY, std::sin(c.turn), 1e-12);
        }
        // A speed of 0 in the table means that the row does not check it.
        if (c.speed != 0) {
            EXPECT_EQ(b.speed, c.speed);
        }
    }
}

TEST_F(Volley, AnAimedShotAtAHeroineOnTheEnemysCentreFliesRight) {
    // Enemy and heroine share a centre, so there is no direction to aim along; the expected result
    // is angle 0 and a first step of 4 pixels within the firing frame.
    placeEnemy(0, kHeroineCentreX, kHeroineCentreY, Scale::fromUnits(1), 0, 0);
    runFrames(1);
    EXPECT_EQ(slot(0).angle, 0);
    EXPECT_DOUBLE_EQ(slot(0).x, kHeroineCentreX + 4);
    EXPECT_DOUBLE_EQ(slot(0).y, kHeroineCentreY);
}

TEST_F(Volley, ARingOfSixteenSlowsDownAfterTwentyFrames) {
    Enemy& e = shooter(1);
    runFrames(1);
    e.active = 0;
    runFrames(24);
    ASSERT_EQ(liveBullets(0), 16);
    for (int k = 0; k < 16; ++k) {
        EXPECT_NEAR(slot(k).x, 275 + 90 * std::cos(k * kPi / 8), 1e-9) << "bullet " << k;
        EXPECT_NEAR(slot(k).y, 300 + 90 * std::sin(k * kPi / 8), 1e-9) << "bullet " << k;
    }
}

// Pattern 5: out at 9 pixels a frame for 10 frames, a rest until frame 100, then sideways at 3,
// neighbours in opposite senses.
TEST_F(Volley, ARingOfSeventyBurstsRestsAndTurnsSideways) {
    Enemy& e = shooter(5);
    runFrames(1);
    // With a reload of 10 the enemy would fire again during the 100 frames below, adding bullets
    // and writing new angles into the slots under test.
    e.active = 0;
    const auto expectAt = [&](int member, double out, double sideways) {
        const double a = member * 2 * kPi / 70;
        const double turn = member % 2 == 0 ? a + kPi / 2 : a - kPi / 2;
        EXPECT_NEAR(slot(member).x, 275 + out * std::cos(a) + sideways * std::cos(turn), 1e-9);
        EXPECT_NEAR(slot(member).y, 300 + out * std::sin(a) + sideways * std::sin(turn), 1e-9);
    };
    // The firing frame already moved the ring once, so 1 + 9 frames at 9 pixels make 90.
    runFrames(9);
    for (int member : {0, 1, 35, 69}) expectAt(member, 90, 0);
    runFrames(90);
    for (int member : {0, 1, 35, 69}) expectAt(member, 90, 0);
    // Frame 101 is the first sideways step, and from here the angle is the turn direction instead
    // of the outward one.
    runFrames(1);
    for (int member : {0, 1, 35, 69}) expectAt(member, 90, 3);
    EXPECT_NEAR(slot(0).angle, kPi / 2, 1e-12);
    EXPECT_NEAR(slot(1).angle, 2 * kPi / 70 - kPi / 2, 1e-12);
}

// Member j's angle goes to slot j of the pool whatever it holds: live bullets steering by their
// heading turn onto the ring.
TEST_F(Volley, StagingTurnsLiveBulletsInTheLowSlots) {
    for (int k = 0; k < 16; ++k) {
        placeBullet(0, k, 50 + 10 * k, 100, /*kind=*/0).imageHandle = g.bulletImages[0];
    }
    shooter(1);
    runFrames(1);
    ASSERT_EQ(liveBullets(0), 32);
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(testing::Message() << "slot " << k);
        EXPECT_EQ(slot(k).angle, (2 * kPi / 16) * k);
        EXPECT_NEAR(slot(k).stepX, 4 * std::cos(k * kPi / 8), 1e-12);
        EXPECT_NEAR(slot(k).stepY, 4 * std::sin(k * kPi / 8), 1e-12);
        // The new bullets had to take slots 16 to 31, so member k's direction is in slot 16 + k
        // while its angle went to slot k.
        EXPECT_NEAR(slot(16 + k).dirX, std::cos(k * kPi / 8), 1e-12);
        EXPECT_NEAR(slot(16 + k).dirY, std::sin(k * kPi / 8), 1e-12);
    }
    const auto draws = bulletDraws();
    ASSERT_EQ(draws.size(), 32u);
    // Bullets are drawn in slot order, and slot 4 was given 4 * 2 pi / 16, a quarter turn.
    EXPECT_DOUBLE_EQ(draws[4].angle, kPi / 2) << "drawn at the staged angle";
}

TEST_F(Volley, BulletsLeaveAtTheEdgesOfTheirArea) {
    const struct {
        double x, y;
        bool stays;
    } cases[] = {
        {800, 300, false}, {799.9, 300, true}, {-200, 300, false}, {-199.9, 300, true},
        {300, 800, false}, {300, 799.9, true}, {300, -200, false}, {300, -199.9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        clearField();
        // Removal only clears active and leaves the slot's data in place, so b can still be read
        // after the frame.
        Bullet& b = placeBullet(2, 0, c.x, c.y);
        b.imageHandle = g.bulletImages[0];
        b.age = 7;
        runFrames(1);
        EXPECT_EQ(b.active, c.stays ? 1 : 0);
        EXPECT_EQ(b.age, 8) << "a bullet removed in the pass is still aged";
        EXPECT_EQ(drawsOf("chara\\shoot.bmp"), 1) << "drawn in the frame it leaves";
    }
}

// A full pool drops every member silently, yet the staging cells are still written.
TEST_F(Volley, AFullPoolDropsMembersAndTheNextTakesTheLowestFreeSlot) {
    for (int k = 0; k < kBulletPoolSize; ++k) placeBullet(0, k, 100, 100);
    Enemy& e = shooter(1);
    runFrames(1);
    EXPECT_EQ(soundsOf(kFireSound), 0);
    EXPECT_EQ(e.cooldown, 50);
    EXPECT_EQ(slot(5).angle, 5 * 2 * kPi / 16);
    // The kind is still the one placeBullet gave, which shows that the live bullet was not
    // replaced although its angle was overwritten.
    EXPECT_EQ(slot(5).kind, -1);

    g.enemyBullets[0].slots[3].x = 800;  // leaves in the next pass
    runFrames(1);
    EXPECT_EQ(slot(3).active, 0);
    // Ends the reload by hand; with a single free slot, only one of the 16 members launches and
    // sounds.
    e.cooldown = 0;
    runFrames(1);
    EXPECT_EQ(soundsOf(kFireSound), 1);
    EXPECT_EQ(slot(3).active, 1);
    EXPECT_EQ(slot(3).kind, 1);
}

TEST_F(Volley, AnUnknownPatternFiresNothing) {
    // The highest pattern in the tables above is 12. An unknown one does not start a reload
    // either, so the countdown stays at 0.
    Enemy& e = shooter(13);
    runFrames(3);
    EXPECT_EQ(liveBullets(0), 0);
    EXPECT_EQ(e.cooldown, 0);
}

// A new bullet starts with age 0 and its enemy's picture, whether its slot was freed a moment
// ago or never used.
TEST_F(Volley, NewBulletsStartWithAgeZeroAndTheirEnemysPicture) {
    for (int k = 0; k < 3; ++k) {
        Bullet& b = placeBullet(0, k, 100, 100);
        b.imageHandle = g.bulletImages[7];
        b.age = 50;
    }
    g.enemyBullets[0].slots[1].x = 800;
    Enemy& e = shooter(1, 3);
    // At this scale the enemy holds its fire for a frame, which lets slot 1 empty before the
    // volley.
    e.scale = Scale{5000};
    runFrames(1);
    ASSERT_EQ(slot(1).active, 0);
    EXPECT_EQ(slot(1).age, 51);

    e.scale = Scale::fromUnits(1);
    runFrames(1);
    // The 16 members fill slot 1 and then 3 to 17, as 0 and 2 are taken. Their age is 1 because
    // they are aged in the firing frame; slot 1 would show 52 had it kept its old count.
    for (int k : {1, 3, 10, 17}) {
        EXPECT_EQ(slot(k).imageHandle, g.bulletImages[3]) << "slot " << k;
        EXPECT_EQ(slot(k).age, 1) << "slot " << k;
    }
    EXPECT_EQ(slot(0).imageHandle, g.bulletImages[7]);
    EXPECT_EQ(slot(2).age, 52);
}

}  // namespace
}  // namespace orv::test
