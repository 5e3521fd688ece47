#pragma once

// TEMPORARY stand-ins for the shared battle mechanisms; replaced by the real ones on merge.

#include <cstdint>
#include <span>

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace orv {

struct BodyCircle {
    double dx, dy, radius;
};

bool hitPlayerWithin(GameState& g, Platform& platform, double x, double y, double radius);
int32_t placeBossBullet(GameState& g);
void aimFromSlot(GameState& g, int32_t source, int32_t target);
bool spawnerFires(GameState& g, int32_t first, int32_t last, int cooldownSlot, int32_t reload);
void bossBulletsHitPlayer(GameState& g, Platform& platform);
bool bodyHitsPlayer(GameState& g, Platform& platform, std::span<const BodyCircle> circles);
void shotsHitBody(GameState& g, const BodyCircle& circle);
bool removeIfOutside(Bullet& b, double low, double high);

}  // namespace orv
