#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One frame of a live boss bullet of the boss's own kinds: blend, image, fields, draw and move
// in the order the kind needs. `slot` is the bullet's place in the pool.
using BulletMotion = void (*)(GameState& g, Platform& platform, Bullet& bullet, int slot);

// A bullet at or beyond either bound, on either axis, leaves the pool.
struct RemovalBounds {
    double low, high;
};
constexpr RemovalBounds kDefaultRemovalBounds{-1200, 1800};

// Every live bullet in slot order: its motion, the removal test, then the age step (which also
// counts the frame a bullet leaves in, so a freed slot keeps age 1).
void runBulletPass(GameState& g, Platform& platform, BulletMotion motion,
                   RemovalBounds bounds = kDefaultRemovalBounds);

// Rotated draw of `image` centred on the bullet.
void drawBossBullet(Platform& platform, const Bullet& bullet, ImageHandle image, double angle,
                    double scale = 1.0);
void moveBullet(Bullet& bullet);

// Each live bullet within 5 pixels of the heroine's centre costs a heart; the pass goes on after a
// hit, so later bullets are tested against her respawn position.
void bossBulletsHitPlayer(GameState& g, Platform& platform);

}  // namespace orv
