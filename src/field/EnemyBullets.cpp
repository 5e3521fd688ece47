/*
 * Runs one frame of enemy fire: ready enemies count down and fire, then the bullets are drawn and
 * moved. Firing comes first, so a new bullet already takes its first step in the frame it is
 * placed.
 */
#include "field/EnemyBullets.h"

#include "field/BulletMotions.h"
#include "field/BulletPool.h"
#include "field/Enemies.h"
#include "field/Volleys.h"

namespace orv {
namespace {

bool outsideBulletBounds(const Bullet& b) {
    return b.x <= -200 || b.x >= 800 || b.y <= -200 || b.y >= 800;
}

void fireDueVolleys(GameState& g, Platform& platform) {
    for (int i = 0; i < kEnemySlots; ++i) {
        Enemy& enemy = g.enemies[i];
        if (!isReady(enemy)) continue;
        // A cooldown of 3 skips three ready frames and fires on the fourth.
        if (enemy.cooldown != 0) {
            enemy.cooldown -= 1;
            continue;
        }
        const int reload = fireVolley(g, platform, i);
        // A negative result leaves the cooldown at 0, so the enemy tries again next frame.
        if (reload >= 0) enemy.cooldown = reload;
    }
}

void moveBullets(GameState& g, Platform& platform) {
    const AimPoints aim = aimPoints(g);
    for (BulletPool& pool : g.enemyBullets) {
        forEachLiveSlot(pool, [&](Bullet& b) {
            platform.setBlend(BLEND_ADD, 255);
            platform.drawRotated(static_cast<int>(b.x), static_cast<int>(b.y), 1.0, b.angle,
                                 b.imageHandle, true, false);
            applyBulletMotion(b, aim);
            b.x += b.stepX;
            b.y += b.stepY;
            // Only marks the slot free; forEachLiveSlot lowers liveEnd after the pass.
            if (outsideBulletBounds(b)) b.active = 0;
            b.age += 1;
        });
    }
}

}  // namespace

void runEnemyBullets(GameState& g, Platform& platform) {
    prepareFreeSlots(g);
    fireDueVolleys(g, platform);
    moveBullets(g, platform);
}

}  // namespace orv
