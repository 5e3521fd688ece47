#include "Scenery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

namespace orv::gen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float smoothstep(float a, float b, float v) {
    const float t = std::clamp((v - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Draws something three times, a picture height apart, so what crosses an edge comes back in
// at the other one.
void wrapped(const Canvas& c, const std::function<void(float dy)>& draw) {
    for (const float dy : {-1.0f, 0.0f, 1.0f}) draw(dy * c.height());
}

// Fills the picture with a tiling noise texture blended between two colours.
void ground(Canvas& c, Rgb low, Rgb high, float cell, uint32_t seed) {
    const int px = static_cast<int>(c.width() / cell), py = static_cast<int>(c.height() / cell);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n = tiledNoise(x / cell, y / cell, px, py, seed, 4);
            const Rgb col = mix(low, high, n);
            c.set(x, y, {col.r, col.g, col.b, 1});
        }
}

struct Canopy {
    Rgb shadow, leaf, highlight;
    float minR, maxR;
    int count;
};

// Crowns of trees seen from above, each a cluster of round leaf masses with a shadow.
void treeCrowns(Canvas& c, const Canopy& look, Rng& rng, float left, float right) {
    for (int i = 0; i < look.count; ++i) {
        const float x = rng.range(left, right), y = rng.range(0, c.height());
        const float r = rng.range(look.minR, look.maxR);
        float lobes[5][3];
        for (auto& lobe : lobes) {
            const float a = rng.range(0, 2 * kPi);
            lobe[0] = std::cos(a) * r * 0.5f;
            lobe[1] = std::sin(a) * r * 0.5f;
            lobe[2] = r * rng.range(0.5f, 0.75f);
        }
        wrapped(c, [&](float dy) {
            fill(c, circle(x + r * 0.25f, y + dy + r * 0.3f, r * 1.1f), rgb(0, 0, 0), 0.35f, 8);
            for (const auto& lobe : lobes)
                fill(c, circle(x + lobe[0], y + dy + lobe[1], lobe[2]), look.shadow);
            for (const auto& lobe : lobes)
                fill(c, circle(x + lobe[0] - 1, y + dy + lobe[1] - 1, lobe[2] * 0.85f), look.leaf);
            for (const auto& lobe : lobes)
                fill(c,
                     circle(x + lobe[0] - lobe[2] * 0.3f, y + dy + lobe[1] - lobe[2] * 0.3f,
                            lobe[2] * 0.35f),
                     look.highlight, 0.8f, 3);
        });
    }
}

void path(Canvas& c, Rgb colour, float centre, float half, float wander) {
    for (int y = 0; y < c.height(); ++y) {
        const float t = y * 2 * kPi / c.height();
        const float mid = centre + std::sin(t) * wander + std::sin(2 * t + 1) * wander * 0.4f;
        for (int x = 0; x < c.width(); ++x) {
            const float d = std::abs(x + 0.5f - mid) - half;
            c.blend(x, y, colour, std::clamp(0.5f - d / 6, 0.0f, 1.0f));
        }
    }
}

void skyStage(Canvas& c) {
    // Far above the clouds at dusk.
    ground(c, rgb(40, 60, 120), rgb(90, 120, 190), 100, 11);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n = tiledNoise(x / 80.0f, y / 60.0f, 10, 10, 12, 4);
            c.blend(x, y, mix(rgb(250, 200, 210), rgb(255, 250, 245), n),
                    smoothstep(0.45f, 0.7f, n) * 0.9f);
        }
    Rng rng(13);
    for (int i = 0; i < 60; ++i) {
        const float x = rng.range(0, c.width()), y = rng.range(0, c.height());
        const float r = rng.unit() < 0.5f ? 1 : 1.5f;
        wrapped(c, [&](float dy) { fill(c, circle(x, y + dy, r), rgb(255, 255, 230), 0.8f); });
    }
}

void blossomStage(Canvas& c) {
    ground(c, rgb(70, 55, 50), rgb(110, 95, 70), 50, 21);
    path(c, rgb(200, 185, 160), 280, 40, 60);
    Rng rng(22);
    treeCrowns(c, {rgb(200, 110, 140), rgb(255, 180, 205), rgb(255, 235, 240), 30, 50, 34}, rng, 0,
               140);
    treeCrowns(c, {rgb(200, 110, 140), rgb(255, 180, 205), rgb(255, 235, 240), 30, 50, 40}, rng,
               420, 800);
    for (int i = 0; i < 160; ++i) {
        const float x = rng.range(0, c.width()), y = rng.range(0, c.height()),
                    a = rng.range(0, kPi);
        wrapped(c, [&](float dy) {
            fill(c, ellipse(x, y + dy, 3, 1.8f, a), rgb(255, 200, 215), 0.9f);
        });
    }
}

void sunlitForestStage(Canvas& c) {
    ground(c, rgb(30, 60, 25), rgb(60, 100, 40), 60, 31);
    Rng rng(32);
    treeCrowns(c, {rgb(30, 80, 30), rgb(70, 140, 50), rgb(170, 220, 90), 35, 60, 70}, rng, -20,
               820);
    // Dapples of sun through the leaves.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n = tiledNoise(x / 40.0f, y / 40.0f, 20, 15, 33, 2);
            c.addLight(x, y, rgb(255, 240, 150), smoothstep(0.62f, 0.8f, n) * 0.35f);
        }
}

