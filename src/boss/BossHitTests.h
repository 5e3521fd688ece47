#pragma once

#include <span>

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// A circle of the boss's body, placed relative to the boss centre.
struct BodyCircle {
    double dx, dy;
    double radiusSquared;
};

struct Point {
    double x, y;
};
// The point every hit test of the heroine uses: the centre of her 38 x 56 sprite.
Point heroineCentre(const GameState& g);

// Strict circle test: squared distance from (x, y) to (cx, cy) below `radiusSquared`.
bool insideCircle(double x, double y, double cx, double cy, double radiusSquared);
// The same around the heroine's centre.
bool heroineWithin(const GameState& g, double x, double y, double radiusSquared);
// Whether (x, y) lies in any of the body circles around the boss.
bool bodyContains(const GameState& g, std::span<const BodyCircle> body, double x, double y);

// The heroine against the body circles: one heart at most, however many circles hold her.
void bodyHitsPlayer(GameState& g, Platform& platform, std::span<const BodyCircle> body);

// Contact test of a frame, only while the heroine is not invulnerable. The body counts only at a
// scale of exactly 1.0; the bullets are tested after it, also right after a body hit.
enum class BulletContact {
    Always,        // bullets hurt at any boss scale
    WithBodyOnly,  // bullets hurt only while the body can
};
void runContactTest(GameState& g, Platform& platform, std::span<const BodyCircle> body,
                    BulletContact bullets = BulletContact::Always);

// Whether a heroine shot at its integer position hits the boss; `mainShot` tells the main shots
// (group 0) from the side shots.
using ShotTest = bool (*)(const GameState& g, int x, int y, bool mainShot);
// The usual box: within 50 pixels across and 30 up or down of the boss centre, edges included.
bool boxShotTest(const GameState& g, int x, int y, bool mainShot);

// While the boss is at a scale of exactly 1.0, each live shot that hits it is used up and takes a
// hit point (none below 0) and flashes the boss. Main shots first, then the side groups.
void runShotTest(GameState& g, ShotTest hits);

}  // namespace orv
