/*
 * Builds volleys in the boss pool: a member's angle is staged in one slot, a free slot is claimed,
 * and the launch helpers turn the angle into a direction.
 */
#include "boss/BossVolley.h"

#include <cmath>
#include <numbers>

#include "field/BulletPool.h"

namespace orv {

double BossVolley::stageAngle(int member, double a) {
    g_.bossBullets.slots[member].angle = a;
    return a;
}

double BossVolley::stageAngle2(int member, double a) {
    g_.bossBullets.slots[member].angle2 = a;
    return a;
}

int BossVolley::place() {
    const int slot = findFreeSlot(g_.bossBullets, searchFrom_);
    if (slot < 0) return -1;
    claimSlot(g_.bossBullets, slot);
    // Not slot + 1: a slot the caller leaves inactive can be found again.
    searchFrom_ = slot;
    platform_.playSound(g_.seHandles[SE_BOSS_FIRE], PlayType::Once);
    return slot;
}

void aimFromSlot(GameState& g, int source, int target) {
    Bullet& bullet = g.bossBullets.slots[target];
    const double a = g.bossBullets.slots[source].angle;
    bullet.x = g.bossX;
    bullet.y = g.bossY;
    // The heading is kept here because a later member may stage its own angle over this slot's.
    bullet.dirX = std::cos(a);
    bullet.dirY = std::sin(a);
    bullet.active = 1;
}

void launchPinwheelBullet(GameState& g, Bullet& bullet, int member, double a) {
    constexpr double kRightAngle = std::numbers::pi / 2;
    // For a = 0, even members get turn (0, 1) and odd ones (0, -1).
    const double turn = member % 2 == 0 ? a + kRightAngle : a - kRightAngle;
    bullet.x = g.bossX;
    bullet.y = g.bossY;
    bullet.turnX = std::cos(turn);
    bullet.turnY = std::sin(turn);
    bullet.dirX = std::cos(a);
    bullet.dirY = std::sin(a);
}

}  // namespace orv
