/*
 * Plays one frame of a boss fight from three constant tables: movement rows, spawner windows and
 * body circles. The timeline moves first and returns the timer that selects the spawners; their
 * bullets then go through the bullet pass, which calls moveAndDraw, and the contact and shot tests
 * come last. Spawners and moveAndDraw are tied together by the bullet's kind: the spawner stores
 * the directions, angle and image that its kind needs, and the matching case reads them back.
 */
#include "boss/FirstBoss.h"

#include <cmath>
#include <numbers>

#include "boss/BossBulletPass.h"
#include "boss/BossHitTests.h"
#include "boss/BossTimeline.h"
#include "boss/BossVolley.h"

namespace orv {

namespace {

using std::numbers::pi;

// Descends, then after the stars and the stretched ring races round a large square while
// streaming aimed shots, and comes home.
constexpr MoveRow kMoves[] = {
    {0, 349, 0, 1},       {600, 649, 5, 0},
    {650, 699, -5, 5},    {700, 799, 0, -3},
    {900, 949, -3, 0},    {1000, 1099, 0, 4},
    {1100, 1204, 4, 0},   {1300, 1349, 0, -10},
    {1350, 1399, -10, 0}, {1400, 1449, 0, 10},
    {1450, 1499, 10, 0},  {1500, 1549, 0, -10},
    {1550, 1599, -10, 0}, {1600, 1649, 0, 10},
    {1650, 1699, 5, 0},   {1700, 1899, 0, 0, approachHome},
};
// Restarting at 350 skips the opening descent, whose row ends at 349.
constexpr TimelineLoop kLoop{1900, 350};

// Five rings of 24 whose centres fly out along five arms; the star turns with t.
void fireStar(GameState& g, Platform& platform, int32_t t) {
    BossVolley volley(g, platform);
    g.bossColour = platform.random(2);
    for (int arm = 0; arm < 5; ++arm) {
        // The arms stand 72 degrees apart. The timer is taken as radians here, so one frame later
        // the whole star would be turned by 3 radians, about 172 degrees.
        const double armAngle = volley.stageAngle2(arm, 3.0 * t + (2 * pi / 5) * arm);
        for (int j = 0; j < 24; ++j) {
            volley.stageAngle(j, (2 * pi / 24) * j);
            const int s = volley.place();
            // A negative slot means no bullet was placed; skipping it leaves a gap in the ring,
            // and using it would index before the array.
            if (s < 0) continue;
            aimFromSlot(g, j, s);
            Bullet& bullet = g.bossBullets.slots[s];
            // All 24 bullets of a ring store the arm's direction, not their own, which makes their
            // centre travel as one.
            bullet.turnX = std::cos(armAngle);
            bullet.turnY = std::sin(armAngle);
            bullet.image = g.bossColour + 1;
            bullet.kind = 1;
        }
    }
}

// A ring of 32 stretched vertically by its motion.
void fireStretchedRing(GameState& g, Platform& platform, int32_t) {
    BossVolley volley(g, platform);
    for (int j = 0; j < 32; ++j) {
        volley.stageAngle(j, pi / 2 + (2 * pi / 32) * j);
        const int s = volley.place();
        if (s < 0) continue;
        aimFromSlot(g, j, s);
        g.bossBullets.slots[s].kind = 2;
    }
}

// Starts `bullet` at the boss, aimed at the heroine's centre.
void aimAtHeroine(GameState& g, Bullet& bullet) {
    const Point centre = heroineCentre(g);
    bullet.x = g.bossX;
    bullet.y = g.bossY;
    // The direction is the full offset in pixels, not a unit vector, so the kinds that use this
    // aim move by angle alone. With the heroine's centre exactly on the boss, atan2(0, 0) gives 0,
    // a shot to the right.
    bullet.dirX = centre.x - g.bossX;
    bullet.dirY = centre.y - g.bossY;
    bullet.angle = std::atan2(bullet.dirY, bullet.dirX);
}

// Fifteen bullets on one spot flying at the heroine, each holding the ray it bursts along.
void fireCluster(GameState& g, Platform& platform, int32_t) {
    BossVolley volley(g, platform);
    g.bossColour = platform.random(2);
    for (int j = 0; j < 15; ++j) {
        const double burst = volley.stageAngle2(j, (2 * pi / 15) * j);
        const int s = volley.place();
        if (s < 0) continue;
        Bullet& bullet = g.bossBullets.slots[s];
        aimAtHeroine(g, bullet);
        bullet.image = g.bossColour + 5;
        bullet.turnX = std::cos(burst);
        bullet.turnY = std::sin(burst);
        bullet.kind = 3;
        bullet.active = 1;
    }
}

void fireAimedShot(GameState& g, Platform& platform, int32_t) {
    BossVolley volley(g, platform);
    const int s = volley.place();
    if (s < 0) return;
    Bullet& bullet = g.bossBullets.slots[s];
    aimAtHeroine(g, bullet);
    bullet.kind = 4;
    bullet.active = 1;
}

// A ring of 32, each bullet at its own random speed 3..5.
void fireRandomSpeedRing(GameState& g, Platform& platform, int32_t) {
    BossVolley volley(g, platform);
    g.bossColour2 = platform.random(2);
    for (int j = 0; j < 32; ++j) {
        const double a = volley.stageAngle(j, pi / 2 + (2 * pi / 32) * j);
        const int s = volley.place();
        if (s < 0) continue;
        Bullet& bullet = g.bossBullets.slots[s];
        // Kind 5 keeps its speed in image, so the picture index goes into image2.
        bullet.image = platform.random(2) + 3;
        bullet.image2 = g.bossColour2 + 5;
        bullet.x = g.bossX;
        bullet.y = g.bossY;
        bullet.dirX = std::cos(a);
        bullet.dirY = std::sin(a);
        bullet.kind = 5;
        bullet.active = 1;
    }
}

// The last two rows share 1300 to 1699, the run round the square in kMoves, so aimed shots and
// rings come together there.
constexpr Spawner kSpawners[] = {
    {350, 599, 0, 60, fireStar},
    {700, 849, 1, 60, fireStretchedRing},
    {900, 1049, 2, 20, fireCluster},
    {1300, 1699, 3, 2, fireAimedShot},
    {1300, 1699, 4, 60, fireRandomSpeedRing},
};

// Kinds 1, 2 and 5 are drawn before they move and kinds 3 and 4 after, so swapping the calls
// shifts the sprite by one step.
void moveAndDraw(GameState& g, Platform& platform, Bullet& b, int) {
    const ImageHandle* images = g.bulletImages;
    switch (b.kind) {
        case 1:  // a ring whose centre drifts along its arm
            platform.setBlend(BLEND_ADD, 255);
            g.bossBulletImage = images[b.image];
            b.stepX = b.dirX;
            b.stepY = b.dirY;
            b.driftX = 2 * b.turnX;
            b.driftY = 2 * b.turnY;
            drawBossBullet(platform, b, g.bossBulletImage, b.angle);
            b.x += b.stepX + b.driftX;
            b.y += b.stepY + b.driftY;
            break;
        case 2:  // speed 3 across, 5 up and down
            platform.setBlend(BLEND_ADD, 255);
            b.angle = std::atan2(b.dirY, b.dirX);
            // The sprite angle comes from the unstretched direction: a bullet aimed at 45 degrees
            // is drawn at 45 but travels at atan(5/3), about 59.
            b.stepX = 3 * b.dirX;
            b.stepY = 5 * b.dirY;
            drawBossBullet(platform, b, images[5], b.angle);
            moveBullet(b);
            break;
        case 3:  // the cluster, bursting into its ring at age 100
            if (b.age < 100) {
                platform.setBlend(BLEND_ALPHA, 256);
                g.bossBulletImage = images[4];
                // All fifteen share one angle until the burst, so they overlap and look like a
                // single bullet.
                b.stepX = 2 * std::cos(b.angle);
                b.stepY = 2 * std::sin(b.angle);
            } else {
                platform.setBlend(BLEND_ADD, 255);
                g.bossBulletImage = images[b.image];
                b.angle = std::atan2(b.turnY, b.turnX);
                b.stepX = 2 * b.turnX;
                b.stepY = 2 * b.turnY;
            }
            moveBullet(b);
            drawBossBullet(platform, b, g.bossBulletImage, b.angle);
            break;
        case 4:  // flies along its angle, which a staging volley may turn
            platform.setBlend(BLEND_ADD, 255);
            b.stepX = 4 * std::cos(b.angle);
            b.stepY = 4 * std::sin(b.angle);
            moveBullet(b);
            drawBossBullet(platform, b, images[5], b.angle);
            break;
        case 5:  // `image` is the speed here
            platform.setBlend(BLEND_ADD, 255);
            b.angle = std::atan2(b.dirY, b.dirX);
            b.stepX = b.image * b.dirX;
            b.stepY = b.image * b.dirY;
            drawBossBullet(platform, b, images[b.image2], b.angle);
            moveBullet(b);
            break;
    }
}

// Each row is an offset from the boss and a squared radius, so 625 is a circle of 25 pixels.
constexpr BodyCircle kBody[] = {
    {28, -20, 625},
    {0, 15, 400},
    {13, 8, 324},
    {-15, 25, 324},
};

}  // namespace

void runFirstBoss(GameState& g, Platform& platform) {
    const int32_t t = advanceTimeline(g, kMoves, kLoop);
    // Spawners run before the bullet pass, so a bullet launched now is already moved and drawn in
    // this frame.
    runSpawners(g, platform, kSpawners, t);
    runBulletPass(g, platform, moveAndDraw);
    runContactTest(g, platform, kBody);
    runShotTest(g, boxShotTest);
}

}  // namespace orv
