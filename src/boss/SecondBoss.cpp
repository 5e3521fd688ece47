#include "boss/SecondBoss.h"

#include <array>
#include <cmath>
#include <numbers>

#include "boss/BossBulletPass.h"
#include "boss/BossHitTests.h"
#include "boss/BossTimeline.h"
#include "boss/BossVolley.h"

namespace orv {

namespace {

using std::numbers::pi;

// Shadows the heroine's height (the top of her sprite) from off the field.
void followHeroineHeight(GameState& g) {
    if (g.playerY > g.bossY) {
        g.bossY += 5;
    } else if (g.playerY < g.bossY) {
        g.bossY -= 5;
    }
}

// Scale steps of 0.01, kept exact so that shrinking lands on 1.0 again.
constexpr int32_t kScaleStep = 100;

void swell(GameState& g) {
    g.bossScale.tenThousandths += kScaleStep;
}

void shrinkBack(GameState& g) {
    if (!g.bossScale.isOne()) g.bossScale.tenThousandths -= kScaleStep;
}

constexpr MoveRow kMoves[] = {
    {0, 299, 0, 1},
    {400, 499, 0, 5},
    {500, 799, 0, 0, approachHome},
    {800, 849, 5, 0},
    {850, 949, -5, 0},
    {950, 1049, 5, 0},
    {1050, 1149, -5, 0},
    {1150, 1249, 5, 0},
    {1250, 1299, -5, 0},
    {1350, 1449, 6, -3},
    {1450, 1599, 0, 0, followHeroineHeight},
    {1600, 1679, -15, 0},
    {1750, 2049, 0, 0, approachHome},
    {2050, 2099, 15, -3, swell},
    {2100, 2399, 0, 0, approachHome},
    {2400, 2499, 0, 0, shrinkBack},
};
constexpr TimelineLoop kLoop{2500, 300};

// A ring of 20 turning a little with every volley.
void fireTurningRing(GameState& g, Platform& platform, int32_t t) {
    BossVolley volley(g, platform);
    for (int j = 0; j < 20; ++j) {
        volley.stageAngle(j, (2 * pi / 20) * j - 0.01 * t);
        const int s = volley.place();
        if (s < 0) continue;
        aimFromSlot(g, j, s);
        g.bossBullets.slots[s].kind = 1;
    }
}

// Ten spinning bullets that fly out, hover, then leave at right angles to their rays,
// alternate bullets turning opposite ways.
void firePinwheel(GameState& g, Platform& platform, int32_t) {
    BossVolley volley(g, platform);
    for (int j = 0; j < 10; ++j) {
        const double a = volley.stageAngle(j, (2 * pi / 10) * j);
        const int s = volley.place();
        if (s < 0) continue;
        Bullet& bullet = g.bossBullets.slots[s];
        launchPinwheelBullet(g, bullet, j, a);
        bullet.kind = 2;
        bullet.active = 1;
    }
}

// Eight arms turning one way for 15 frames and back for the next 15.
void fireSpiral(GameState& g, Platform& platform, int32_t t) {
    BossVolley volley(g, platform);
    const double turn = t % 30 < 15 ? 0.01 * t : -0.01 * t;
    for (int j = 0; j < 8; ++j) {
        volley.stageAngle(j, turn + (2 * pi / 8) * j);
        const int s = volley.place();
        if (s < 0) continue;
        aimFromSlot(g, j, s);
        g.bossBullets.slots[s].kind = 3;
    }
}

// Thirty bullets in steps of 4 degrees, from straight down clockwise.
void fireFan(GameState& g, Platform& platform, int32_t) {
    BossVolley volley(g, platform);
    for (int j = 0; j < 30; ++j) {
        volley.stageAngle(j, pi / 2 + (2 * pi / 90) * j);
        const int s = volley.place();
        if (s < 0) continue;
        aimFromSlot(g, j, s);
        g.bossBullets.slots[s].kind = 4;
        g.bossBullets.slots[s].active = 1;
    }
}

constexpr Spawner kSpawners[] = {
    {300, 399, 0, 6, fireTurningRing}, {800, 1299, 1, 30, firePinwheel},
    {800, 1299, 2, 2, fireSpiral},     {1600, 1679, 2, 2, fireSpiral},
    {2050, 2099, 3, 5, fireFan},
};

void moveAndDraw(GameState& g, Platform& platform, Bullet& b, int) {
    const ImageHandle* images = g.bulletImages;
    switch (b.kind) {
        case 1:  // flies out while its sprite turns to the heroine, then mirrors across
            if (b.age < 50) {
                b.speed = 2;
                b.angle = std::atan2(b.dirY, b.dirX);
                b.stepX = 2 * std::cos(b.angle);
                b.stepY = 2 * std::sin(b.angle);
                g.bossBulletImage = images[5];
            } else if (b.age < 180) {
                const Point centre = heroineCentre(g);
                b.dirX = centre.x - b.x;
                b.dirY = centre.y - b.y;
                b.angle = std::atan2(b.dirY, b.dirX);
                g.bossBulletImage = images[6];
            } else {
                b.angle = std::atan2(b.dirY, b.dirX);
                if (b.age == 180) b.stepX = -b.stepX;
                g.bossBulletImage = images[7];
            }
            platform.setBlend(BLEND_ADD, 255);
            drawBossBullet(platform, b, g.bossBulletImage, b.angle);
            break;
        case 2:  // pinwheel: out 120 pixels, hover, then off sideways
            platform.setBlend(BLEND_ALPHA, 256);
            drawBossBullet(platform, b, images[8], b.angle);
            b.angle += 0.1;
            if (b.age < 30) {
                b.speed = 4;
                b.stepX = 4 * b.dirX;
                b.stepY = 4 * b.dirY;
            } else if (b.age == 30) {
                b.stepX = 0;
                b.stepY = 0;
            } else if (b.age >= 130) {
                b.speed = 3;
                b.stepX = 3 * b.turnX;
                b.stepY = 3 * b.turnY;
            }
            break;
        case 3:
            b.angle = std::atan2(b.dirY, b.dirX);
            g.bossBulletImage = images[5];
            platform.setBlend(BLEND_ADD, 255);
            drawBossBullet(platform, b, g.bossBulletImage, b.angle);
            b.speed = 4;
            b.stepX = 4 * b.dirX;
            b.stepY = 4 * b.dirY;
            break;
        case 4:  // drawn at its old angle before taking its heading
            platform.setBlend(BLEND_ADD, 255);
            drawBossBullet(platform, b, images[7], b.angle);
            b.angle = std::atan2(b.dirY, b.dirX);
            b.speed = 2;
            b.stepX = 2 * b.dirX;
            b.stepY = 2 * b.dirY;
            break;
    }
    moveBullet(b);
}

// How far the wings stand out from the centre in each sprite frame.
int wingOffset(int32_t bossFrame) {
    constexpr int kWings[] = {80, 40, 70};
    return kWings[bossFrame];
}

std::array<BodyCircle, 4> body(const GameState& g) {
    const int bx = wingOffset(g.bossFrame);
    return {{{0, 30, 4225}, {0, 70, 900}, {-1.0 * bx, -20, 2025}, {1.0 * bx, -20, 2025}}};
}

// Main shots meet a body of circles, whose second lies above the centre; side shots the box.
bool shotTest(const GameState& g, int x, int y, bool mainShot) {
    if (!mainShot) return boxShotTest(g, x, y, mainShot);
    const int bx = wingOffset(g.bossFrame);
    const BodyCircle shotBody[] = {
        {0, 30, 4225}, {0, -70, 900}, {1.0 * bx, -20, 2025}, {-1.0 * bx, -20, 2025}};
    return bodyContains(g, shotBody, x, y);
}

}  // namespace

void runSecondBoss(GameState& g, Platform& platform) {
    const int32_t t = advanceTimeline(g, kMoves, kLoop);
    runSpawners(g, platform, kSpawners, t);
    runBulletPass(g, platform, moveAndDraw);
    runContactTest(g, platform, body(g));
    runShotTest(g, shotTest);
}

}  // namespace orv
