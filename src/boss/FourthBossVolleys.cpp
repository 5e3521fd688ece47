#include "boss/FourthBossVolleys.h"

#include <cmath>
#include <numbers>

#include "boss/BossHitTests.h"
#include "boss/BossTimeline.h"

namespace orv {

namespace {

using std::numbers::pi;

enum FourthBossKind : int32_t { RING = 1, SPIRAL = 2, SPINNING = 3, FALLING_ROW = 4 };

// A: 32 bullets on a circle of radius 150 around the heroine; bullets in even slots later fly
// off clockwise of their spoke, those in odd slots anticlockwise.
void ringAroundHeroine(GameState& g, Platform& platform, int32_t) {
    constexpr int kMembers = 32;
    constexpr double kRadius = 150;
    BossVolley volley(g, platform);
    g.bossColour = platform.random(2);
    const Point centre = heroineCentre(g);
    for (int j = 0; j < kMembers; ++j) {
        const double a = volley.stageAngle(j, 2 * pi * j / kMembers);
        const int32_t slot = placeFreshBullet(g, volley);
        if (slot < 0) continue;
        Bullet& b = g.bossBullets.slots[slot];
        b.dirX = std::cos(a);
        b.dirY = std::sin(a);
        b.x = centre.x + kRadius * b.dirX;
        b.y = centre.y + kRadius * b.dirY;
        const double turn = slot % 2 == 0 ? a + pi / 2 : a - pi / 2;
        b.turnX = std::cos(turn);
        b.turnY = std::sin(turn);
        b.image = g.bossColour + 1;
        b.kind = RING;
    }
}

// B1, B2, C: 16 bullets from the boss, the ring turned by `turnPerStep` radians per timer step.
void spiral(GameState& g, Platform& platform, int32_t t, double turnPerStep, int32_t kind) {
    constexpr int kMembers = 16;
    BossVolley volley(g, platform);
    for (int j = 0; j < kMembers; ++j) {
        volley.stageAngle(j, 2 * pi * j / kMembers + turnPerStep * t);
        const int32_t slot = placeFreshBullet(g, volley);
        if (slot < 0) continue;
        aimFromSlot(g, j, slot);
        g.bossBullets.slots[slot].kind = kind;
    }
}

void clockwiseSpiral(GameState& g, Platform& platform, int32_t t) {
    spiral(g, platform, t, 0.01, SPIRAL);
}
void anticlockwiseSpiral(GameState& g, Platform& platform, int32_t t) {
    spiral(g, platform, t, -0.01, SPIRAL);
}
void spinningSpiral(GameState& g, Platform& platform, int32_t t) {
    spiral(g, platform, t, -0.01, SPINNING);
}

// D: a row of 25 bullets along the top, 22 pixels apart, each with its own fall speed.
void fallingRow(GameState& g, Platform& platform, int32_t) {
    constexpr int kMembers = 25;
    BossVolley volley(g, platform);
    for (int j = 0; j < kMembers; ++j) {
        const int32_t slot = placeFreshBullet(g, volley);
        if (slot < 0) continue;
        Bullet& b = g.bossBullets.slots[slot];
        b.x = 22 * j;
        b.y = 30;
        b.image = platform.random(2);
        b.kind = FALLING_ROW;
    }
}

constexpr Spawner kSpawners[] = {
    {300, 599, 0, 80, ringAroundHeroine},     // A
    {1100, 1499, 1, 8, clockwiseSpiral},      // B1
    {1100, 1499, 2, 8, anticlockwiseSpiral},  // B2
    {1500, 1699, 3, 15, spinningSpiral},      // C
    {1800, 1999, 5, 30, fallingRow},          // D
};

}  // namespace

int32_t placeFreshBullet(GameState& g, BossVolley& volley) {
    const int32_t slot = volley.place();
    if (slot < 0) return -1;
    Bullet& b = g.bossBullets.slots[slot];
    b.age = 0;
    b.active = 1;
    return slot;
}

void runFourthBossSpawners(GameState& g, Platform& platform, int32_t t) {
    runSpawners(g, platform, kSpawners, t);
}

}  // namespace orv
