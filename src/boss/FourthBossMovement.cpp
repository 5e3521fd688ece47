/*
 * Turns a table of timer rows into the boss's velocity, adds that to the position and steps the
 * timer for the rest of the frame.
 */
#include "boss/FourthBossMovement.h"

namespace orv {

void homeOnCentre(GameState& g, double speed) {
    if (g.bossX > 302) {
        g.bossStepX = -speed;
    } else if (g.bossX < 298) {
        g.bossStepX = speed;
    }
    if (g.bossY > 202) {
        g.bossStepY = -speed;
    } else if (g.bossY < 198) {
        g.bossStepY = speed;
    }
    // At exactly 298 or 302 (198 or 202) an axis keeps its velocity.
    if (g.bossY > 198 && g.bossY < 202) g.bossStepY = 0;
    if (g.bossX > 298 && g.bossX < 302) g.bossStepX = 0;
}

int32_t moveAlongRoute(GameState& g, const VelocityRoute& route) {
    const int32_t t = g.bossTimer;
    for (const RouteRow& row : route.rows) {
        if (t < row.first || t > row.last) continue;
        if (row.homingSpeed > 0) {
            homeOnCentre(g, row.homingSpeed);
        } else {
            g.bossStepX = row.stepX;
            g.bossStepY = row.stepY;
        }
        break;
    }
    // Tested after the row lookup and before the increment: with a loop of {2400, 350}, the frame
    // at 2400 still moves and the next one runs at 351.
    if (t == route.loop.end) g.bossTimer = route.loop.start;
    g.bossX += g.bossStepX;
    g.bossY += g.bossStepY;
    return ++g.bossTimer;
}

}  // namespace orv
