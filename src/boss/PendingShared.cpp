/*
 * Collision tests, bullet slots and firing countdowns for boss fights, all working directly on the
 * shared GameState. A bullet's slot is found first and then aimed, which also makes it live for
 * the hit tests. The circle tests compare squared distances, so no root is needed, and a point
 * exactly on the edge misses.
 */
#include "boss/PendingShared.h"

#include <algorithm>
#include <cmath>

#include "stage/Player.h"

namespace orv {

bool hitPlayerWithin(GameState& g, Platform& platform, double x, double y, double radius) {
    const double dx = g.playerX + 19 - x, dy = g.playerY + 28 - y;
    if (dx * dx + dy * dy >= radius * radius) return false;
    applyPlayerHit(g, platform);
    return true;
}

// Does not mark the slot taken: until the caller sets active to 1, a second call returns the same
// one.
int32_t placeBossBullet(GameState& g) {
    for (int32_t s = 0; s < kBulletPoolSize; ++s) {
        if (g.bossBullets.slots[s].active != 1) {
            g.bossBullets.liveEnd = std::max(g.bossBullets.liveEnd, s + 1);
            return s;
        }
    }
    return -1;
}

void aimFromSlot(GameState& g, int32_t source, int32_t target) {
    Bullet& b = g.bossBullets.slots[target];
    b.x = g.bossX;
    b.y = g.bossY;
    b.dirX = std::cos(g.bossBullets.slots[source].angle);
    b.dirY = std::sin(g.bossBullets.slots[source].angle);
    b.active = 1;
}

// The countdown moves only inside the window, and volleys come reload + 1 calls apart: with reload
// 6 and one call per timer step, a shot at 300 is followed by one at 307.
bool spawnerFires(GameState& g, int32_t first, int32_t last, int cooldownSlot, int32_t reload) {
    if (g.bossTimer < first || g.bossTimer > last) return false;
    if (g.bossCooldown[cooldownSlot] == 0) {
        g.bossCooldown[cooldownSlot] = reload;
        return true;
    }
    g.bossCooldown[cooldownSlot] -= 1;
    return false;
}

void bossBulletsHitPlayer(GameState& g, Platform& platform) {
    for (int32_t s = 0; s < g.bossBullets.liveEnd; ++s) {
        const Bullet& b = g.bossBullets.slots[s];
        if (b.active != 0) hitPlayerWithin(g, platform, b.x, b.y, 5);
    }
}

bool bodyHitsPlayer(GameState& g, Platform& platform, std::span<const BodyCircle> circles) {
    for (const BodyCircle& c : circles) {
        // Stops at the first touch, so overlapping circles cost one hit per call.
        if (hitPlayerWithin(g, platform, g.bossX + c.dx, g.bossY + c.dy, c.radius)) return true;
    }
    return false;
}

void shotsHitBody(GameState& g, const BodyCircle& circle) {
    for (auto& group : g.playerShots) {
        for (PlayerShot& shot : group) {
            if (!shot.active) continue;
            const double dx = shot.x - (g.bossX + circle.dx), dy = shot.y - (g.bossY + circle.dy);
            if (dx * dx + dy * dy >= circle.radius * circle.radius) continue;
            if (g.bossHp > 0) g.bossHp -= 1;
            g.bossFlash = 1;
            // Spent even when bossHp is already 0, and no longer counted by a later circle.
            shot.active = 0;
        }
    }
}

bool removeIfOutside(Bullet& b, double low, double high) {
    if (b.x <= low || b.x >= high || b.y <= low || b.y >= high) {
        b.active = 0;
        // placeBossBullet leaves age alone, so it is cleared here for the slot's next bullet.
        b.age = 0;
        return true;
    }
    return false;
}

}  // namespace orv
