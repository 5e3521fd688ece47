#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Shots, drawing, movement and blink of the heroine, in that order.
void updatePlayer(GameState& g, Platform& platform);
// The bomb's countdown at which its blast replaces the cut-in.
constexpr int kBombCutInEnd = 10;
// Trigger test and one frame of a running talisman bomb.
void runTalismanBomb(GameState& g, Platform& platform);
// A heart lost: back to the start position, 200 frames of invulnerability, sound and rumble.
// Nothing happens while a test has turned the heroine's hits off (heroineHitsOff).
void applyPlayerHit(GameState& g, Platform& platform);

// The four steps of updatePlayer.
// Fires, draws and moves the main shot and the side shots.
void firePlayerShots(GameState& g, Platform& platform);
// Picks the facing and walk frame and draws the heroine where she stood before this frame.
void drawPlayer(GameState& g, Platform& platform);
// Moves the heroine by the held directions, slowly (with the hit marker) in slow mode.
void movePlayer(GameState& g, Platform& platform);
// Counts the invulnerability down; the heroine is hidden one frame in three meanwhile.
void updateBlink(GameState& g);

// Start position of the heroine (top-left of her sprite) and the offset of her centre.
constexpr int kPlayerStartX = 250;
constexpr int kPlayerStartY = 500;
constexpr int kPlayerCentreX = 19;
constexpr int kPlayerCentreY = 28;
constexpr int kInvulnerableAfterHit = 200;
// Pad 1 shakes at full strength for 3.2 s when the heroine is hit or starts a bomb.
constexpr int kRumbleStrength = 1000;
constexpr int kRumbleMs = 3200;

}  // namespace orv
