#include "boss/FifthBoss.h"

#include "boss/BossBulletPass.h"
#include "boss/BossHitTests.h"
#include "boss/FifthBossBullets.h"
#include "boss/FifthBossVolleys.h"
#include "boss/FourthBossMovement.h"

namespace orv {

namespace {

// Sinks to (250, 300), slides right, dives below the bottom edge, swoops up-left, homes on the
// centre; later rises above the screen and waits there while the pixel grid and the maze play.
// Timer values no row covers (2800-3099) keep the velocity.
constexpr RouteRow kRouteRows[] = {
    velocity(0, 499, 0, 1),     velocity(500, 500, 0, 0),   velocity(501, 699, 2, 0),
    velocity(700, 749, 0, 8),   velocity(750, 849, -6, -6), velocity(850, 999, 0, 3),
    homing(1000, 1399, 3),      velocity(1400, 1449, 0, 5), velocity(1450, 1524, -3, 0),
    velocity(1525, 1579, 0, 0), homing(1580, 1899, 2),      velocity(1900, 2039, 0, -3),
    velocity(2040, 2399, 0, 0), homing(2400, 2799, 2),
};
constexpr VelocityRoute kRoute{kRouteRows, {3100, 600}};

// The body circles from the head down the two sides; the first alone takes shots.
constexpr BodyCircle kBody[] = {
    {0, -155, 33 * 33},  {0, -125, 20 * 20},  {0, -80, 45 * 45},    {0, -20, 45 * 45},
    {-40, -40, 25 * 25}, {-40, -70, 25 * 25}, {-30, -100, 25 * 25}, {40, -45, 25 * 25},
    {30, -70, 25 * 25},  {20, -100, 25 * 25}, {-20, 20, 23 * 23},   {-22, 50, 21 * 21},
    {-19, 78, 18 * 18},  {-19, 100, 18 * 18}, {-20, 125, 18 * 18},  {-20, 147, 18 * 18},
    {-17, 160, 18 * 18}, {-35, 170, 18 * 18}, {22, 20, 23 * 23},    {24, 50, 21 * 21},
    {21, 78, 18 * 18},   {21, 100, 18 * 18},  {22, 125, 18 * 18},   {22, 147, 18 * 18},
    {23, 160, 18 * 18},  {39, 170, 18 * 18},
};

// Only the first body circle takes the heroine's shots.
bool shotHitsHead(const GameState& g, int x, int y, bool) {
    return bodyContains(g, std::span(kBody, 1), x, y);
}

}  // namespace

void runFifthBoss(GameState& g, Platform& platform) {
    const int32_t t = moveAlongRoute(g, kRoute);
    runFifthBossSpawners(g, platform, t);
    runFifthBossBullets(g, platform);
    if (g.invulnerableFrames == 0) {
        bodyHitsPlayer(g, platform, kBody);
        bossBulletsHitPlayer(g, platform);
    }
    runShotTest(g, shotHitsHead);
}

}  // namespace orv
