#pragma once

#include <algorithm>
#include <string>

#include "field/BulletPool.h"
#include "support/GameFixture.h"

namespace orv::test {

// The game started on the headless back end and put into a field section past the end of its
// script, so only what a test places moves. Whole frames run through the shell.
class FieldFixture : public GameFixture {
  protected:
    static constexpr int kQuietFrame = 10000;
    static constexpr double kHeroineCentreX = 250 + 19;
    static constexpr double kHeroineCentreY = 500 + 28;

    void SetUp() override {
        startGame();
        g.scene = SCENE_STAGE;
        g.chapter = 1;
        g.playMode = PLAY_FIELD;
        g.frameCounter = kQuietFrame;
    }

    // Every enemy and bullet gone, for the next case of a table.
    void clearField() {
        for (Enemy& e : g.enemies) e = Enemy{};
        for (BulletPool& pool : g.enemyBullets) freeAllSlots(pool);
    }

    double heroineCentreX() const { return g.playerX + 19; }
    double heroineCentreY() const { return g.playerY + 28; }

    // Bullets and enemies can no longer hurt the heroine.
    void shieldHeroine() { g.invulnerableFrames = 1000000; }

    // A still form-0 enemy that never fires unless given a pattern (kind 0 keeps its velocity).
    Enemy& placeEnemy(int slot, double x, double y, Scale scale = Scale::fromUnits(1), int kind = 0,
                      int pattern = -1, int bulletImage = 3) {
        Enemy& e = g.enemies[slot];
        e = Enemy{};
        e.x = x;
        e.y = y;
        e.kind = kind;
        e.scale = scale;
        e.pattern = pattern;
        e.bulletImage = bulletImage;
        e.form = 0;
        e.hp = 3;
        e.points = 200;
        e.explosion = 35;  // as after any frame with hit points left
        e.sprite = g.enemyImages[0][0];
        e.active = 1;
        return e;
    }

    // A live bullet of a fresh pool at the given slot; kind -1 has no motion of its own.
    Bullet& placeBullet(int pool, int slot, double x, double y, int kind = -1) {
        BulletPool& p = g.enemyBullets[pool];
        claimSlot(p, slot);
        Bullet& b = p.slots[slot];
        b = Bullet{};
        b.x = x;
        b.y = y;
        b.kind = kind;
        b.active = 1;
        return b;
    }

    int liveBullets(int pool) const {
        int count = 0;
        for (const Bullet& b : g.enemyBullets[pool].slots) count += b.active != 0;
        return count;
    }

    int soundsOf(const std::string& path) const {
        const auto& sounds = lastFrame().sounds;
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const auto& s) {
            return s.op == SoundCall::Op::Play && s.sound == path;
        }));
    }

    int drawsOf(const std::string& path) const {
        const auto& draws = lastFrame().draws;
        return static_cast<int>(std::count_if(draws.begin(), draws.end(),
                                              [&](const DrawCall& d) { return d.image == path; }));
    }
};

}  // namespace orv::test
