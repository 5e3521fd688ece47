#include <algorithm>
#include <cmath>

#include "SceneryKit.h"
#include "StageScenes.h"

namespace orv::gen {

namespace {

constexpr NoiseLook kCloudBanks = {4, 3, 501, 4, 48};
constexpr Rgb kCloudShade = rgb(28, 32, 62), kCloudBody = rgb(60, 68, 106),
              kCloudLit = rgb(124, 132, 172);

// The sea of clouds, worked out per pixel: thick where the noise is high, and lit by comparing
// the thickness with that a step toward the moon, so the billows catch the light on their near
// side and fall into shade on the far one.
void cloudSea(Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n = noiseAt(c, kCloudBanks, x, y);
            const float cover = smoothstep(0.46f, 0.6f, n);
            if (cover <= 0) continue;
            const float toLight = noiseAt(c, kCloudBanks, x - 9, y - 12);
            const float light = std::clamp(0.5f + (n - toLight) * 5, 0.0f, 1.0f);
            const float thick = smoothstep(0.46f, 0.75f, n);
            const Rgb col = mix(gradientAt({kCloudShade, kCloudBody, kCloudLit}, light), kCloudBody,
                                0.4f * (1 - thick));
            const Pixel under = c.at(x, y);
            c.set(x, y,
                  {under.r + (col.r - under.r) * cover, under.g + (col.g - under.g) * cover,
                   under.b + (col.b - under.b) * cover, 1});
        }
}

// The road of moonlight the heroine flies along: a faint pale band down the middle, with a
// shimmer of light on the cloud tops within it.
void moonRoad(Canvas& c, Rng& rng) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_pattern_t* band = cairo_pattern_create_linear(130, 0, 420, 0);
    cairo_pattern_add_color_stop_rgba(band, 0, 1, 0.95, 0.8, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 0.95, 0.8, 0.09);
    cairo_pattern_add_color_stop_rgba(band, 1, 1, 0.95, 0.8, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, band);
    cairo_paint(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
    for (int i = 0; i < 40; ++i) {
        const float x = 275 + rng.range(-1, 1) * rng.range(0, 110), y = rng.range(0, c.height());
        lampLight(c, x, y, rng.range(10, 22), rgb(255, 236, 200), 0.12f);
    }
}

}  // namespace

void paintNightSky(Canvas& c) {
    Rng rng(505);
    noiseGround(c, {8, 6, 502, 3}, {rgb(10, 13, 32), rgb(14, 18, 40), rgb(18, 23, 48)});
    // Stars far below in the gaps of the clouds, as in still water.
    scatterSpecks(c, {260, 0, 600, 0.5f, 1.2f, rgb(220, 226, 255), 0.55f}, rng);
    cloudSea(c);
    moonRoad(c, rng);
    // Wisps of the mist from the moon, drifting over the clouds.
    paintMasked(c.cr(), rgb(170, 180, 220), noiseMask(c, {4, 8, 503, 4}, 0.58f, 0.78f), 0.22);
}

}  // namespace orv::gen
