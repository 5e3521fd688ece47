#include "runner/RunnerCourse.h"

#include <iterator>

namespace orv {

namespace {

constexpr int32_t kSpawnX = 800;
constexpr int32_t kFreedBelowX = -50;

// Each kind: its picture, the height it runs at, its speed to the left, and how close the
// runner's top-left corner must come to (the obstacle's x, a fixed height) for a touch, as a
// strict circle test.
struct ObstacleRule {
    int32_t kind;
    ImageHandle GameState::*image;
    int32_t drawY;
    int32_t speed;
    int32_t touchY;
    int32_t touchRadiusSq;
};

constexpr ObstacleRule kObstacleRules[] = {
    {OBSTACLE_HOLE, &GameState::holeImage, 350, 5, 300, 25},
    {OBSTACLE_FLYER, &GameState::flyerImage, 250, 10, 200, 100},
};

const ObstacleRule* ruleFor(int32_t kind) {
    for (const ObstacleRule& rule : kObstacleRules) {
        if (rule.kind == kind) return &rule;
    }
    return nullptr;
}

// The course: frames at which a hole and a flyer come in from the right edge. A frame listed
// twice brings two.
constexpr int32_t kHoleFrames[] = {
    50,   100,  200,  300,  310,  320,  350,  400,  420,  500,  505,  510,  515,  520,  550,
    600,  610,  620,  640,  650,  660,  700,  720,  740,  760,  830,  850,  860,  1050, 1100,
    1150, 1210, 1220, 1230, 1250, 1260, 1270, 1330, 1335, 1345, 1365, 1380, 1390, 1400, 1500,
    1510, 1520, 1530, 1540, 1550, 1580, 1585, 1590, 1595, 1600, 1600, 1605, 1610, 1620, 1630,
    1640, 1660, 1700, 1710, 1720, 1730, 1740, 1750, 1760, 1770, 1800, 1850, 1900, 1990, 1995,
    2005, 2100, 2130, 2200, 2300, 2350, 2450, 2470, 2480, 2490, 2500, 2510, 2700, 2710, 2720,
    2730, 2740, 2760, 2770, 2780, 2790, 2810, 2830, 2840, 2850, 2860, 2870, 2900, 3000, 3100,
    3150, 3160, 3200, 3400, 3450, 3460, 3500, 3515, 3530, 3550, 3650, 3750, 3760, 3800,
};
constexpr int32_t kFlyerFrames[] = {
    710,  900,  950,  960,  1240, 1280, 1340, 1405, 1605, 1990, 2160, 2190, 2590,
    2605, 2800, 2820, 3100, 3155, 3300, 3350, 3455, 3510, 3520, 3540, 3750, 3900,
};
static_assert(std::size(kHoleFrames) == 119);
static_assert(std::size(kFlyerFrames) == 26);

// Puts an obstacle of kind nextObstacleKind at the right edge in the lowest free slot; dropped
// when all slots are taken.
void spawnObstacle(GameState& g) {
    for (Obstacle& obstacle : g.obstacles) {
        if (obstacle.active) continue;
        obstacle = {kSpawnX, g.nextObstacleKind, 1};
        return;
    }
}

template <size_t N>
void spawnAt(GameState& g, const int32_t (&frames)[N], int32_t kind, int32_t frame) {
    for (int32_t listed : frames) {
        if (listed != frame) continue;
        g.nextObstacleKind = kind;
        spawnObstacle(g);
    }
}

int32_t squared(int32_t v) {
    return v * v;
}

}  // namespace

void spawnScheduledObstacles(GameState& g, int32_t frame) {
    spawnAt(g, kHoleFrames, OBSTACLE_HOLE, frame);
    spawnAt(g, kFlyerFrames, OBSTACLE_FLYER, frame);
}

void moveObstacles(GameState& g, Platform& platform) {
    for (Obstacle& obstacle : g.obstacles) {
        if (!obstacle.active) continue;
        if (const ObstacleRule* rule = ruleFor(obstacle.kind)) {
            platform.drawImage(obstacle.x, rule->drawY, g.*rule->image, true);
        }
        advanceObstacle(obstacle);
    }
}

void advanceObstacle(Obstacle& obstacle) {
    if (const ObstacleRule* rule = ruleFor(obstacle.kind)) obstacle.x -= rule->speed;
    if (obstacle.x < kFreedBelowX) obstacle.active = 0;
}

bool obstacleTouches(const Obstacle& obstacle, int32_t runnerX, int32_t runnerY) {
    if (!obstacle.active) return false;
    const ObstacleRule* rule = ruleFor(obstacle.kind);
    return rule &&
           squared(runnerX - obstacle.x) + squared(runnerY - rule->touchY) < rule->touchRadiusSq;
}

void testObstacleTouches(GameState& g) {
    for (const Obstacle& obstacle : g.obstacles) {
        if (obstacleTouches(obstacle, g.runnerX, g.runnerY)) {
            g.runnerVisible = 0;
            g.runnerFailed = 1;
        }
    }
}

void clearObstacles(GameState& g) {
    for (Obstacle& obstacle : g.obstacles) obstacle.active = 0;
}

}  // namespace orv
