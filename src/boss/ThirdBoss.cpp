#include "boss/ThirdBoss.h"

#include <cmath>
#include <numbers>

#include "boss/BossBulletPass.h"
#include "boss/BossHitTests.h"
#include "boss/BossTimeline.h"
#include "boss/BossVolley.h"

namespace orv {

namespace {

using std::numbers::pi;

// Follows the heroine sideways, keeping within a few pixels of her centre line.
void followHeroineSideways(GameState& g) {
    if (g.bossX < g.playerX + 14) {
        g.bossX += 5;
    } else if (g.bossX > g.playerX + 24) {
        g.bossX -= 5;
    }
}

constexpr MoveRow kMoves[] = {
    {0, 349, 0, 1},      {600, 649, 5, 0},
    {650, 699, 0, 5},    {700, 749, -7, 0},
    {750, 799, 0, -5},   {800, 849, 5, 0},
    {850, 899, -5, 5},   {900, 1299, 0, 0, approachHome},
    {1300, 1349, 0, 5},  {1650, 1699, 0, -2, followHeroineSideways},
    {1700, 1749, 0, -5}, {1800, 2099, 0, 0, approachHome},
};
constexpr TimelineLoop kLoop{2200, 350};

// Ten pinwheels, each with three random numbers that make its final drift.
void firePinwheels(GameState& g, Platform& platform, int32_t) {
    BossVolley volley(g, platform);
    for (int j = 0; j < 10; ++j) {
        const double a = volley.stageAngle(j, (2 * pi / 10) * j);
        const int s = volley.place();
        if (s < 0) continue;
        Bullet& bullet = g.bossBullets.slots[s];
        launchPinwheelBullet(g, bullet, j, a);
        bullet.image = platform.random(7);
        bullet.randA = platform.random(3);
        bullet.randB = platform.random(3);
        bullet.kind = 1;
        bullet.active = 1;
    }
}

// Rays from straight up (turned by 0.01 t) in steps of 2 pi / `raySteps`.
void fireFan(GameState& g, Platform& platform, int32_t t, int members, int raySteps, int32_t kind) {
    BossVolley volley(g, platform);
    for (int j = 0; j < members; ++j) {
        volley.stageAngle(j, 0.01 * t + ((2 * pi / raySteps) * j - pi / 2));
        const int s = volley.place();
        if (s < 0) continue;
        aimFromSlot(g, j, s);
        Bullet& bullet = g.bossBullets.slots[s];
        bullet.angle = std::atan2(bullet.dirY, bullet.dirX);
        bullet.kind = kind;
    }
}

// A hundred rays over 100/115 of a turn, leaving a gap that turns with t.
void fireWideFan(GameState& g, Platform& platform, int32_t t) {
    fireFan(g, platform, t, 100, 115, 2);
}

void fireDarts(GameState& g, Platform& platform, int32_t t) {
    fireFan(g, platform, t, 16, 125, 3);
}

void fireHomingRing(GameState& g, Platform& platform, int32_t) {
    BossVolley volley(g, platform);
    for (int j = 0; j < 8; ++j) {
        volley.stageAngle(j, (2 * pi / 8) * j);
        const int s = volley.place();
        if (s < 0) continue;
        aimFromSlot(g, j, s);
        Bullet& bullet = g.bossBullets.slots[s];
        bullet.angle = std::atan2(bullet.dirY, bullet.dirX);
        bullet.angle2 = 0;
        bullet.kind = 4;
    }
}

// S3 shares its countdown with S1, whose window is over by then.
constexpr Spawner kSpawners[] = {
    {350, 599, 0, 6, firePinwheels},
    {350, 999, 1, 50, fireWideFan},
    {1300, 1699, 2, 30, fireDarts},
    {1700, 1999, 1, 50, fireHomingRing},
};

// Pinwheel phases by age: out along the ray, hover, two slides sideways with hovers between,
// then a random drift. Images are set only while moving; hovering bullets show the last one set.
void movePinwheel(GameState& g, Bullet& b) {
    const ImageHandle* images = g.bulletImages;
    b.angle += 0.1;
    const int32_t age = b.age;
    if (age < 30) {
        g.bossBulletImage = images[2];
        b.speed = 4;
        b.stepX = 4 * b.dirX;
        b.stepY = 4 * b.dirY;
    } else if (age == 30 || age == 143 || age == 440) {
        b.stepX = 0;
        b.stepY = 0;
    } else if ((age >= 130 && age <= 142) || (age >= 400 && age <= 439)) {
        b.speed = 3;
        g.bossBulletImage = images[age < 400 ? 1 : 3];
        b.stepX = 3 * b.turnX;
        b.stepY = 3 * b.turnY;
    } else if (age >= 600) {
        b.stepX = b.randA - b.image;
        b.stepY = b.randB - b.image;
        if (b.stepY == 0) b.stepY = 2;
    }
}

// The heroine's centre, one axis at a time, pulls a homing bullet's direction by 0.1 a frame.
double steerToward(double position, double target, double direction) {
    if (target < position && direction > -3) return direction - 0.1;
    if (position < target && direction < 3) return direction + 0.1;
    return direction;
}

void moveAndDraw(GameState& g, Platform& platform, Bullet& b, int) {
    const ImageHandle* images = g.bulletImages;
    switch (b.kind) {
        case 1:
            movePinwheel(g, b);
            platform.setBlend(BLEND_ADD, 255);
            drawBossBullet(platform, b, g.bossBulletImage, b.angle);
            break;
        case 2:
            b.speed = 3;
            b.angle = std::atan2(b.dirY, b.dirX);
            b.stepX = 3 * b.dirX;
            b.stepY = 3 * b.dirY;
            platform.setBlend(BLEND_ADD, 255);
            drawBossBullet(platform, b, images[5], b.angle);
            break;
        case 3:  // dart: flies out, turns its sprite to the heroine, then goes for her
            if (b.age < 30) {
                b.speed = 6;
                b.angle = std::atan2(b.dirY, b.dirX);
                b.stepX = 6 * std::cos(b.angle);
                b.stepY = 6 * std::sin(b.angle);
            } else if (b.age < 50) {
                const Point centre = heroineCentre(g);
                b.dirX = centre.x - b.x;
                b.dirY = centre.y - b.y;
                b.angle = std::atan2(b.dirY, b.dirX);
                b.speed = 6;
            } else {
                b.angle = std::atan2(b.dirY, b.dirX);
                b.stepX = b.speed * std::cos(b.angle);
                b.stepY = b.speed * std::sin(b.angle);
            }
            platform.setBlend(BLEND_ADD, 255);
            drawBossBullet(platform, b, images[5], b.angle);
            break;
        case 4:  // slows, then steers toward the heroine, then keeps its last step
            if (b.age < 70) {
                b.speed = 3;
                b.angle = std::atan2(b.dirY, b.dirX);
                b.stepX = 3 * b.dirX;
                b.stepY = 3 * b.dirY;
            } else if (b.age < 150) {
                b.angle = std::atan2(b.dirY, b.dirX);
                const Point centre = heroineCentre(g);
                b.dirX = steerToward(b.x, centre.x, b.dirX);
                b.dirY = steerToward(b.y, centre.y, b.dirY);
                b.stepX = b.dirX;
                b.stepY = b.dirY;
            }
            b.angle2 += 0.1;
            platform.setBlend(BLEND_ALPHA, 256);
            drawBossBullet(platform, b, images[8], b.angle2);
            break;
    }
    moveBullet(b);
}

constexpr BodyCircle kBody[] = {
    {-7, -70, 900}, {-5, -30, 625}, {-5, 5, 900},  {-10, 38, 169}, {-10, 58, 169},
    {-10, 78, 169}, {10, 38, 169},  {23, 52, 169}, {28, 62, 121},
};

}  // namespace

void runThirdBoss(GameState& g, Platform& platform) {
    const int32_t t = advanceTimeline(g, kMoves, kLoop);
    runSpawners(g, platform, kSpawners, t);
    runBulletPass(g, platform, moveAndDraw);
    runContactTest(g, platform, kBody, BulletContact::WithBodyOnly);
    runShotTest(g, boxShotTest);
}

}  // namespace orv
