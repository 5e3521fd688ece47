#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "state/GameState.h"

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

// Draws a bullet of the fourth or fifth boss additively as it looks this frame, then moves it by
// its step.
void drawAndMoveBullet(Platform& platform, Bullet& b, const BulletLook& look);

// The bullet pass of the fourth boss: each live bullet by its kind, then the removal test and
// the age step.
void runFourthBossBullets(GameState& g, Platform& platform);

}  // namespace orv
