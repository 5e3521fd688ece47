/*
 * Plays single frames of boss battles on a prepared game state and checks what was drawn, heard
 * and changed. Most tests begin with the first boss at rest, place bullets or shots exactly on
 * either side of a limit, run one frame and read the result. They cover the start of a battle, the
 * sprite and gauge, bullets leaving the field, contact in both directions and the end with its
 * explosion. Since the state is shared within a test, loops enter the battle anew for each case.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "support/BossFixture.h"

namespace orv::test {
namespace {

using std::numbers::pi;

class BossBattle : public BossFixture {
  protected:
    // The first boss resting at (250, 150) in a stretch of its timeline where it neither moves
    // nor fires.
    void enterQuietFirstBoss() {
        enter(0);
        g.bossTimer = 1250;
        g.bossX = 250;
        g.bossY = 150;
    }
    // Returns a reference into the last frame's draws, so it is to be used before the next frame
    // runs. If the sprite is missing, the failure is recorded and an empty static draw returned,
    // because a fatal assertion cannot be used in a function that returns a value.
    const DrawCall& bossSprite() const {
        for (const DrawCall& draw : lastFrame().draws) {
            if (draw.image == "chara\\boss1.bmp") return draw;
        }
        static const DrawCall none;
        ADD_FAILURE() << "no boss sprite drawn";
        return none;
    }
};

TEST_F(BossBattle, EntryPlacesEachBossAndClearsThePool) {
    struct Case {
        int boss;
        double x, y;
        int hp;
    };
    const Case cases[] = {{0, 250, -200, 1040},
                          {1, 250, -200, 1040},
                          {2, 250, -150, 1040},
                          {3, 250, -200, 1040},
                          {4, 250, -200, 2080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        // Everything is first set to leftovers of an earlier battle, so that a field the entry
        // forgets to reset shows up.
        g.bossTimer = 777;
        g.bossExplosion = 40;
        g.bossActive = 0;
        g.savedStageFrame = 6400;
        g.playMode = PLAY_BOSS;
        g.bossCooldown[2] = 17;
        putBullet(5, 100, 100, 1).age = 30;
        // This slot is already free when the battle starts, while slot 5 is still in flight.
        putBullet(9, 100, 100, 1);
        bullet(9).active = 0;
        bullet(9).age = 1;  // freed by leaving the field

        enterBossBattle(g, c.boss);

        EXPECT_EQ(g.bossIndex, c.boss);
        EXPECT_EQ(g.bossX, c.x);
        EXPECT_EQ(g.bossY, c.y);
        EXPECT_EQ(g.bossHp, c.hp);
        EXPECT_EQ(g.bossActive, 1);
        EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
        EXPECT_EQ(g.savedStageFrame, 0);
        EXPECT_EQ(g.bossExplosion, 0);
        EXPECT_EQ(g.bossTimer, 0);
        // The cooldowns are deliberately not part of the reset and keep their value.
        EXPECT_EQ(g.bossCooldown[2], 17);
        EXPECT_EQ(bullet(5).active, 0);
        EXPECT_EQ(bullet(5).age, 0);
        // Only live bullets are cleared, to age 0. A slot freed earlier keeps its age of 1.
        EXPECT_EQ(bullet(9).age, 1);
        EXPECT_EQ(liveBullets(), 0);
    }
}

TEST_F(BossBattle, EntryRestoresTheScaleASwollenBossLeftBehind) {
    // Any scale but one would do; it would otherwise carry over and leave the next boss
    // untouchable.
    g.bossScale = Scale{12300};
    enterBossBattle(g, 2);
    EXPECT_TRUE(g.bossScale.isOne());
}

TEST_F(BossBattle, NothingRunsWhileNoBattleIsActive) {
    enterQuietFirstBoss();
    g.bossActive = 0;
    frame();
    EXPECT_TRUE(drawsOf("chara\\boss1.bmp").empty());
    EXPECT_TRUE(drawsOf("chara\\hp.bmp").empty());
    // The timer stands still too, so an inactive boss does not move along its timeline.
    EXPECT_EQ(g.bossTimer, 1250);
}

TEST_F(BossBattle, AnUnknownBossRunsNoScriptButTheGaugeAndDefeatTest) {
    // No boss has this index. Timer and position stay as the entry left them, while gauge and
    // defeat do not depend on the script.
    enter(7);
    g.bossHp = 3;
    frame();
    EXPECT_EQ(g.bossTimer, 0);
    EXPECT_EQ(g.bossY, -200);
    EXPECT_EQ(drawsOf("chara\\hp.bmp").size(), 3u);
    g.bossHp = 0;
    frame();
    EXPECT_EQ(g.bossActive, 0);
    EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
}

TEST_F(BossBattle, SpriteFrameFollowsTheFrameCounter) {
    enterQuietFirstBoss();
    // The frame is the counter divided by 10, modulo 3. A counter of 65 gives 6, and 6 modulo 3 is
    // 0.
    const int cases[][2] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 0}, {65, 0}};
    for (const auto& [counter, expected] : cases) {
        SCOPED_TRACE(counter);
        g.frameCounter = counter;
        frame();
        EXPECT_EQ(g.bossFrame, expected);
        EXPECT_EQ(bossSprite().frame, expected);
        EXPECT_EQ(bossSprite().op, DrawCall::Op::Rotated);
        EXPECT_EQ(bossSprite().x, 250);
        EXPECT_EQ(bossSprite().y, 150);
        EXPECT_EQ(bossSprite().scale, 1.0);
    }
}

TEST_F(BossBattle, AHitFlashesTheSpriteForOneFrame) {
    enterQuietFirstBoss();
    g.bossFlash = 1;
    frame();
    EXPECT_EQ(bossSprite().blend, BLEND_ADD);
    EXPECT_EQ(bossSprite().blendParam, 255);
    // The flash is used up by the very frame that draws it, so the next one is drawn normally.
    EXPECT_EQ(g.bossFlash, 0);
    frame();
    EXPECT_EQ(bossSprite().blend, BLEND_ALPHA);
    EXPECT_EQ(bossSprite().blendParam, 255);
}

TEST_F(BossBattle, GaugeDrawsOneStepPerHitPointInTwoBars) {
    struct Case {
        int hp;
        int firstBar, secondBar;
        int lastX;  // x of the last step drawn
    };
    // Each bar holds 1040 steps, two to a pixel. Counting from 0, step n of a bar is at x = 11 + n
    // / 2, so the last one, 1039, lands at 11 + 519 = 530. Hit point 1041 starts the second bar at
    // 11 again.
    const Case cases[] = {
        {1, 1, 0, 11},        {2, 2, 0, 11},       {3, 3, 0, 12},
        {1040, 1040, 0, 530}, {1041, 1040, 1, 11}, {2080, 1040, 1040, 530},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        enterQuietFirstBoss();
        g.bossHp = c.hp;
        frame();
        const std::vector<DrawCall> steps = drawsOf("chara\\hp.bmp");
        ASSERT_EQ(static_cast<int>(steps.size()), c.hp);
        int firstBar = 0, secondBar = 0;
        for (const DrawCall& step : steps) {
            EXPECT_EQ(step.op, DrawCall::Op::Image);
            EXPECT_EQ(step.blend, BLEND_ALPHA);
            EXPECT_EQ(step.blendParam, 100);
            firstBar += step.y == 10;
            secondBar += step.y == 30;
        }
        EXPECT_EQ(firstBar, c.firstBar);
        EXPECT_EQ(secondBar, c.secondBar);
        EXPECT_EQ(steps.front().x, 11);
        EXPECT_EQ(steps.front().y, 10);
        EXPECT_EQ(steps.back().x, c.lastX);
    }
}

TEST_F(BossBattle, RemovalAtTheBoundsLeavesAgeOne) {
    // Kind 4 of the first boss flies 4 pixels a frame along its angle.
    struct Case {
        double angle, x, y;
        bool removed;
    };
    // The bullet moves before it is tested, and the bounds themselves are outside: 1796 + 4 = 1800
    // is removed, 1799.9 stays. On the low side the bound is -1200.
    const Case cases[] = {
        {0, 1796, 300, true},        {0, 1795.9, 300, false},        {pi, -1196, 300, true},
        {pi, -1195.9, 300, false},   {pi / 2, 300, 1796, true},      {pi / 2, 300, 1795.9, false},
        {-pi / 2, 300, -1196, true}, {-pi / 2, 300, -1195.9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.x << " " << c.y);
        enterQuietFirstBoss();
        Bullet& b = putBullet(0, c.x, c.y, 4);
        b.angle = c.angle;
        b.age = 10;
        frame();
        EXPECT_EQ(b.active, c.removed ? 0 : 1);
        // Age 1 marks a slot freed at the bounds, in contrast to the 0 that clearing the pool
        // leaves.
        EXPECT_EQ(b.age, c.removed ? 1 : 11);
        // The end of the live range shrinks back once its last bullet is gone.
        EXPECT_EQ(g.bossBullets.liveEnd, c.removed ? 0 : 1);
    }
}

TEST_F(BossBattle, AFullPoolDropsTheMembersThatFindNoSlot) {
    enter(0);
    protectHeroine();
    // Leaves exactly the last ten slots free.
    for (int s = 0; s < kBulletPoolSize - 10; ++s) putBullet(s, 10, 10, 0);
    nextFrameAt(700);  // the stretched ring of 32
    frame();
    // Ten of the 32 bullets find a slot and 22 are dropped. The sound is counted per bullet
    // placed, so the dropped ones are silent.
    EXPECT_EQ(fireSounds(), 10);
    EXPECT_EQ(liveBullets(), kBulletPoolSize);
    EXPECT_EQ(bullet(kBulletPoolSize - 10).kind, 2);
    EXPECT_EQ(bullet(kBulletPoolSize - 1).kind, 2);
}

// Kind 0 is none of the first boss's kinds: such a bullet lies still.
TEST_F(BossBattle, BulletTouchIsStrictlyWithinFivePixels) {
    struct Case {
        double dx, dy;
        bool hit;
    };
    // The distance is measured straight: 3 across and 4 down make exactly 5, which is not yet a
    // hit.
    const Case cases[] = {{3, 4, false}, {5, 0, false}, {4.999, 0, true}, {0, -4.9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        enterQuietFirstBoss();
        g.hearts = 3;
        g.invulnerableFrames = 0;
        heroineCentreAt(100, 400);
        putBullet(0, 100 + c.dx, 400 + c.dy, 0);
        frame();
        EXPECT_EQ(g.hearts, c.hit ? 2 : 3);
        EXPECT_EQ(soundsOf(kHeroineHitSound), c.hit ? 1 : 0);
    }
}

TEST_F(BossBattle, LaterBulletsAreTestedAgainstTheRespawnPosition) {
    enterQuietFirstBoss();
    heroineCentreAt(100, 400);
    putBullet(0, 100, 400, 0);
    putBullet(1, 101, 400, 0);            // would hit too, but she is gone by then
    // Her sprite is 38 x 56, so half of it added to the respawn corner gives the centre.
    putBullet(2, 250 + 19, 500 + 28, 0);  // waits at her respawn centre
    frame();
    // Bullets are tested in pool order. The first hit moves her to 250, 500, out of reach of the
    // second bullet and onto the third. The invulnerability gained from the first hit does not
    // shield her within the same frame, so two hearts go.
    EXPECT_EQ(g.hearts, 1);
    EXPECT_EQ(soundsOf(kHeroineHitSound), 2);
    EXPECT_EQ(g.playerX, 250);
    EXPECT_EQ(g.playerY, 500);
    EXPECT_EQ(g.invulnerableFrames, 200);
}

TEST_F(BossBattle, NoContactWhileInvulnerable) {
    enterQuietFirstBoss();
    g.invulnerableFrames = 5;
    // Boss body and bullet both overlap her here, so either kind of contact would cost a heart.
    heroineCentreAt(250, 150);  // inside the body
    putBullet(0, 250, 150, 0);
    frame();
    EXPECT_EQ(g.hearts, 3);
}

TEST_F(BossBattle, ShotsHitTheDefaultBoxEdgesIncluded) {
    struct Case {
        int dx, dy;
        bool hit;
    };
    // The box reaches 50 pixels to each side and 30 up and down, and a shot exactly on the edge
    // hits.
    const Case cases[] = {{50, 30, true}, {-50, -30, true}, {51, 0, false},
                          {0, 31, false}, {-51, 0, false},  {0, -31, false}};
    for (bool mainShot : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << mainShot << " " << c.dx << " " << c.dy);
            enterQuietFirstBoss();
            g.bossHp = 500;
            g.bossFlash = 0;
            const int x = 250 + c.dx, y = 150 + c.dy;
            // The shot is placed so that it arrives at this point during the frame, since shots
            // move before they are tested.
            PlayerShot& shot = mainShot ? mainShotReaching(3, x, y) : sideShotReaching(7, x, y);
            frame();
            EXPECT_EQ(g.bossHp, c.hit ? 499 : 500);
            EXPECT_EQ(g.bossFlash, c.hit ? 1 : 0);
            EXPECT_EQ(shot.active, c.hit ? 0 : 1);
            // A shot that missed is still flying and must not reach the boss in the next case.
            shot.active = 0;
        }
    }
}

TEST_F(BossBattle, ShotAgainstAFractionalBossCentre) {
    enterQuietFirstBoss();
    // The distance must be taken from the fractional centre: rounded up to 251, the second shot
    // would be 50 away and hit as well.
    g.bossX = 250.5;
    const PlayerShot& inside = mainShotReaching(0, 300, 150);   // 49.5 across
    const PlayerShot& outside = mainShotReaching(1, 301, 150);  // 50.5 across
    frame();
    EXPECT_EQ(inside.active, 0);
    EXPECT_EQ(outside.active, 1);
    EXPECT_EQ(g.bossHp, 1039);
}

TEST_F(BossBattle, EveryShotThatHitsInOneFrameCounts) {
    enterQuietFirstBoss();
    mainShotReaching(0, 250, 150);
    mainShotReaching(4, 260, 140);
    sideShotReaching(0, 240, 160);
    sideShotReaching(9, 290, 170);
    frame();
    // Four hits from both shot pools take 1040 down to 1036; the first one does not shield the
    // boss from the rest.
    EXPECT_EQ(g.bossHp, 1036);
}

TEST_F(BossBattle, AHitAtZeroHitPointsOnlyFlashesAndUsesTheShot) {
    enterQuietFirstBoss();
    g.bossHp = 0;
    const PlayerShot& shot = mainShotReaching(0, 250, 150);
    frame();
    // Hit points stop at zero and do not turn negative.
    EXPECT_EQ(g.bossHp, 0);
    EXPECT_EQ(g.bossFlash, 1);
    EXPECT_EQ(shot.active, 0);
}

TEST_F(BossBattle, AnEnlargedBossCannotBeHitNorTouchedButItsBulletsStillHurt) {
    enterQuietFirstBoss();
    // While the scale is not one, shots pass through and stay active, and touching the body costs
    // nothing.
    g.bossScale = Scale{10100};
    const PlayerShot& shot = mainShotReaching(0, 250, 150);
    heroineCentreAt(250, 160);  // inside the body
    frame();
    EXPECT_EQ(g.bossHp, 1040);
    EXPECT_EQ(shot.active, 1);
    EXPECT_EQ(g.hearts, 3);

    putBullet(0, 250, 160, 0);
    frame();
    EXPECT_EQ(g.hearts, 2);
}

TEST_F(BossBattle, TheLastHitEndsTheBattleAndTheExplosionPlaysFromThatFrame) {
    enterQuietFirstBoss();
    g.bossHp = 1;
    g.score = 500;
    // This shot takes the last hit point, so hit, defeat, score and the first explosion picture
    // all fall in one frame.
    mainShotReaching(0, 250, 150);
    frame();
    EXPECT_EQ(g.bossHp, 0);
    EXPECT_EQ(g.bossActive, 0);
    // Defeat adds 1000 points.
    EXPECT_EQ(g.score, 1500);
    EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
    EXPECT_EQ(lastFrame().draws.back().image, "cg\\explosion.bmp");

    for (int k = 0; k < 42; ++k) {
        SCOPED_TRACE(k);
        // The first picture was drawn by the frame already run above, so pass 0 only looks at it.
        if (k > 0) frame();
        const std::vector<DrawCall> explosion = drawsOf("cg\\explosion.bmp");
        // The sound comes once, one frame after the first picture.
        EXPECT_EQ(soundsOf("SE\\bakuhatsu.ogg"), k == 1 ? 1 : 0);
        if (k >= 40) {
            EXPECT_TRUE(explosion.empty());
            continue;
        }
        ASSERT_EQ(explosion.size(), 1u);
        EXPECT_EQ(explosion[0].frame, k);
        EXPECT_EQ(explosion[0].x, 250);
        EXPECT_EQ(explosion[0].y, 150);
        EXPECT_EQ(explosion[0].scale, 1.0);
        EXPECT_EQ(explosion[0].blend, BLEND_ADD);
    }
    // The counter rests at 40 after the forty pictures 0 to 39, so the explosion does not start
    // over.
    EXPECT_EQ(g.bossExplosion, 40);
}

}  // namespace
}  // namespace orv::test
