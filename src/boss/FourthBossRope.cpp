/*
 * Rebuilds a chain of points between the boss and the stone as a cubic Bezier curve, then tests
 * those points against the heroine. Both steps share g.rope, so layOutRope has to run first for
 * the hits to match what is drawn. Index 0 is only the hand anchor; points 1 to 50 are drawn and
 * tested.
 */
#include "boss/FourthBossRope.h"

#include <cmath>
#include <numbers>

#include "boss/BossHitTests.h"
#include "field/Player.h"

namespace orv {

namespace {

constexpr int kRopeSegments = 50;
constexpr double kRopeHitRadiusSquared = 9 * 9;

Point bezier(Point p0, Point p1, Point p2, Point p3, double u) {
    const double v = 1 - u;
    const double w0 = v * v * v, w1 = 3 * v * v * u, w2 = 3 * v * u * u, w3 = u * u * u;
    return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x,
            w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
}

}  // namespace

void layOutRope(GameState& g, Platform& platform) {
    RopePoint& hand = g.rope[0];
    // The hand shifts 2 pixels per bossFrame and feeds the length, the direction and the first
    // segment's angle, while the curve itself starts at the fixed p0.
    hand.x = g.bossX - 57 + 2 * g.bossFrame;
    hand.y = g.bossY - 15;

    const Point stone{g.stone.x, g.stone.y};
    const double length = std::hypot(stone.x - hand.x, stone.y - hand.y);
    const double a = std::atan2(stone.y - hand.y, stone.x - hand.x);
    const Point along{std::cos(a), std::sin(a)};

    const Point p0{g.bossX - 52, g.bossY - 15};
    Point p1{p0.x + along.x * length / 3, p0.y + along.y * length / 3};
    // Closer than 30 pixels there is no bulge, as 6000 / length would grow past 200 and divide by
    // zero with the stone on the hand.
    if (length >= 30) {
        // The bulge shrinks as the stone flies away: 200 pixels at 30, 20 at 300.
        const double bulge = 6000 / length;
        p1.x += std::cos(a + std::numbers::pi / 2) * bulge;
        p1.y += std::sin(a + std::numbers::pi / 2) * bulge;
    }
    const Point p2{stone.x - along.x * length / 3, stone.y - along.y * length / 3};

    platform.setBlend(BLEND_ALPHA, 100);
    // The parameter runs from 0.02 to 1, so point 50 lands on the stone.
    for (int j = 1; j <= kRopeSegments; ++j) {
        g.ropeParam = static_cast<double>(j) / kRopeSegments;
        const Point at = bezier(p0, p1, p2, stone, g.ropeParam);
        RopePoint& point = g.rope[j];
        point.x = at.x;
        point.y = at.y;
        point.angle = std::atan2(at.y - g.rope[j - 1].y, at.x - g.rope[j - 1].x);
        platform.drawRotated(static_cast<int>(point.x), static_cast<int>(point.y), 1.0, point.angle,
                             g.ropeImage, true, false);
    }
}

void ropeHitsPlayer(GameState& g, Platform& platform) {
    for (int j = 1; j <= kRopeSegments; ++j) {
        if (heroineWithin(g, g.rope[j].x, g.rope[j].y, kRopeHitRadiusSquared)) {
            applyPlayerHit(g, platform);
        }
    }
}

}  // namespace orv
