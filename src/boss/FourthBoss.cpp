#include "boss/FourthBoss.h"

#include "boss/BossBulletPass.h"
#include "boss/BossHitTests.h"
#include "boss/FourthBossBullets.h"
#include "boss/FourthBossMovement.h"
#include "boss/FourthBossRope.h"
#include "boss/FourthBossSnakes.h"
#include "boss/FourthBossStone.h"
#include "boss/FourthBossVolleys.h"
#include "field/Player.h"

namespace orv {

namespace {

// Sinks into the field, traces a rectangle, homes on the centre, then loops from 351 over
// sweeps, dives and zigzags. Timer values no row covers (850-899, 1100-1499) keep the velocity.
constexpr RouteRow kRouteRows[] = {
    velocity(0, 349, 0, 1),     velocity(350, 350, 0, 0),    velocity(351, 449, 3, 0),
    velocity(450, 549, 0, 3),   velocity(550, 719, -3, 0),   velocity(720, 849, 0, -3),
    homing(900, 1099, 3),       velocity(1500, 1599, 3, 0),  velocity(1600, 1699, -3, 0),
    velocity(1700, 1799, 0, 3), velocity(1800, 1899, 0, -6), velocity(1900, 1999, -3, 3),
    velocity(2000, 2099, 6, 0), velocity(2100, 2199, -3, 3), homing(2200, 2399, 3),
};
constexpr VelocityRoute kRoute{kRouteRows, {2400, 350}};

// The body from the head down, then its left and its right side.
constexpr BodyCircle kBody[] = {
    {-5, -95, 27 * 27}, {-5, -40, 45 * 45}, {0, 8, 35 * 35},
    {-28, 35, 22 * 22}, {-40, 60, 18 * 18}, {-30, 85, 18 * 18},
    {23, 35, 22 * 22},  {35, 60, 18 * 18},  {30, 85, 18 * 18},
};
constexpr double kStoneRadiusSquared = 25 * 25;

// Only the first body circle takes the heroine's shots.
bool shotHitsHead(const GameState& g, int x, int y, bool) {
    return bodyContains(g, std::span(kBody, 1), x, y);
}

// Each test that holds costs a heart, so several can land in one frame; the body and the stone
// form one chain that costs one at most.
void hitTestsAgainstPlayer(GameState& g, Platform& platform) {
    if (g.invulnerableFrames != 0) return;
    const Point centre = heroineCentre(g);
    if (bodyContains(g, kBody, centre.x, centre.y) ||
        insideCircle(centre.x, centre.y, g.stone.x, g.stone.y, kStoneRadiusSquared)) {
        applyPlayerHit(g, platform);
    }
    ropeHitsPlayer(g, platform);
    snakesHitPlayer(g, platform);
    bossBulletsHitPlayer(g, platform);
}

}  // namespace

void runFourthBoss(GameState& g, Platform& platform) {
    const int32_t t = moveAlongRoute(g, kRoute);
    layOutRope(g, platform);
    swingStone(g, platform);
    runFourthBossSpawners(g, platform, t);
    runFourthBossBullets(g, platform);
    spawnSnakes(g);
    moveSnakes(g, platform);
    hitTestsAgainstPlayer(g, platform);
    runShotTest(g, shotHitsHead);
}

}  // namespace orv
