#include "boss/FifthBossBullets.h"

#include <cmath>

#include "boss/BossBulletPass.h"
#include "boss/FourthBossBullets.h"

namespace orv {

namespace {

// The fifth boss's bullets leave play nearer the screen than the others'.
constexpr RemovalBounds kRemovalBounds{-600, 900};
constexpr double kDrift = 0.03;

void pointAlongDirection(Bullet& b) {
    b.angle = std::atan2(b.dirY, b.dirX);
}

void stepAlongDirection(Bullet& b) {
    b.stepX = b.dirX * b.speed;
    b.stepY = b.dirY * b.speed;
}

void drift(Bullet& b, double amount) {
    b.stepX += amount;
    b.stepY += amount;
}

// Kind 1, the fan: 1 pixel a frame, then odd slots speed up and even slots slow down, and from
// age 90 even slots drift down-right and odd slots up-left.
BulletLook fanBullet(const GameState& g, Bullet& b, bool evenSlot) {
    pointAlongDirection(b);
    if (b.age < 50) {
        b.speed = 1.0;
        stepAlongDirection(b);
    } else if (b.age <= 70) {
        b.speed += evenSlot ? -0.01 : 0.01;
        stepAlongDirection(b);
    } else if (b.age >= 90) {
        drift(b, evenSlot ? kDrift : -kDrift);
    }
    return {g.bulletImages[3], 1.0, b.angle};
}

// Kind 2, the ring: its colour decides whether it speeds up and drifts up-left (0), slows down
// and drifts down-right (1) or keeps going straight (2).
BulletLook ringBullet(const GameState& g, Bullet& b) {
    pointAlongDirection(b);
    if (b.age < 50) {
        b.speed = 1.0;
        stepAlongDirection(b);
    } else if (b.age <= 70) {
        if (b.image == 0) b.speed += 0.01;
        if (b.image == 1) b.speed -= 0.01;
        stepAlongDirection(b);
    } else if (b.age >= 90) {
        if (b.image == 0) {
            b.speed += 0.01;
            drift(b, -kDrift);
        } else if (b.image == 1) {
            b.speed -= 0.01;
            drift(b, kDrift);
        }
    }
    return {g.bulletImages[2], 1.0, b.angle};
}

// Kind 3, the curtain: follows the boss timer, not its age. The whole picture falls, stands
// still from 1480 for 70 frames, then bursts apart diagonally.
BulletLook curtainBullet(const GameState& g, Bullet& b, bool evenSlot) {
    pointAlongDirection(b);
    if (g.bossTimer < 1480) {
        b.stepX = 0;
        b.stepY = 3;
    } else if (g.bossTimer < 1550) {
        b.stepX = 0;
        b.stepY = 0;
    } else {
        drift(b, evenSlot ? kDrift : -kDrift);
    }
    return {g.bulletImages[1], 1.0, b.angle};
}

// Kind 4, the pixel grid: flashes, rests while it grows a little past full size, then flies
// off along its slot's direction at 1 pixel a frame.
BulletLook pixelBullet(const GameState& g, Bullet& b) {
    if (b.age <= 24) {
        showSpawnFlash(g, b, 2);
    } else if (b.age < 100) {
        b.shownImage = g.bulletImages[1];
        if (b.scale <= 1.0) b.scale += 0.1;
    } else {
        b.stepX = b.dirX;
        b.stepY = b.dirY;
    }
    return {b.shownImage, b.scale, 0.0};
}

// Kind 5, the maze: falls at 3 pixels a frame.
BulletLook mazeBullet(const GameState& g, Bullet& b) {
    pointAlongDirection(b);
    b.stepX = 0;
    b.stepY = 3;
    return {g.bulletImages[1], 1.0, b.angle};
}

void moveAndDraw(GameState& g, Platform& platform, Bullet& b, int slot) {
    const bool evenSlot = slot % 2 == 0;
    switch (b.kind) {
        case 1:
            drawAndMoveBullet(platform, b, fanBullet(g, b, evenSlot));
            break;
        case 2:
            drawAndMoveBullet(platform, b, ringBullet(g, b));
            break;
        case 3:
            drawAndMoveBullet(platform, b, curtainBullet(g, b, evenSlot));
            break;
        case 4:
            drawAndMoveBullet(platform, b, pixelBullet(g, b));
            break;
        case 5:
            drawAndMoveBullet(platform, b, mazeBullet(g, b));
            break;
    }
}

}  // namespace

void runFifthBossBullets(GameState& g, Platform& platform) {
    runBulletPass(g, platform, moveAndDraw, kRemovalBounds);
}

}  // namespace orv
