/*
 * Decides who is hit in a boss battle, using squared distances so no root is needed. The contact
 * test checks the heroine against the body circles and the bullets; the shot test checks her shots
 * through a callback that each boss can supply. Both read the boss's scale and active flag.
 */
#include "boss/BossHitTests.h"

#include <cmath>

#include "boss/BossBulletPass.h"
#include "field/Player.h"

namespace orv {

bool insideCircle(double x, double y, double cx, double cy, double radiusSquared) {
    const double dx = x - cx;
    const double dy = y - cy;
    return dx * dx + dy * dy < radiusSquared;
}

Point heroineCentre(const GameState& g) {
    return {g.playerX + 19.0, g.playerY + 28.0};
}

bool heroineWithin(const GameState& g, double x, double y, double radiusSquared) {
    const Point centre = heroineCentre(g);
    return insideCircle(centre.x, centre.y, x, y, radiusSquared);
}

bool bodyContains(const GameState& g, std::span<const BodyCircle> body, double x, double y) {
    for (const BodyCircle& circle : body) {
        // Offsets and radii are not multiplied by bossScale, so the circles fit the drawn boss
        // only at scale 1.
        if (insideCircle(x, y, g.bossX + circle.dx, g.bossY + circle.dy, circle.radiusSquared)) {
            return true;
        }
    }
    return false;
}

void bodyHitsPlayer(GameState& g, Platform& platform, std::span<const BodyCircle> body) {
    const Point centre = heroineCentre(g);
    if (bodyContains(g, body, centre.x, centre.y)) applyPlayerHit(g, platform);
}

void runContactTest(GameState& g, Platform& platform, std::span<const BodyCircle> body,
                    BulletContact bullets) {
    if (g.invulnerableFrames != 0) return;
    const bool bodyCounts = g.bossActive == 1 && g.bossScale.isOne();
    if (bodyCounts) bodyHitsPlayer(g, platform, body);
    // With the boss at another scale or inactive, the bullets are still tested under Always and
    // skipped under WithBodyOnly.
    if (bodyCounts || bullets == BulletContact::Always) bossBulletsHitPlayer(g, platform);
}

bool boxShotTest(const GameState& g, int x, int y, bool) {
    // The last parameter is unused here but needed to match ShotTest.
    return std::abs(x - g.bossX) <= 50 && std::abs(y - g.bossY) <= 30;
}

namespace {

void shotAgainstBoss(GameState& g, PlayerShot& shot, ShotTest hits, bool mainShot) {
    if (shot.active != 1 || !hits(g, shot.x, shot.y, mainShot)) return;
    // At 0 hit points the shot is still used up and the boss still flashes.
    if (g.bossHp > 0) --g.bossHp;
    g.bossFlash = 1;
    shot.active = 0;
}

}  // namespace

void runShotTest(GameState& g, ShotTest hits) {
    if (!g.bossScale.isOne() || g.bossActive != 1) return;
    // Group 0 is read up to 5 shots and groups 1 to 4 up to 10, so a frame tests at most 45.
    constexpr int kMainShots = 5, kSideGroups = 4, kSideShots = 10;
    for (int s = 0; s < kMainShots; ++s) shotAgainstBoss(g, g.playerShots[0][s], hits, true);
    for (int group = 1; group <= kSideGroups; ++group) {
        for (int s = 0; s < kSideShots; ++s) {
            shotAgainstBoss(g, g.playerShots[group][s], hits, false);
        }
    }
}

}  // namespace orv
