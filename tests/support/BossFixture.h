#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss/BossBattle.h"
#include "field/BulletPool.h"
#include "support/GameFixture.h"

namespace orv::test {

inline constexpr const char* kBossFireSound = "SE\\boss_kougeki.ogg";
inline constexpr const char* kHeroineHitSound = "SE\\miko_atari.ogg";

// The game started on the headless platform and put straight into a boss battle of the stage;
// every frame is a whole stage frame through the frame loop.
// Where something stands at a moment: a timeline value or an age.
struct Position {
    int timer;
    double x, y;
};

class BossFixture : public GameFixture {
  protected:
    BossFixture() { startGame(); }

    // Enters the battle and ends the pre-battle dialogue, as the stage does.
    void enter(int bossIndex) {
        g.scene = SCENE_STAGE;
        g.chapter = 3 * bossIndex + 2;
        enterBossBattle(g, bossIndex);
        g.playMode = PLAY_BOSS;
    }

    void frames(int count) { runFrames(count); }
    void frame() { runFrames(1); }
    // Frames until the timeline shows `t`, the value the spawners of the last frame saw.
    void runUntilTimer(int t) {
        for (int guard = 0; g.bossTimer != t && guard < 10000; ++guard) frame();
        ASSERT_EQ(g.bossTimer, t);
    }
    // Runs the battle through `route`, checking where the boss stands at each timeline value.
    template <size_t N>
    void expectRoute(const Position (&route)[N]) {
        for (const Position& p : route) {
            SCOPED_TRACE(p.timer);
            runUntilTimer(p.timer);
            EXPECT_EQ(g.bossX, p.x);
            EXPECT_EQ(g.bossY, p.y);
        }
    }
    // Sets the timeline so that the spawners of the next frame see `t`.
    void nextFrameAt(int t) { g.bossTimer = t - 1; }
    // Nothing of the boss can touch the heroine for the rest of the test.
    void protectHeroine() { g.invulnerableFrames = 1 << 30; }

    int soundsOf(const char* path) const {
        int count = 0;
        for (const SoundCall& call : lastFrame().sounds) {
            count += call.op == SoundCall::Op::Play && call.sound == path;
        }
        return count;
    }
    int fireSounds() const { return soundsOf(kBossFireSound); }

    // The draws of one picture in the last frame, in order.
    std::vector<DrawCall> drawsOf(const std::string& image) const {
        std::vector<DrawCall> found;
        for (const DrawCall& draw : lastFrame().draws) {
            if (draw.image == image) found.push_back(draw);
        }
        return found;
    }

    // The heroine placed so that her centre is at (x, y).
    void heroineCentreAt(int x, int y) {
        g.playerX = x - 19;
        g.playerY = y - 28;
    }
    // A main shot that reaches (x, y) in the next frame: the heroine's update moves main shots
    // 20 pixels up before the battle runs.
    PlayerShot& mainShotReaching(int slot, int x, int y) {
        return placeShot(g.playerShots[0][slot], x, y + 20);
    }
    // The same for a side shot of the second group, which also drifts 5 pixels right.
    PlayerShot& sideShotReaching(int slot, int x, int y) {
        return placeShot(g.playerShots[2][slot], x - 5, y + 20);
    }

    static PlayerShot& placeShot(PlayerShot& shot, int x, int y) {
        shot.x = x;
        shot.y = y;
        shot.active = 1;
        return shot;
    }

    Bullet& bullet(int slot) { return g.bossBullets.slots[slot]; }
    // A live bullet of `kind` put straight into `slot`.
    Bullet& putBullet(int slot, double x, double y, int kind) {
        claimSlot(g.bossBullets, slot);
        Bullet& b = bullet(slot);
        b.x = x;
        b.y = y;
        b.kind = kind;
        b.active = 1;
        return b;
    }
    int liveBullets() const {
        int count = 0;
        for (const Bullet& b : g.bossBullets.slots) count += b.active == 1;
        return count;
    }
};

}  // namespace orv::test
