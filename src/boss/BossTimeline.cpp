/*
 * Drives a boss by its timer: movement rows shift it, the timer steps, and spawners fire on the
 * stepped value.
 */
#include "boss/BossTimeline.h"

namespace orv {

int32_t advanceTimeline(GameState& g, std::span<const MoveRow> moves, TimelineLoop loop) {
    const int32_t t = g.bossTimer;
    // Rows may overlap; their moves add up in table order.
    for (const MoveRow& row : moves) {
        if (t < row.first || t > row.last) continue;
        g.bossX += row.dx;
        g.bossY += row.dy;
        if (row.rule) row.rule(g);
    }
    // The step still follows the jump: with end 900 and start 300, the frame at 900 returns 301.
    if (t == loop.end) g.bossTimer = loop.start;
    return ++g.bossTimer;
}

void approachHome(GameState& g) {
    if (g.bossX > 302) {
        g.bossX -= 3;
    } else if (g.bossX < 298) {
        g.bossX += 3;
    }
    if (g.bossY > 202) {
        g.bossY -= 3;
    } else if (g.bossY < 198) {
        g.bossY += 3;
    }
}

void runSpawners(GameState& g, Platform& platform, std::span<const Spawner> spawners, int32_t t) {
    for (const Spawner& spawner : spawners) {
        if (t < spawner.first || t > spawner.last) continue;
        int32_t& countdown = g.bossCooldown[spawner.cooldownSlot];
        // With reload 3 it fires, counts 3 down to 0 over three frames and fires again on the
        // fourth.
        if (countdown == 0) {
            spawner.volley(g, platform, t);
            countdown = spawner.reload;
        } else {
            --countdown;
        }
    }
}

}  // namespace orv
