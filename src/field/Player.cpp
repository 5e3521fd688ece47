/*
 * Runs the heroine's frame in fixed steps and carries out a hit on her. The invulnerableFrames set
 * by a hit keep resolveFieldCollisions from testing for further ones until they reach zero.
 */
#include "field/Player.h"

namespace orv {

void updatePlayer(GameState& g, Platform& platform) {
    firePlayerShots(g, platform);
    drawPlayer(g, platform);
    movePlayer(g, platform);
    updateBlink(g);
}

void applyPlayerHit(GameState& g, Platform& platform) {
    if (g.heroineHitsOff != 0) return;
    g.hearts -= 1;
    g.playerX = kPlayerStartX;
    g.playerY = kPlayerStartY;
    g.invulnerableFrames = kInvulnerableAfterHit;
    platform.playSound(g.seHandles[SE_HEROINE_HIT], PlayType::Once);
    platform.rumble(kRumbleStrength, kRumbleMs);
}

}  // namespace orv
