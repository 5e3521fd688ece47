/*
 * Moves, draws and animates the enemies and settles each frame's contacts between shots, enemies,
 * bullets, pickups and the heroine. Hits run through state kept in the enemy: a shot lowers hp and
 * sets flash, which the next drawing shows and clears. When hp runs out the slot is freed, but its
 * position and explosion counter stay in use until the explosion has played.
 */
#include "field/Enemies.h"

#include <cmath>

#include "field/BulletPool.h"
#include "field/EnemyMovement.h"
#include "field/Items.h"
#include "field/Player.h"

namespace orv {
namespace {

constexpr int kEnemyForms = 6;
constexpr int kExplosionFrames = 35;

constexpr int kMainShotReach = 20;
constexpr int kSideShotReach = 10;
// Squared distances: 81 means closer than 9 pixels for an enemy, 25 closer than 5 for a bullet.
constexpr double kEnemyContactRadiusSq = 81;
constexpr double kBulletContactRadiusSq = 25;

// Walk cycle over 32 frames: 0, 1, 2, 1, eight frames each.
int animationFrame(int32_t frameCounter) {
    constexpr int kCycle[4] = {0, 1, 2, 1};
    return kCycle[(frameCounter % 32) / 8];
}

bool outsideEnemyBounds(const Enemy& enemy) {
    return enemy.x <= -200 || enemy.x >= 750 || enemy.y <= -200 || enemy.y >= 800;
}

void drawEnemy(Enemy& enemy, Platform& platform) {
    if (enemy.flash == 1) {
        platform.setBlend(BLEND_ADD, 255);
        enemy.flash = 0;
    } else {
        platform.setBlend(BLEND_NONE, 255);
        platform.setBlend(BLEND_ALPHA, 150);
    }
    // stepX is still the step of the previous frame here, because moveEnemies draws before it
    // applies the movement kind. An enemy moving right is mirrored.
    platform.drawRotated(static_cast<int>(enemy.x), static_cast<int>(enemy.y), enemy.scale.value(),
                         0.0, enemy.sprite, true, enemy.stepX > 0);
}

// Each shot of the group within `reach` of the enemy's centre (box, edges included) costs it a
// hit point and is spent, also when the enemy has none left.
void hitByShots(Enemy& enemy, PlayerShot* shots, int count, int reach) {
    for (int k = 0; k < count; ++k) {
        PlayerShot& shot = shots[k];
        if (shot.active != 1) continue;
        if (std::abs(shot.x - enemy.x) > reach || std::abs(shot.y - enemy.y) > reach) continue;
        if (enemy.hp > 0) {
            enemy.flash = 1;
            enemy.hp -= 1;
        }
        shot.active = 0;
    }
}

void shootEnemies(GameState& g, Platform& platform) {
    for (int i = 0; i < kEnemySlots; ++i) {
        Enemy& enemy = g.enemies[i];
        if (!isReady(enemy)) continue;
        hitByShots(enemy, g.playerShots[0], 5, kMainShotReach);
        for (int group = 1; group <= 4; ++group) {
            hitByShots(enemy, g.playerShots[group], 10, kSideShotReach);
        }
        if (enemy.hp < 1) {
            // Clearing active makes isReady fail from now on, so the points and pickups are given
            // once. The position must stay as it is, since releasePowerUps and the explosion read
            // it.
            enemy.active = 0;
            g.score += enemy.points;
            platform.playSound(g.seHandles[SE_ENEMY_DESTROYED], PlayType::Once);
            releasePowerUps(g, platform, i);
        }
    }
}

// Strict circle test against the heroine's centre as it is now: a hit earlier in the same loop
// has moved her back to her start position.
bool touchesHeroine(const GameState& g, double x, double y, double radiusSq) {
    const double dx = heroineCentreX(g) - x;
    const double dy = heroineCentreY(g) - y;
    return dx * dx + dy * dy < radiusSq;
}

void hurtHeroine(GameState& g, Platform& platform) {
    for (const Enemy& enemy : g.enemies) {
        if (isReady(enemy) && touchesHeroine(g, enemy.x, enemy.y, kEnemyContactRadiusSq)) {
            applyPlayerHit(g, platform);
        }
    }
    // The const reference picks the forEachLiveSlot overload that does not trim. Bullets that hit
    // are not spent here.
    for (const BulletPool& pool : g.enemyBullets) {
        forEachLiveSlot(pool, [&](const Bullet& bullet) {
            if (touchesHeroine(g, bullet.x, bullet.y, kBulletContactRadiusSq)) {
                applyPlayerHit(g, platform);
            }
        });
    }
}

}  // namespace

void moveEnemies(GameState& g, Platform& platform) {
    for (Enemy& enemy : g.enemies) {
        if (enemy.active != 1) continue;
        drawEnemy(enemy, platform);
        applyMovementKind(enemy);
        enemy.x += enemy.stepX;
        enemy.y += enemy.stepY;
        // Leaving the field gives no points, and hp stays above zero, so no explosion follows.
        if (outsideEnemyBounds(enemy)) enemy.active = 0;
        enemy.age += 1;
    }
}

void animateEnemies(GameState& g) {
    const int frame = animationFrame(g.frameCounter);
    for (Enemy& enemy : g.enemies) {
        if (enemy.active != 1) continue;
        enemy.animFrame = frame;
        if (enemy.form >= 0 && enemy.form < kEnemyForms) {
            enemy.sprite = g.enemyImages[enemy.form][frame];
        }
    }
}

void resolveFieldCollisions(GameState& g, Platform& platform) {
    pickUpItem(g, platform);
    // Shots come before movePowerUps, so pickups released by a kill are drawn and moved in the
    // same frame.
    shootEnemies(g, platform);
    movePowerUps(g, platform);
    if (g.invulnerableFrames == 0) hurtHeroine(g, platform);
    collectPowerUps(g, platform);
    for (int i = 0; i < kEnemySlots; ++i) {
        // While hp is left the counter is held at 35. Once hp is gone it is no longer refilled and
        // drawEnemyExplosion counts it down, one picture a frame.
        if (g.enemies[i].hp > 0) {
            g.enemies[i].explosion = kExplosionFrames;
        } else {
            drawEnemyExplosion(g, platform, i);
        }
    }
}

void drawEnemyExplosion(GameState& g, Platform& platform, int enemySlot) {
    Enemy& enemy = g.enemies[enemySlot];
    if (enemy.explosion < 1) return;
    enemy.explosion -= 1;
    // The counter was lowered first, so the pictures run from index 34 down to 0, and index 35 is
    // never read.
    platform.setBlend(BLEND_ADD, 150);
    platform.drawRotated(static_cast<int>(enemy.x), static_cast<int>(enemy.y), 1.0, 0.0,
                         g.enemyExplosionImages[enemy.explosion], true, false);
}

}  // namespace orv
