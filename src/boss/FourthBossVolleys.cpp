#include "boss/FourthBossVolleys.h"

#include <cmath>
#include <numbers>

#include "boss/PendingShared.h"

namespace orv {

namespace {

constexpr double kPi = std::numbers::pi;

enum FourthBossKind : int32_t { RING = 1, SPIRAL = 2, SPINNING = 3, FALLING_ROW = 4 };

// A: 32 bullets on a circle of radius 150 around the heroine; even slots later fly off
// clockwise of their spoke, odd slots anticlockwise.
void ringAroundHeroine(GameState& g, Platform& platform) {
    constexpr int kMembers = 32;
    constexpr double kRadius = 150;
    g.bossColour = platform.random(2);
    for (int j = 0; j < kMembers; ++j) {
        const double a = 2 * kPi * j / kMembers;
        g.bossBullets.slots[j].angle = a;
        const int32_t slot = takeSlotForBullet(g, platform);
        if (slot < 0) continue;
        Bullet& b = startBullet(g, slot);
        b.dirX = std::cos(a);
        b.dirY = std::sin(a);
        b.x = g.playerX + 19 + kRadius * b.dirX;
        b.y = g.playerY + 28 + kRadius * b.dirY;
        const double turn = slot % 2 == 0 ? a + kPi / 2 : a - kPi / 2;
        b.turnX = std::cos(turn);
        b.turnY = std::sin(turn);
        b.image = g.bossColour + 1;
        b.kind = RING;
    }
}

// B1, B2, C: 16 bullets from the boss, the whole ring turned by 0.01 radian per timer step.
void spiral(GameState& g, Platform& platform, double turnPerStep, int32_t kind) {
    constexpr int kMembers = 16;
    for (int j = 0; j < kMembers; ++j) {
        g.bossBullets.slots[j].angle = 2 * kPi * j / kMembers + turnPerStep * g.bossTimer;
        const int32_t slot = takeSlotForBullet(g, platform);
        if (slot < 0) continue;
        Bullet& b = startBullet(g, slot);
        aimFromSlot(g, j, slot);
        b.kind = kind;
    }
}

void clockwiseSpiral(GameState& g, Platform& platform) {
    spiral(g, platform, 0.01, SPIRAL);
}
void anticlockwiseSpiral(GameState& g, Platform& platform) {
    spiral(g, platform, -0.01, SPIRAL);
}
void spinningSpiral(GameState& g, Platform& platform) {
    spiral(g, platform, -0.01, SPINNING);
}

// D: a row of 25 bullets along the top, 22 pixels apart, each with its own fall speed.
void fallingRow(GameState& g, Platform& platform) {
    constexpr int kMembers = 25;
    for (int j = 0; j < kMembers; ++j) {
        const int32_t slot = takeSlotForBullet(g, platform);
        if (slot < 0) continue;
        Bullet& b = startBullet(g, slot);
        b.x = 22 * j;
        b.y = 30;
        b.image = platform.random(2);
        b.kind = FALLING_ROW;
    }
}

struct Spawner {
    int32_t first, last;
    int cooldownSlot;
    int32_t reload;
    void (*volley)(GameState&, Platform&);
};

constexpr Spawner kSpawners[] = {
    {300, 599, 0, 80, ringAroundHeroine},     // A
    {1100, 1499, 1, 8, clockwiseSpiral},      // B1
    {1100, 1499, 2, 8, anticlockwiseSpiral},  // B2
    {1500, 1699, 3, 15, spinningSpiral},      // C
    {1800, 1999, 5, 30, fallingRow},          // D
};

}  // namespace

int32_t takeSlotForBullet(GameState& g, Platform& platform) {
    const int32_t slot = placeBossBullet(g);
    if (slot >= 0) platform.playSound(g.seHandles[SE_BOSS_FIRE], PlayType::Once);
    return slot;
}

Bullet& startBullet(GameState& g, int32_t slot) {
    Bullet& b = g.bossBullets.slots[slot];
    b.age = 0;
    b.active = 1;
    return b;
}

void runFourthBossSpawners(GameState& g, Platform& platform) {
    for (const Spawner& spawner : kSpawners) {
        if (spawnerFires(g, spawner.first, spawner.last, spawner.cooldownSlot, spawner.reload)) {
            spawner.volley(g, platform);
        }
    }
}

}  // namespace orv
