#pragma once

#include <cstdint>
#include <span>

#include "boss/BossTimeline.h"
#include "state/GameState.h"

namespace orv {

// Over bossTimer first..last (both included) a row of a route either sets the boss velocity or,
// with a homing speed above 0, homes on the centre at that speed.
struct RouteRow {
    int32_t first, last;
    double stepX, stepY;
    double homingSpeed;
};

constexpr RouteRow velocity(int32_t first, int32_t last, double stepX, double stepY) {
    return {first, last, stepX, stepY, 0};
}
constexpr RouteRow homing(int32_t first, int32_t last, double speed) {
    return {first, last, 0, 0, speed};
}

// The route of the fourth and fifth bosses: a velocity per stretch of the timeline; timer values
// no row covers keep the last velocity.
struct VelocityRoute {
    std::span<const RouteRow> rows;
    TimelineLoop loop;
};

// Steers toward (300, 200) at `speed` per axis, coming to rest within 2 pixels of it.
void homeOnCentre(GameState& g, double speed);

// The movement step of a frame: the row for the current timer sets the velocity (or the timer
// loops), the velocity moves the boss, and the timer advances by one. Returns the stepped timer,
// which the rest of the frame reads.
int32_t moveAlongRoute(GameState& g, const VelocityRoute& route);

}  // namespace orv
