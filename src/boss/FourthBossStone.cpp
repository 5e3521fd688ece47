/*
 * Swings a stone around the boss and draws it with a trail. The distance to the boss settles the
 * heading, heading and speed give the step, and the drawing uses the old position before the step
 * is added. g.stone carries the state between frames; toHand is refreshed after the speed is
 * worked out, so the speed rests on the previous frame's offset unless a bounce has just renewed
 * it.
 */
#include "boss/FourthBossStone.h"

#include <cmath>
#include <numbers>

namespace orv {

namespace {

constexpr double kTether = 400;
constexpr double kPullRange = 440;
constexpr double kTrailRange = 300;
constexpr int kTrailCopies = 5;

void storeToHand(const GameState& g, Stone& stone) {
    stone.toHand[0] = g.bossX - 55 - stone.x;
    stone.toHand[1] = g.bossY - 15 - stone.y;
}

double toHandLength(const Stone& stone) {
    return std::hypot(stone.toHand[0], stone.toHand[1]);
}

void drawTrailCopy(const GameState& g, Platform& platform, int k) {
    const Stone& stone = g.stone;
    platform.setBlend(BLEND_ALPHA, 255 - 50 * k - stone.trailFade);
    platform.drawRotated(static_cast<int>(stone.x - 2 * k * stone.stepX),
                         static_cast<int>(stone.y - 2 * k * stone.stepY), stone.drawScale, 0,
                         g.stoneImage, true, false);
}

}  // namespace

void swingStone(GameState& g, Platform& platform) {
    Stone& stone = g.stone;
    if (stone.stoneReady == 0) {
        stone.x = 300;
        stone.y = -500;
        stone.heading = std::numbers::pi / 2;
        stone.stoneReady = 1;
    }

    const double dist = std::hypot(stone.x - g.bossX, stone.y - g.bossY);
    if (dist < kTether) {
        stone.bounced = 0;
    } else if (stone.bounced == 0) {
        // At the end of the tether the stone turns back, mirrored about the line to the hand.
        storeToHand(g, stone);
        const double toHand = std::atan2(stone.toHand[1], stone.toHand[0]);
        // A stone flying straight away has a heading of toHand + pi, which this turns into toHand,
        // straight back. The bounced flag allows one such turn per exit; without it the heading
        // would flip again on each frame spent beyond the tether.
        stone.heading = 2 * toHand - stone.heading + std::numbers::pi;
        stone.bounced = 1;
    }
    if (dist >= kPullRange) stone.heading = std::atan2(stone.toHand[1], stone.toHand[0]);

    // At 400 pixels from the hand the speed is 6, and the scale below is 1.2.
    stone.speed = toHandLength(stone) / 200 + 4;
    stone.stepX = std::cos(stone.heading) * stone.speed;
    stone.stepY = std::sin(stone.heading) * stone.speed;

    storeToHand(g, stone);
    stone.drawScale = 2 - toHandLength(stone) / 500;

    // Near the boss the trail brightens; far out it fades. The alpha of the outer copies can go
    // below 0, which draws them invisible.
    for (int k = 0; k < kTrailCopies; ++k) {
        // The fade changes once per copy, so with the final increment a frame near the boss lowers
        // it by up to 9 and a far one raises it by up to 6.
        if (dist <= kTrailRange) {
            drawTrailCopy(g, platform, k);
            if (stone.trailFade >= 0) stone.trailFade -= 2;
        } else {
            if (stone.trailFade <= 150) stone.trailFade += 1;
            drawTrailCopy(g, platform, k);
        }
    }

    platform.setBlend(BLEND_NONE, 255);
    platform.drawRotated(static_cast<int>(stone.x), static_cast<int>(stone.y), stone.drawScale, 0,
                         g.stoneImage, true, false);

    stone.x += stone.stepX;
    stone.y += stone.stepY;
    stone.trailFade += 1;
}

}  // namespace orv
