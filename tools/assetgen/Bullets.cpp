#include "Bullets.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Draw.h"
#include "Light.h"

namespace orv::gen {

namespace {

constexpr double kPi = std::numbers::pi;

enum class Form { Round, Oval, Star, Orb, Flash };

struct BulletLook {
    Form form;
    int size;
    Rgb colour;
};

// Images 0..9 as the game indexes them: round shots in three colours (1..3) and rice-shaped
// ones in three colours (5..7) give the bosses their colour picks; 9 is the flash a boss bullet
// grows out of before it takes its own picture.
const BulletLook kBullets[kBulletKinds] = {
    {Form::Star, 16, rgb(255, 70, 60)},   {Form::Round, 16, rgb(60, 120, 255)},
    {Form::Round, 16, rgb(60, 230, 100)}, {Form::Round, 16, rgb(255, 60, 170)},
    {Form::Orb, 24, rgb(170, 90, 255)},   {Form::Oval, 20, rgb(60, 230, 255)},
    {Form::Oval, 20, rgb(255, 110, 190)}, {Form::Oval, 20, rgb(255, 220, 60)},
    {Form::Star, 22, rgb(190, 110, 255)}, {Form::Flash, 24, rgb(200, 225, 255)},
};

// A star of `tips` points as a closed path, its points on radius `outer`, its valleys on
// `inner`, the sides slightly curved inwards so the points look sharp.
void starPath(cairo_t* cr, double cx, double cy, int tips, double outer, double inner,
              double turn) {
    const double step = kPi / tips;
    cairo_move_to(cr, cx + std::cos(turn) * outer, cy + std::sin(turn) * outer);
    for (int i = 0; i < tips; ++i) {
        const double tip = turn + 2 * i * step;
        const double valley = tip + step, next = tip + 2 * step;
        const double pull = inner * 0.55;
        cairo_curve_to(cr, cx + std::cos(tip + step * 0.5) * pull,
                       cy + std::sin(tip + step * 0.5) * pull, cx + std::cos(valley) * inner,
                       cy + std::sin(valley) * inner, cx + std::cos(next - step * 0.5) * pull,
                       cy + std::sin(next - step * 0.5) * pull);
        cairo_line_to(cr, cx + std::cos(next) * outer, cy + std::sin(next) * outer);
    }
    cairo_close_path(cr);
}

void addFill(Canvas& c, Rgb colour, double alpha) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintStar(Canvas& c, double m, Rgb colour) {
    lightSpot(c, m, m, m, m, 0, colour, 0.15, 0.55);
    starPath(c.cr(), m, m, 4, m * 0.98, m * 0.3, -kPi / 2);
    addFill(c, colour, 0.9);
    starPath(c.cr(), m, m, 4, m * 0.6, m * 0.16, -kPi / 2);
    addFill(c, mix(colour, {1, 1, 1}, 0.7f), 1);
    lightSpot(c, m, m, m * 0.35, m * 0.35, 0, colour, 0.5);
}

void paintFlash(Canvas& c, double m, Rgb colour) {
    lightSpot(c, m, m, m, m, 0, colour, 0.2, 0.6);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_arc(cr, m, m, m * 0.62, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, colour, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
    starPath(cr, m, m, 4, m * 0.95, m * 0.12, 0);
    addFill(c, colour, 0.8);
    starPath(cr, m, m, 4, m * 0.55, m * 0.1, kPi / 4);
    addFill(c, colour, 0.5);
    lightSpot(c, m, m, m * 0.3, m * 0.3, 0, {1, 1, 1}, 0.5);
}

// Some volleys are drawn with plain alpha rather than added as light, and there the faintest
// edge of a glow shows as a dark speckled ring: it is cut back to the black key.
void dropFaintLight(Canvas& c) {
    constexpr float kFloor = 0.14f;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Pixel p = c.at(x, y);
            if (std::max({p.r, p.g, p.b}) < kFloor) c.set(x, y, {});
        }
}

}  // namespace

int bulletSize(int kind) {
    return kBullets[kind].size;
}

void paintBullet(Canvas& c, int, int kind) {
    const BulletLook& b = kBullets[kind];
    const double m = b.size / 2.0;
    switch (b.form) {
        case Form::Round:
            lightSpot(c, m, m, m, m, 0, b.colour, 0.42);
            break;
        case Form::Oval:
            // Lies along the picture's width, the way it flies.
            lightSpot(c, m, m, m, m * 0.55, 0, b.colour, 0.4);
            lightSpot(c, m + m * 0.15, m, m * 0.45, m * 0.2, 0, {1, 1, 1}, 0.5, 0.8);
            break;
        case Form::Star:
            paintStar(c, m, b.colour);
            break;
        case Form::Orb:
            lightSpot(c, m, m, m, m, 0, b.colour, 0.3, 0.8);
            lightSpot(c, m, m, m * 0.75, m * 0.75, 0, b.colour, 0.55, 0.7);
            break;
        case Form::Flash:
            paintFlash(c, m, b.colour);
            break;
    }
    dropFaintLight(c);
}

void paintSnakeSegment(Canvas& c, int frame, int group) {
    static const Rgb colours[] = {rgb(80, 255, 120), rgb(200, 110, 255), rgb(255, 160, 50),
                                  rgb(70, 220, 255), rgb(255, 80, 90)};
    const Rgb colour = colours[group];
    const double cy = c.height() / 2.0;
    cairo_t* cr = c.cr();
    if (frame == 0) {
        // The head points along the picture's width, the way the snake flies.
        lightSpot(c, 4.5, cy, 5.5, 7.5, 0, colour, 0.1, 1);
        cairo_move_to(cr, 9.8, cy);
        cairo_curve_to(cr, 8, cy - 4, 4, cy - 6.5, 1, cy - 5);
        cairo_curve_to(cr, 0, cy - 2, 0, cy + 2, 1, cy + 5);
        cairo_curve_to(cr, 4, cy + 6.5, 8, cy + 4, 9.8, cy);
        addFill(c, colour, 0.9);
        for (const double side : {-1.0, 1.0})
            lightSpot(c, 5.5, cy + side * 2.6, 1.6, 1.2, 0, {1, 1, 0.8f}, 0.6);
        return;
    }
    // The game lays the segments 5 pixels apart, so two always overlap: each carries half the
    // light, and the body keeps its colour instead of burning white. Thins to the tail.
    const double taper = 1 - 0.6 * (frame - 1) / 58.0;
    const double half = 6.8 * taper + 0.4;
    ellipsePath(cr, 5, cy, 5.2, half, 0);
    addFill(c, colour, 0.38);
    glow(c, 5, cy, half, colour, 0.45);
    lightSpot(c, 5, cy, 3, half * 0.3, 0, {1, 1, 1}, 0.5, 0.3);
}

void paintBulletPicture(Canvas& c, int) {
    // A crescent moon with a brush stroke sweeping under it, in pure red on black: each red
    // pixel becomes one bullet of the lattice.
    Canvas shape(c.width(), c.height());
    cairo_t* cr = shape.cr();
    cairo_arc(cr, 21, 21, 18, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, 28, 17, 16, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    // The stroke: thick where the brush lands, thinning as it lifts away.
    cairo_move_to(cr, 5, 45);
    cairo_curve_to(cr, 16, 43, 30, 44, 47, 41);
    cairo_curve_to(cr, 31, 46.5, 17, 47.5, 6, 48);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (const Point star : {Point{42, 7}, Point{46, 19}, Point{38, 29}}) {
        cairo_arc(cr, star.x, star.y, 1.2, 0, 2 * kPi);
        cairo_fill(cr);
    }
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (shape.at(x, y).a >= 0.5f) c.set(x, y, {1, 0, 0, 1});
}

void paintStreak(Canvas& c, int) {
    lightStroke(c, {{5, 27}, {16, 16}, {27, 5}}, 5, rgb(120, 200, 255));
    lightSpot(c, 26, 6, 4, 4, 0, rgb(160, 220, 255), 0.4);
}

}  // namespace orv::gen
