#include "boss/FourthBossBullets.h"

#include <algorithm>
#include <cmath>

#include "boss/BossBulletPass.h"

namespace orv {

namespace {

constexpr int32_t kFlashEndAge = 24;

// Kind 1, the ring around the heroine: flashes, waits, and at age 50 flies off along its second
// direction at 2 pixels a frame, the horizontal part mirrored.
BulletLook ringBullet(const GameState& g, Bullet& b) {
    if (b.age <= kFlashEndAge) {
        showSpawnFlash(g, b, 1);
    } else if (b.age <= 50) {
        b.scale = 1.0;
        b.shownImage = g.bulletImages[b.image];
        if (b.age == 50) {
            b.angle = std::atan2(b.turnY, b.turnX);
            b.stepX = -2 * b.turnX;
            b.stepY = 2 * b.turnY;
        }
    }
    return {b.shownImage, b.scale, b.angle};
}

// Kind 2, the spirals: 1 pixel a frame for 120 frames, then speeding up by 0.02 a frame.
BulletLook spiralBullet(GameState& g, Bullet& b) {
    if (b.age < 120) {
        b.speed = 1.0;
        b.angle = std::atan2(b.dirY, b.dirX);
    } else {
        b.speed += 0.02;
    }
    b.stepX = b.dirX * b.speed;
    b.stepY = b.dirY * b.speed;
    g.bossBulletImage = g.bulletImages[1];
    return {g.bossBulletImage, 1.0, b.angle};
}

// Kind 3: flies straight at 3 pixels a frame while its sprite spins.
BulletLook spinningBullet(GameState& g, Bullet& b) {
    b.speed = 3.0;
    b.angle += 0.2;
    b.stepX = b.dirX * b.speed;
    b.stepY = b.dirY * b.speed;
    g.bossBulletImage = g.bulletImages[0];
    return {g.bossBulletImage, 1.0, b.angle};
}

// Kind 4, the falling row: flashes, then falls at 2 to 4 pixels a frame with a slight drift,
// changing its picture at age 100. It is drawn at -90 radians, a fixed slant.
BulletLook fallingRowBullet(const GameState& g, Bullet& b) {
    if (b.age <= kFlashEndAge) {
        showSpawnFlash(g, b, 2);
    } else if (b.age < 200) {
        b.shownImage = g.bulletImages[b.age < 100 ? 2 : 1];
        b.speed = b.image + 2;
        b.stepX = 0.1;
        b.stepY = b.speed;
        b.scale = 1.0;
    }
    return {b.shownImage, b.scale, -90.0};
}

void moveAndDraw(GameState& g, Platform& platform, Bullet& b, int) {
    switch (b.kind) {
        case 1:
            drawAndMoveBullet(platform, b, ringBullet(g, b));
            break;
        case 2:
            drawAndMoveBullet(platform, b, spiralBullet(g, b));
            break;
        case 3:
            drawAndMoveBullet(platform, b, spinningBullet(g, b));
            break;
        case 4:
            drawAndMoveBullet(platform, b, fallingRowBullet(g, b));
            break;
    }
}

}  // namespace

void showSpawnFlash(const GameState& g, Bullet& b, int32_t growFromAge) {
    b.stepX = 0;
    b.stepY = 0;
    b.shownImage = g.bulletImages[9];
    if (b.age < growFromAge) {
        b.scale = 0;
    } else if (b.age <= 14) {
        b.scale = std::min(b.scale + 0.1, 1.0);
    } else {
        b.scale -= 0.1;
    }
}

void drawAndMoveBullet(Platform& platform, Bullet& b, const BulletLook& look) {
    platform.setBlend(BLEND_ADD, 255);
    drawBossBullet(platform, b, look.image, look.angle, look.scale);
    moveBullet(b);
}

void runFourthBossBullets(GameState& g, Platform& platform) {
    runBulletPass(g, platform, moveAndDraw);
}

}  // namespace orv
