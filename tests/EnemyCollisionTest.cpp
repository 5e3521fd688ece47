/*
 * Checks the collision step of a field section by running whole frames: enemies and bullets
 * against the heroine, and her shots against enemies. Each test places its objects in the
 * fixture's otherwise quiet field, runs a frame, and reads hearts, hit points, score, sounds and
 * draws. Objects move before they are tested, so starting positions allow for one step of
 * movement. The later tests follow an enemy without hit points through its score, pickups and
 * explosion.
 */
#include <gtest/gtest.h>

#include "EnemyFieldFixture.h"

namespace orv::test {
namespace {

class EnemyCollision : public FieldFixture {
  protected:
    // A shot that reaches (300, 300) in this frame's move, before the collision step.
    PlayerShot& shotReaching300(int group) {
        // Sideways step of each group in one frame. The shot starts one step back: group 1 moves
        // by -5, so it starts at 305 and reaches 300. Every group climbs 20, from 320 to 300.
        constexpr int kGroupStepX[5] = {0, -5, 5, -10, 10};
        PlayerShot& shot = g.playerShots[group][group == 0 ? 0 : 1];
        shot.x = 300 - kGroupStepX[group];
        shot.y = 320;
        shot.active = 1;
        return shot;
    }

    std::vector<DrawCall> explosionDraws() const {
        std::vector<DrawCall> result;
        for (const DrawCall& d : lastFrame().draws) {
            if (d.image == "cg\\explosion2.bmp") result.push_back(d);
        }
        return result;
    }
};

// Circle tests are strict: a heart is lost only strictly inside the radius.
TEST_F(EnemyCollision, EnemiesAndBulletsHurtStrictlyInsideTheirRadius) {
    // Offsets are from the heroine's centre. The radius is 5 for a bullet and 9 for an enemy: (3,
    // -4) is exactly 5 away and misses, 4.999 hits. An enemy just under full size does no harm
    // even at distance 0.
    const struct {
        bool enemy;
        double dx, dy;
        Scale scale;
        bool hits;
    } cases[] = {
        {false, 5, 0, {}, false},
        {false, 3, -4, {}, false},
        {false, 4.999, 0, {}, true},
        {false, 0, 0, {}, true},
        {true, 9, 0, Scale::fromUnits(1), false},
        {true, 0, -9, Scale::fromUnits(1), false},
        {true, 8.999, 0, Scale::fromUnits(1), true},
        {true, 0, 0, Scale{9999}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.enemy ? "enemy" : "bullet") << " at (" << c.dx << ", " << c.dy << ")");
        clearField();
        // A hit leaves 200 invulnerable frames behind, which would hide the hits of later cases.
        // It also sends the heroine to (250, 500), where the centre constants still hold.
        g.hearts = 3;
        g.invulnerableFrames = 0;
        const double x = kHeroineCentreX + c.dx, y = kHeroineCentreY + c.dy;
        if (c.enemy) {
            placeEnemy(4, x, y, c.scale);
        } else {
            placeBullet(7, 12, x, y);
        }
        runFrames(1);
        EXPECT_EQ(g.hearts, c.hits ? 2 : 3);
        EXPECT_EQ(g.invulnerableFrames, c.hits ? 200 : 0);
        EXPECT_EQ(soundsOf("SE\\miko_atari.ogg"), c.hits ? 1 : 0);
    }
}

TEST_F(EnemyCollision, EveryBulletWithinReachInOneFrameCostsAHeart) {
    g.playerX = 100;
    g.playerY = 100;
    placeBullet(0, 0, 119, 128);  // on the heroine: she is sent back to (250, 500)
    placeBullet(3, 5, kHeroineCentreX + 1, kHeroineCentreY);  // at the start position
    placeBullet(4, 0, 119, 130);  // near where she was: tested against the new position
    // Her centre is at (119, 128). The first bullet costs a heart and moves her, the second hits
    // her at the new place in the same frame, and the third, only 2 from her old centre, misses: 3
    // hearts become 1.
    runFrames(1);
    EXPECT_EQ(g.hearts, 1);
    EXPECT_EQ(g.playerX, 250);
    EXPECT_EQ(g.playerY, 500);
    runFrames(1);
    EXPECT_EQ(g.hearts, 1) << "invulnerable from the first hit on";
}

// Shots are tested as boxes around the enemy's centre, edges included: 20 for main shots, 10 for
// side shots.
TEST_F(EnemyCollision, ShotsHitInsideTheirBoxIncludingTheEdge) {
    // Offsets run from the enemy to the shot. Both axes are tested separately, so the corner (20,
    // 20) hits although it lies about 28 from the centre.
    const struct {
        int group;
        double dx, dy;
        bool hits;
    } cases[] = {
        {0, 20, 20, true},    {0, -20, -20, true}, {0, 20.5, 0, false},
        {0, 0, -20.5, false}, {1, 10, 10, true},   {2, -10, 10, true},
        {3, 10.5, 0, false},  {4, 0, 10.5, false}, {4, 10, -10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "group " << c.group << " at (" << c.dx << ", " << c.dy << ")");
        clearField();
        // clearField leaves the player's shots alone, so one that missed in an earlier case would
        // still be flying.
        for (auto& group : g.playerShots) {
            for (PlayerShot& shot : group) shot.active = 0;
        }
        // The shot always ends at (300, 300), so the enemy is shifted the other way: for dx 20 it
        // stands at x 280.
        Enemy& e = placeEnemy(2, 300 - c.dx, 300 - c.dy);
        PlayerShot& shot = shotReaching300(c.group);
        runFrames(1);
        EXPECT_EQ(e.hp, c.hits ? 2 : 3);
        EXPECT_EQ(e.flash, c.hits ? 1 : 0);
        EXPECT_EQ(shot.active, c.hits ? 0 : 1);
    }
}

TEST_F(EnemyCollision, AnEnemyNotAtFullSizeIsNeitherHitNorHurtsNorFires) {
    Enemy& e = placeEnemy(0, kHeroineCentreX, kHeroineCentreY, Scale{9999}, 0, /*pattern=*/0);
    PlayerShot& shot = g.playerShots[0][0];
    // It starts 20 below the enemy's centre, so this frame's climb puts it right on the centre;
    // only the enemy's size keeps it from hitting.
    shot = {static_cast<int>(kHeroineCentreX), static_cast<int>(kHeroineCentreY) + 20, 0, 1, 0};
    runFrames(1);
    EXPECT_EQ(e.hp, 3);
    EXPECT_EQ(shot.active, 1);
    EXPECT_EQ(g.hearts, 3);
    EXPECT_EQ(liveBullets(0), 0);
}

TEST_F(EnemyCollision, DestroyingAnEnemyScoresPlaysReleasesPickupsAndExplodes) {
    Enemy& e = placeEnemy(5, 300, 300);
    e.form = 4;
    e.hp = 1;
    e.points = 750;
    g.score = 1000;
    shotReaching300(0);
    runFrames(1);
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(g.score, 1750);
    EXPECT_EQ(soundsOf("SE\\bakuhatsu2.ogg"), 1);
    // The pickups are found under the slot of the enemy that released them, here 5.
    EXPECT_EQ(g.powerUps[5][0].active + g.powerUps[5][1].active + g.powerUps[5][2].active, 3);
    // The explosion starts in the same frame and shows its 35 frames from the last to the first.
    for (int frame = 34; frame >= 0; --frame) {
        // Looked at before the next frame runs, because the frame that destroyed the enemy already
        // shows image 34.
        const auto draws = explosionDraws();
        ASSERT_EQ(draws.size(), 1u) << "frame " << frame;
        EXPECT_EQ(platform.imageFrame(g.enemyExplosionImages[frame]), frame);
        EXPECT_EQ(draws[0].frame, frame);
        EXPECT_EQ(draws[0].x, 300);
        EXPECT_EQ(draws[0].blend, BLEND_ADD);
        EXPECT_EQ(draws[0].blendParam, 150);
        runFrames(1);
    }
    EXPECT_TRUE(explosionDraws().empty());
}

TEST_F(EnemyCollision, ShotsAtAnEnemyWithoutHitPointsAreSpentAndScoreCountsOnce) {
    Enemy& e = placeEnemy(0, 300, 300);
    e.hp = 1;
    PlayerShot& first = shotReaching300(0);
    PlayerShot& second = g.playerShots[0][3];
    // Both shots arrive in the same frame. The first takes the last hit point; the second is spent
    // as well, but hit points stay at 0 and the 200 points count once.
    second = first;
    runFrames(1);
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(first.active, 0);
    EXPECT_EQ(second.active, 0);
    EXPECT_EQ(g.score, 200);
}

// A talisman bomb lowers hit points; the collision step then destroys the enemies at full size
// with their score, while one still appearing flies on with its explosion playing.
TEST_F(EnemyCollision, EnemiesOutOfHitPointsAreDestroyedOnlyWhenReady) {
    Enemy& ready = placeEnemy(0, 100, 100);
    ready.hp = -10;
    ready.points = 750;
    Enemy& appearing = placeEnemy(1, 400, 100, Scale{5000});
    appearing.hp = -10;
    runFrames(1);
    EXPECT_EQ(ready.active, 0);
    EXPECT_EQ(appearing.active, 1);
    // Only the enemy at full size scores, though both explosions are drawn.
    EXPECT_EQ(g.score, 750);
    EXPECT_EQ(explosionDraws().size(), 2u);
}

TEST_F(EnemyCollision, AnEnemyThatLeftAliveKeepsItsExplosionInReserve) {
    // The first step takes x to 750.5 and the enemy out of play. The explosion drawn later at 750
    // shows that it moved no further.
    Enemy& e = placeEnemy(0, 749.5, 300);
    e.stepX = 1;
    runFrames(2);
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(e.explosion, 35);
    EXPECT_TRUE(explosionDraws().empty());
    // The explosion counter waits at 35 while hit points are left. At 0 it starts counting down,
    // even for an enemy no longer active.
    e.hp = 0;
    runFrames(1);
    EXPECT_EQ(e.explosion, 34);
    ASSERT_EQ(explosionDraws().size(), 1u);
    EXPECT_EQ(explosionDraws()[0].x, 750);
}

}  // namespace
}  // namespace orv::test
