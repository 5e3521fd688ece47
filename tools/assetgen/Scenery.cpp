#include "Scenery.h"

#include <cmath>

#include "SceneryKit.h"
#include "StageScenes.h"

namespace orv::gen {

void paintStageBackground(Canvas& c, int, int stage) {
    static void (*const stages[])(Canvas&) = {paintShrineGrounds, paintForest, paintVillage,
                                              paintMountainPass, paintNightSky};
    stages[stage](c);
}

// The cloud layer lies over the whole field at about a quarter strength and without
// transparency, so it is a dim night haze with drifts of pale mist rather than a key colour:
// it darkens and cools the field a little, and the mist passes over it twice as fast as the
// ground.
void paintCloudLayer(Canvas& c, int) {
    noiseGround(c, {4, 5, 61, 2, 60}, {rgb(34, 40, 62), rgb(46, 52, 76), rgb(58, 64, 90)});
    cairo_t* cr = c.cr();
    paintMasked(cr, rgb(150, 160, 190), noiseMask(c, {3, 6, 62, 3, 60}, 0.45f, 0.75f), 0.8);
    paintMasked(cr, rgb(215, 222, 240), noiseMask(c, {5, 10, 63, 3, 40}, 0.55f, 0.8f), 0.5);
}

namespace {

// Draws twice more, a picture width to the left and right, so the picture tiles sideways.
template <typename Draw>
void wrappedAcross(const Canvas& c, Draw draw) {
    for (const int copy : {-1, 0, 1}) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), copy * c.width(), 0);
        draw();
        cairo_restore(c.cr());
    }
}

// A ridge line made of whole waves across the width, so its two ends meet.
void ridge(Canvas& c, float base, float height, int seed, const std::vector<Rgb>& shade) {
    cairo_t* cr = c.cr();
    const float w = c.width();
    cairo_move_to(cr, 0, c.height());
    for (int x = 0; x <= c.width(); x += 4) {
        const float t = x * 2 * kPi / w;
        const float top = base - height * (0.5f + 0.3f * std::sin(2 * t + seed) +
                                           0.15f * std::sin(5 * t + seed * 2) +
                                           0.05f * std::sin(13 * t + seed * 3));
        cairo_line_to(cr, x, top);
    }
    cairo_line_to(cr, w, c.height());
    cairo_close_path(cr);
    cairo_pattern_t* fill = linearGradient(0, base - height, 0, c.height(), shade);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

// A fair-weather cloud: a row of puffs, biggest in the middle, flat underneath, lit from above.
void cumulus(cairo_t* cr, float x, float y, float width, Rng& rng) {
    const int puffs = 5 + rng.below(3);
    std::vector<Point> centres;
    std::vector<float> radii;
    for (int i = 0; i < puffs; ++i) {
        const float t = (i + 0.5f) / puffs;
        const float r = width * (0.12f + 0.16f * std::sin(t * kPi)) * rng.range(0.85f, 1.15f);
        centres.push_back({x + (t - 0.5f) * width, y - r * 0.5f});
        radii.push_back(r);
    }
    cairo_save(cr);
    cairo_rectangle(cr, x - width, y - width, width * 2, width + width * 0.08f);
    cairo_clip(cr);
    for (size_t i = 0; i < centres.size(); ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, centres[i].x, centres[i].y, radii[i], 0, 2 * kPi);
    }
    cairo_pattern_t* body =
        linearGradient(0, y - width * 0.4f, 0, y + width * 0.08f,
                       {rgb(255, 255, 255), rgb(238, 242, 250), rgb(190, 205, 228)});
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_clip(cr);
    // Sunlit tops.
    for (size_t i = 0; i < centres.size(); ++i) {
        const float r = radii[i] * 0.75f;
        cairo_pattern_t* light =
            cairo_pattern_create_radial(centres[i].x - r * 0.3f, centres[i].y - r * 0.4f, 0,
                                        centres[i].x - r * 0.3f, centres[i].y - r * 0.4f, r);
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
        cairo_set_source(cr, light);
        cairo_paint(cr);
        cairo_pattern_destroy(light);
    }
    cairo_restore(cr);
}

// The near edge of the meadow the game lays from row 300 down: a rail fence along the course
// and grass that ends in the meadow's own green on the last row, so sky and ground meet without
// a seam. Posts every 40 pixels keep the picture tiling sideways.
void runnerMeadowEdge(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgb meadow = rgb(100, 200, 100);
    cairo_save(cr);
    cairo_move_to(cr, 0, h - 14);
    for (int x = 0; x <= w; x += 20) cairo_line_to(cr, x, h - 14 - 3 * std::sin(x * 2 * kPi / 200));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_pattern_t* grass = linearGradient(0, h - 18, 0, h, {rgb(78, 165, 84), meadow});
    cairo_set_source(cr, grass);
    cairo_fill(cr);
    cairo_pattern_destroy(grass);
    const Rgb wood = rgb(120, 84, 52), woodDark = rgb(70, 46, 30);
    for (const double railY : {h - 34, h - 24}) {
        cairo_rectangle(cr, 0, railY, w, 3);
        setColour(cr, wood);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, railY + 3, w, 1);
        setColour(cr, woodDark);
        cairo_fill(cr);
    }
    for (double x = 14; x < w; x += 40) {
        cairo_rectangle(cr, x, h - 40, 5, 30);
        setColour(cr, wood);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        setColour(cr, woodDark);
        cairo_stroke(cr);
    }
    // Tufts along the fence foot, dark and light blades.
    Rng rng(73);
    for (double x = 2; x < w - 4; x += 7) {
        const double base = h - 8 + rng.range(0.0f, 5.0f), lean = rng.range(-3.0f, 3.0f);
        cairo_move_to(cr, x - 2, base);
        cairo_line_to(cr, x + lean, base - rng.range(6.0f, 12.0f));
        cairo_line_to(cr, x + 2, base);
        cairo_close_path(cr);
        setColour(cr, rng.range(0.0f, 1.0f) < 0.5f ? rgb(64, 150, 72) : rgb(130, 220, 120));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, h - 2, w, 2);
    setColour(cr, meadow);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// The runner's day sky: only rows 50 to 300 show between the black bar and the road, and the
// picture tiles sideways as it scrolls.
void paintRunnerSky(Canvas& c, int) {
    verticalGradient(
        c, {rgb(58, 116, 204), rgb(104, 164, 232), rgb(170, 210, 244), rgb(222, 236, 248)});
    wrappedAcross(c, [&] { glow(c, 620, 90, 160, rgb(255, 240, 200), 0.35); });
    Rng rng(71);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 6; ++i) {
        const float x = i * 800.0f / 6 + rng.range(0, 60), y = rng.range(110, 200),
                    width = rng.range(110, 190);
        const Rng shape(rng.next());
        wrappedAcross(c, [&] {
            Rng copy = shape;
            cumulus(cr, x, y, width, copy);
        });
    }
    ridge(c, 262, 120, 1, {rgb(150, 170, 212), rgb(170, 190, 225)});
    ridge(c, 285, 70, 4, {rgb(92, 140, 150), rgb(110, 156, 150)});
    ridge(c, 302, 34, 7, {rgb(56, 116, 72), rgb(76, 142, 82)});
    runnerMeadowEdge(c);
}

}  // namespace orv::gen
