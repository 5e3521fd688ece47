#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Draw.h"
#include "Hud.h"
#include "Lettering.h"
#include "Light.h"
#include "Noise.h"
#include "Palette.h"

namespace orv::gen {

namespace {

constexpr double kPi = std::numbers::pi;

double easeOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

// One moment of a fiery blast filling a square frame, drawn as light; t runs 0 (flash) to
// 1 (gone).
void blast(Canvas& c, double t, uint64_t seed) {
    const double m = c.width() / 2.0;
    const double reach = m * 0.95;
    const double r = reach * (0.4 + 0.6 * easeOut(t));
    const double fade = std::pow(1 - t, 1.4);
    const Rgb hot = mix(rgb(255, 245, 210), rgb(255, 170, 70), std::min(1.0, t * 2.5));
    const Rgb warm = mix(rgb(255, 140, 40), rgb(150, 30, 40), t);
    // The first frames are a white flash.
    const double flash = reach * (0.85 + 0.15 * t);
    lightSpot(c, m, m, flash, flash, 0, rgb(255, 230, 190), 0.15, std::max(0.0, 1 - t * 4));
    Rng rng(seed);
    // Billows around the core, the same ones in every frame, swelling and cooling.
    for (int i = 0; i < 14; ++i) {
        const double a = rng.range(0, 2 * kPi);
        const double d = rng.range(0.15, 0.7) * r;
        const double size = rng.range(0.35, 0.55) * r;
        lightSpot(c, m + std::cos(a) * d, m + std::sin(a) * d, size, size * rng.range(0.8, 1.0), a,
                  warm, 0.05, 0.9 * fade);
    }
    lightSpot(c, m, m, r * 0.75, r * 0.75, 0, hot, 0.3, fade);
    // Shock ring running out ahead of the fire.
    const double ring = reach * easeOut(std::min(1.0, t * 1.5));
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_arc(cr, m, m, std::max(1.0, ring * 0.97), 0, 2 * kPi);
    setColour(cr, rgb(255, 210, 140), 0.85 * std::max(0.0, 1 - t * 1.4));
    cairo_set_line_width(cr, 2 + 8 * (1 - t));
    cairo_stroke(cr);
    cairo_restore(cr);
    // Sparks flying out and slowing.
    for (int i = 0; i < 28; ++i) {
        const double a = rng.range(0, 2 * kPi);
        const double d = reach * rng.range(0.45, 0.95) * easeOut(std::min(1.0, t * 1.2));
        const float x = m + std::cos(a) * d, y = m + std::sin(a) * d;
        const float tx = m + std::cos(a) * d * 0.82, ty = m + std::sin(a) * d * 0.82;
        lightStroke(c, {{tx, ty}, {x, y}}, 2.5, rgb(255, 210, 120), fade);
    }
}

// A ring of seal marks, the bomb's magic circle, of radius r.
void sealCircle(cairo_t* cr, double m, double r, double turn) {
    cairo_save(cr);
    cairo_translate(cr, m, m);
    cairo_rotate(cr, turn);
    cairo_set_line_width(cr, std::max(4.0, r * 0.035));
    setColour(cr, kShrineRed);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, r * 0.86, 0, 2 * kPi);
    cairo_stroke(cr);
    // Seal marks between the rings.
    for (int i = 0; i < 24; ++i) {
        const double a = i * kPi / 12;
        cairo_arc(cr, std::cos(a) * r * 0.93, std::sin(a) * r * 0.93, r * 0.025, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // A five-pointed star inside.
    for (int i = 0; i <= 5; ++i) {
        const double a = -kPi / 2 + i * 4 * kPi / 5;
        if (i == 0)
            cairo_move_to(cr, std::cos(a) * r * 0.86, std::sin(a) * r * 0.86);
        else
            cairo_line_to(cr, std::cos(a) * r * 0.86, std::sin(a) * r * 0.86);
    }
    setColour(cr, kGold);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void paintBossExplosion(Canvas& c, int frame) {
    blast(c, frame / 39.0, 0xB055);
}

void paintEnemyExplosion(Canvas& c, int frame) {
    blast(c, (34 - frame) / 34.0, 0xE4E);
}

void paintTalismanBurst(Canvas& c, int frame) {
    // The game shows frames 1 to 9: a burst of light, the magic circle opening, and the
    // talismans spinning out to the edge.
    cairo_t* cr = c.cr();
    const double m = c.width() / 2.0;
    const double t = frame / 9.0;
    const double burst = m * (0.3 + 0.6 * easeOut(t));
    cairo_save(cr);
    if (frame < 9) {
        // Rays of light from the centre.
        Rng rng(9);
        for (int i = 0; i < 16; ++i) {
            const double a = i * kPi / 8 + t * 0.6 + rng.range(-0.1, 0.1);
            const double len = burst * rng.range(0.8, 1.1);
            cairo_move_to(cr, m, m);
            cairo_line_to(cr, m + std::cos(a - 0.07) * len, m + std::sin(a - 0.07) * len);
            cairo_line_to(cr, m + std::cos(a + 0.07) * len, m + std::sin(a + 0.07) * len);
            cairo_close_path(cr);
        }
        cairo_pattern_t* rays =
            radialGradient(m, m, 0, m, m, burst * 1.1,
                           {rgb(255, 255, 240), rgb(255, 225, 150), rgb(240, 140, 75)});
        cairo_set_source(cr, rays);
        cairo_fill(cr);
        cairo_pattern_destroy(rays);
        cairo_arc(cr, m, m, burst * 0.4 * (1 - t * 0.5), 0, 2 * kPi);
        setColour(cr, rgb(255, 252, 240));
        cairo_fill(cr);
    }
    sealCircle(cr, m, m * (0.35 + 0.6 * easeOut(t)), t * 1.5);
    cairo_restore(cr);
    const int count = 12;
    const double orbit = m * (0.2 + 0.68 * easeOut(t));
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * kPi / count + t * 2.5;
        const double cx = m + std::cos(a) * orbit, cy = m + std::sin(a) * orbit;
        drawTalisman(c, cx - 15, cy - 28, 30, 56, a + kPi / 2);
    }
}

void paintSealCard(Canvas& c, int, int card) {
    // A paper seal, a little askew, with one character of 悪霊退散 brushed on it.
    static const char* words[] = {"悪", "霊", "退", "散"};
    static const double tilt[] = {-0.08, 0.06, -0.05, 0.09};
    cairo_t* cr = c.cr();
    const double m = c.width() / 2.0, half = m * 0.8;
    cairo_save(cr);
    cairo_translate(cr, m, m);
    cairo_rotate(cr, tilt[card]);
    cairo_rectangle(cr, -half, -half, 2 * half, 2 * half);
    cairo_pattern_t* paper =
        linearGradient(-half, -half, half, half, {rgb(255, 252, 240), kPaper, rgb(230, 215, 185)});
    cairo_set_source(cr, paper);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paper);
    cairo_set_line_width(cr, 4);
    setColour(cr, kInk);
    cairo_stroke(cr);
    cairo_rectangle(cr, -half * 0.87, -half * 0.87, 2 * half * 0.87, 2 * half * 0.87);
    cairo_set_line_width(cr, 7);
    setColour(cr, kShrineRed);
    cairo_stroke(cr);
    cairo_rectangle(cr, -half * 0.78, -half * 0.78, 2 * half * 0.78, 2 * half * 0.78);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The shrine's seal stamped in the corner.
    roundedRectPath(cr, half * 0.38, half * 0.38, half * 0.36, half * 0.36, 4);
    setColour(cr, kShrineRed, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    // In English a word a card, all four at the size at which the longest fits the card's
    // face, centred on it.
    TextStyle brush{180, kInk, Align::Centre, 0, {}, true};
    for (const char* word : words) brush = fittedStyle(word, brush, half * 1.45);
    const double top =
        letteringInEnglish() ? m - measureLabel(words[card], brush).height / 2 : m - 108;
    label(c, words[card], m, top, brush);
    label(c, "月", m + half * 0.54 + 2, m + half * 0.4 + 4,
          {.size = 26, .colour = kPaper, .align = Align::Centre, .asWritten = true});
}

void paintRope(Canvas& c, int) {
    // A piece of twisted straw rope; the game lays the pieces end to end along its length.
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0.5, w, h - 1);
    cairo_pattern_t* body =
        linearGradient(0, 0, 0, h, {rgb(200, 165, 100), rgb(150, 110, 60), rgb(95, 65, 35)});
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    for (double x = -3; x < w; x += 5) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 4, 0);
    }
    cairo_set_line_width(cr, 1.3);
    setColour(cr, rgb(80, 50, 25));
    cairo_stroke(cr);
}

