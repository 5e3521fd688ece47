/*
 * Keeps thirty snakes of up to 60 segments in g.snakes, indexed by group, snake and segment, with
 * the steering head in slot 0. spawnSnakes activates heads and adds body segments at the boss,
 * moveSnakes steers, draws and retires them, and snakesHitPlayer tests the resulting positions.
 * Body segments have no target of their own: they follow the slot before them, so slots must be
 * filled and moved from the head down.
 */
#include "boss/FourthBossSnakes.h"

#include <cmath>

#include "boss/BossHitTests.h"
#include "field/Player.h"

namespace orv {

namespace {

constexpr int kSnakeGroups = 5;
constexpr int kSnakesPerGroup = 6;
constexpr int kSegments = 60;
constexpr double kSnakeSpeed = 5;
constexpr double kSegmentHitRadiusSquared = 7 * 7;
constexpr int32_t kRelaunchCountdown = 200;
// A snake homes on the heroine until it is this old.
constexpr int32_t kHomingAge = 60;

struct TimerWindow {
    int32_t first, last;
};
constexpr TimerWindow kLaunchWindows[] = {{200, 299}, {700, 849}, {1700, 1799}};

bool inLaunchWindow(int32_t t) {
    for (const TimerWindow& window : kLaunchWindows) {
        if (t >= window.first && t <= window.last) return true;
    }
    return false;
}

int32_t& snakeCountdown(GameState& g) {
    return g.bossCooldown[4];
}

bool outsideSnakeArea(const Bullet& head) {
    return head.x <= -1000 || head.x >= 1400 || head.y <= -1000 || head.y >= 1400;
}

void growByOneSegment(GameState& g, Bullet (&snake)[kSegments]) {
    for (int l = 1; l < kSegments; ++l) {
        if (snake[l].active) continue;
        snake[l].active = 1;
        snake[l].x = g.bossX;
        snake[l].y = g.bossY;
        return;
    }
}

}  // namespace

void spawnSnakes(GameState& g) {
    const bool launching = inLaunchWindow(g.bossTimer);
    for (auto& group : g.snakes) {
        for (auto& snake : group) {
            Bullet& head = snake[0];
            if (launching) {
                // One countdown serves all thirty snakes and is counted down once per snake.
                if (snakeCountdown(g) > 0) {
                    snakeCountdown(g) -= 1;
                } else if (!head.active) {
                    head.x = g.bossX;
                    head.y = g.bossY;
                    head.active = 1;
                    // With thirty visits a frame, 200 lasts under seven frames. The next launch
                    // can come on the 201st visit at the earliest, which is 21 snakes further
                    // round the array.
                    snakeCountdown(g) = kRelaunchCountdown;
                }
            }
            // Growth goes on outside the launch windows too. A head launched in this frame gets
            // its first segment at once, and all 59 body slots are filled after 59 frames.
            if (head.active) growByOneSegment(g, snake);
        }
    }
}

void moveSnakes(GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ADD, 200);
    for (int group = 0; group < kSnakeGroups; ++group) {
        for (int s = 0; s < kSnakesPerGroup; ++s) {
            Bullet(&snake)[kSegments] = g.snakes[group][s];
            Bullet& head = snake[0];
            // The turn is in radians, from 0 to 9. Snake 0 of group 0 flies straight at the
            // heroine, while snake 1 of group 1 heads 2 radians, about 115 degrees, off her.
            const double turn = group + s;
            for (int l = 0; l < kSegments; ++l) {
                Bullet& segment = snake[l];
                if (!segment.active) continue;
                if (l == 0) {
                    // Past the homing age the head keeps its last direction, so it flies on in a
                    // straight line.
                    if (head.age <= kHomingAge) {
                        const Point target = heroineCentre(g);
                        segment.dirX = target.x - segment.x;
                        segment.dirY = target.y - segment.y;
                    }
                } else {
                    // The segment before has already moved in this frame, so the chase aims at its
                    // new position.
                    segment.dirX = snake[l - 1].x - segment.x;
                    segment.dirY = snake[l - 1].y - segment.y;
                }
                segment.angle = std::atan2(segment.dirY, segment.dirX);
                // The head is turned on every segment's turn; only its own turn steers it, as
                // its angle is worked out afresh before it is used again.
                head.angle += turn;
                segment.stepX = std::cos(segment.angle) * kSnakeSpeed;
                segment.stepY = std::sin(segment.angle) * kSnakeSpeed;
                platform.drawRotated(static_cast<int>(segment.x), static_cast<int>(segment.y), 1.0,
                                     segment.angle, g.snakeImages[group][l], true, false);
                segment.x += segment.stepX;
                segment.y += segment.stepY;
                // The head moves first, so once it is outside, this test also clears each live
                // body segment later in the same pass.
                if (outsideSnakeArea(head)) {
                    segment.active = 0;
                    head.age = 0;
                }
            }
            head.age += 1;
        }
    }
}

void snakesHitPlayer(GameState& g, Platform& platform) {
    for (auto& group : g.snakes) {
        for (auto& snake : group) {
            for (const Bullet& segment : snake) {
                if (heroineWithin(g, segment.x, segment.y, kSegmentHitRadiusSquared)) {
                    applyPlayerHit(g, platform);
                }
            }
        }
    }
}

}  // namespace orv
