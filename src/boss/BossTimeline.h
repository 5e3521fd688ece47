#pragma once

#include <cstdint>
#include <span>

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// A movement row of a boss timeline: while the timer lies in first..last (both included), the
// boss moves by (dx, dy) each frame, then `rule` runs if there is one.
struct MoveRow {
    int32_t first, last;
    double dx, dy;
    void (*rule)(GameState& g) = nullptr;
};

// The timer value whose frame sends the timeline back to `start`.
struct TimelineLoop {
    int32_t end, start;
};

// Moves the boss by every row holding the current timer, applies the loop and steps the timer.
// Returns the stepped timer, which the spawners of the frame read.
int32_t advanceTimeline(GameState& g, std::span<const MoveRow> moves, TimelineLoop loop);

// Brings the boss 3 pixels a frame toward its home (300, 200), resting within 2 pixels of it.
void approachHome(GameState& g);

// A volley spawner: inside first..last of the stepped timer it fires when its countdown
// bossCooldown[cooldownSlot] is 0 and reloads it, otherwise counts down. So it fires every
// reload + 1 frames. Outside its window the countdown is left alone.
struct Spawner {
    int32_t first, last;
    int32_t cooldownSlot;
    int32_t reload;
    void (*volley)(GameState& g, Platform& platform, int32_t t);
};

// Runs the spawners in their order. A spawner active in two windows is listed once per window.
void runSpawners(GameState& g, Platform& platform, std::span<const Spawner> spawners, int32_t t);

}  // namespace orv
