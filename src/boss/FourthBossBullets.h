#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace orv {

// How a bullet is drawn this frame.
struct BulletLook {
    ImageHandle image;
    double scale;
    double angle;
};

// The flash a bullet shows where it appears, at rest: "chara\shoot15.bmp" at scale 0 until
// `growFromAge`, growing by 0.1 a frame to at most 1.0 through age 14, then shrinking by 0.1 a
// frame through age 24.
void showSpawnFlash(const GameState& g, Bullet& b, int32_t growFromAge);

// Draws a boss bullet additively as it looks this frame, then moves it by its step.
void drawAndMoveBossBullet(Platform& platform, Bullet& b, const BulletLook& look);

// Moves and draws every live bullet of the fourth boss by its kind, then retires those that
// left the wide field and ages every live slot.
void runFourthBossBullets(GameState& g, Platform& platform);

}  // namespace orv