void paintStone(Canvas& c, int) {
    // A rough, faceted boulder lit from the upper left, with moss on its crown.
    cairo_t* cr = c.cr();
    const double m = c.width() / 2.0;
    Rng rng(5);
    std::vector<Point> outline;
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * kPi / 9 + 0.2;
        const double r = m * rng.range(0.82, 0.95);
        outline.push_back({float(m + std::cos(a) * r), float(m + std::sin(a) * r)});
    }
    cairo_save(cr);
    polygonPath(cr, outline);
    cairo_pattern_t* body = radialGradient(
        m - 6, m - 7, 2, m, m, m, {rgb(175, 170, 160), rgb(120, 117, 110), rgb(62, 60, 60)});
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_clip_preserve(cr);
    // A lit face on the upper left, a shadowed one below right, moss on top.
    polygonPath(cr, {{2, 14}, {12, 3}, {24, 6}, {17, 17}});
    setColour(cr, rgb(215, 210, 198), 0.55);
    cairo_fill(cr);
    polygonPath(cr, {{36, 20}, {24, 24}, {17, 36}, {36, 36}});
    setColour(cr, rgb(30, 28, 32), 0.45);
    cairo_fill(cr);
    ellipsePath(cr, m + 2, 3, 13, 6, 0.15);
    setColour(cr, rgb(95, 140, 70), 0.9);
    cairo_fill(cr);
    cairo_move_to(cr, 17, 17);
    cairo_line_to(cr, 24, 24);
    cairo_line_to(cr, 26, 31);
    cairo_move_to(cr, 24, 6);
    cairo_line_to(cr, 17, 17);
    cairo_line_to(cr, 6, 23);
    cairo_set_line_width(cr, 1);
    setColour(cr, rgb(45, 40, 42), 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
    polygonPath(cr, outline);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kInk);
    cairo_stroke(cr);
}

}  // namespace orv::gen
