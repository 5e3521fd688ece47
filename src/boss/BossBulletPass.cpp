/*
 * Steps the boss's bullet pool once a frame, with the kind-specific part left to a motion
 * callback, and tests the live bullets against the heroine.
 */
#include "boss/BossBulletPass.h"

#include "boss/BossHitTests.h"
#include "field/BulletPool.h"
#include "field/Player.h"

namespace orv {

void runBulletPass(GameState& g, Platform& platform, BulletMotion motion, RemovalBounds bounds) {
    BulletPool& pool = g.bossBullets;
    for (int s = 0; s < pool.liveEnd; ++s) {
        Bullet& bullet = pool.slots[s];
        if (bullet.active != 1) continue;
        // Runs before the bounds test, so a bullet is removed in the same frame its move takes it
        // out.
        motion(g, platform, bullet, s);
        if (bullet.x <= bounds.low || bullet.x >= bounds.high || bullet.y <= bounds.low ||
            bullet.y >= bounds.high) {
            bullet.active = 0;
            bullet.age = 0;
        }
        ++bullet.age;
    }
    trimLiveEnd(pool);
}

void drawBossBullet(Platform& platform, const Bullet& bullet, ImageHandle image, double angle,
                    double scale) {
    platform.drawRotated(static_cast<int>(bullet.x), static_cast<int>(bullet.y), scale, angle,
                         image, true, false);
}

void moveBullet(Bullet& bullet) {
    bullet.x += bullet.stepX;
    bullet.y += bullet.stepY;
}

void bossBulletsHitPlayer(GameState& g, Platform& platform) {
    const BulletPool& pool = g.bossBullets;
    forEachLiveSlot(pool, [&](const Bullet& bullet) {
        // 25 is a squared radius and the test is strict: a bullet 3 across and 4 down gives
        // exactly 25 and misses.
        if (heroineWithin(g, bullet.x, bullet.y, 25)) applyPlayerHit(g, platform);
    });
}

}  // namespace orv