void riverForestStage(Canvas& c) {
    ground(c, rgb(20, 40, 30), rgb(45, 75, 50), 60, 41);
    path(c, rgb(40, 90, 120), 300, 55, 90);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Pixel& p = c.at(x, y);
            if (p.b > p.g) {
                const float n = tiledNoise(x / 10.0f, y / 30.0f, 80, 20, 42, 2);
                c.addLight(x, y, rgb(180, 230, 255), smoothstep(0.6f, 0.8f, n) * 0.5f);
            }
        }
    Rng rng(43);
    treeCrowns(c, {rgb(10, 40, 30), rgb(30, 80, 55), rgb(90, 150, 100), 30, 55, 45}, rng, -20, 200);
    treeCrowns(c, {rgb(10, 40, 30), rgb(30, 80, 55), rgb(90, 150, 100), 30, 55, 45}, rng, 430, 820);
}

void shrineStage(Canvas& c) {
    ground(c, rgb(20, 25, 35), rgb(45, 45, 60), 50, 51);
    // Stone-paved approach with lanterns and gates.
    const float mid = 275, half = 70;
    fill(c, rect(mid - half, 0, mid + half, c.height()), rgb(120, 115, 110));
    for (int row = 0; row < 20; ++row) {
        const float y = row * 30.0f;
        const float offset = row % 2 ? 0 : 23;
        for (float x = mid - half - offset; x < mid + half; x += 46)
            fill(c,
                 intersect(rect(x + 2, y + 2, x + 44, y + 28, 3),
                           rect(mid - half + 2, 0, mid + half - 2, c.height())),
                 rgb(150, 145, 135));
    }
    for (int i = 0; i < 4; ++i) {
        const float y = i * 150.0f + 40;
        for (int side = -1; side <= 1; side += 2) {
            const float x = mid + side * (half + 30);
            glow(c, x, y, 40, rgb(255, 170, 70), 0.5f);
            fill(c, rect(x - 10, y - 10, x + 10, y + 10, 2), rgb(60, 55, 55));
            fill(c, rect(x - 6, y - 6, x + 6, y + 6, 1), rgb(255, 210, 120));
        }
    }
    for (int i = 0; i < 2; ++i) {
        const float y = i * 300.0f + 190;
        fill(c, rect(mid - half - 40, y - 6, mid + half + 40, y + 6, 3), kShrineRed);
        fill(c, rect(mid - half - 50, y - 14, mid + half + 50, y - 6, 3), rgb(30, 25, 25));
        fill(c, circle(mid - half - 10, y, 9), rgb(150, 20, 25));
        fill(c, circle(mid + half + 10, y, 9), rgb(150, 20, 25));
    }
    Rng rng(52);
    treeCrowns(c, {rgb(10, 25, 20), rgb(25, 50, 40), rgb(60, 90, 70), 30, 50, 36}, rng, -20, 150);
    treeCrowns(c, {rgb(10, 25, 20), rgb(25, 50, 40), rgb(60, 90, 70), 30, 50, 40}, rng, 420, 820);
}

}  // namespace

void paintStageBackground(Canvas& c, int, int stage) {
    static void (*const stages[])(Canvas&) = {skyStage, blossomStage, sunlitForestStage,
                                              riverForestStage, shrineStage};
    stages[stage](c);
}

// The cloud layer is laid over the whole playfield at a low alpha without transparency, so
// between the clouds it is a pale haze rather than a key colour.
void paintCloudLayer(Canvas& c, int) {
    c.clear(rgb(176, 190, 214));
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n = tiledNoise(x / 100.0f, y / 75.0f, 8, 8, 61, 5);
            c.blend(x, y, rgb(255, 255, 255), smoothstep(0.55f, 0.78f, n) * 0.9f);
        }
}

void paintRunnerSky(Canvas& c, int) {
    const float w = c.width(), h = c.height();
    verticalGradient(c, {rgb(70, 140, 230), rgb(140, 195, 245), rgb(220, 235, 250)});
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n = tiledNoise(x / 100.0f, y / 40.0f, 8, 100, 71, 4);
            c.blend(x, y, rgb(255, 255, 255), smoothstep(0.55f, 0.72f, n) * 0.85f * (1 - y / h));
        }
    // Ridges made of whole waves across the width, so the left edge meets the right one.
    auto ridge = [&](float base, float height, int seed, Rgb colour) {
        for (int x = 0; x < c.width(); ++x) {
            const float t = x * 2 * kPi / w;
            const float top = base - height * (0.5f + 0.3f * std::sin(2 * t + seed) +
                                               0.2f * std::sin(5 * t + seed * 2));
            for (int y = std::max(0, static_cast<int>(top)); y < c.height(); ++y)
                c.blend(x, y, colour, std::clamp(y + 1 - top, 0.0f, 1.0f));
        }
    };
    ridge(250, 110, 1, rgb(150, 170, 210));
    ridge(285, 70, 4, rgb(90, 150, 110));
    ridge(300, 30, 7, rgb(70, 130, 80));
}

}  // namespace orv::gen
