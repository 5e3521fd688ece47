#include "Bullets.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Shapes.h"

namespace orv::gen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

enum class Form { Round, Oval, Star, Orb, Flash };

struct BulletLook {
    Form form;
    int size;
    Rgb colour;
};

// Images 0..9 as the game indexes them: round shots in three colours (1..3) and rice-shaped
// ones in three colours (5..7) give the bosses their colour picks.
const BulletLook kBullets[kBulletKinds] = {
    {Form::Star, 16, rgb(255, 70, 60)},   {Form::Round, 16, rgb(60, 120, 255)},
    {Form::Round, 16, rgb(60, 230, 100)}, {Form::Round, 16, rgb(255, 60, 170)},
    {Form::Orb, 24, rgb(170, 90, 255)},   {Form::Oval, 20, rgb(60, 230, 255)},
    {Form::Oval, 20, rgb(255, 110, 190)}, {Form::Oval, 20, rgb(255, 220, 60)},
    {Form::Star, 22, rgb(190, 110, 255)}, {Form::Flash, 24, rgb(220, 240, 255)},
};

const Rgb kWhite = rgb(255, 255, 255);

std::vector<Point> starPoints(float cx, float cy, int tips, float outer, float inner, float turn) {
    std::vector<Point> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float r = i % 2 ? inner : outer;
        const float a = turn + i * kPi / tips;
        points.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return points;
}

}  // namespace

int bulletSize(int kind) {
    return kBullets[kind].size;
}

void paintBullet(Canvas& c, int, int kind) {
    const BulletLook& b = kBullets[kind];
    const float m = b.size / 2.0f;
    switch (b.form) {
        case Form::Round:
            glow(c, m, m, m, b.colour, 1.0f);
            light(c, circle(m, m, m * 0.55f), b.colour, 1, 1.5f);
            light(c, circle(m, m, m * 0.32f), kWhite, 1, 1.5f);
            break;
        case Form::Oval:
            light(c, ellipse(m, m, m * 0.95f, m * 0.5f), scaled(b.colour, 0.5f), 1, 3);
            light(c, ellipse(m, m, m * 0.8f, m * 0.38f), b.colour, 1, 1.5f);
            light(c, ellipse(m, m, m * 0.5f, m * 0.2f), kWhite, 1, 1.5f);
            break;
        case Form::Star:
            glow(c, m, m, m, b.colour, 0.7f);
            light(c, polygon(starPoints(m, m, 4, m * 0.95f, m * 0.35f, 0)), b.colour, 1, 1.2f);
            light(c, circle(m, m, m * 0.25f), kWhite, 1, 1.5f);
            break;
        case Form::Orb:
            fill(c, circle(m, m, m - 1), b.colour);
            fill(c, circle(m, m, m * 0.72f), mix(b.colour, kWhite, 0.5f));
            fill(c, circle(m, m, m * 0.5f), kWhite);
            break;
        case Form::Flash:
            glow(c, m, m, m, b.colour, 0.9f);
            light(c, ring(m, m, m * 0.6f, 2), kWhite, 1, 1.2f);
            for (int i = 0; i < 4; ++i) {
                const float a = i * kPi / 2;
                light(c, capsule({m, m}, {m + std::cos(a) * m, m + std::sin(a) * m}, 1.2f, 0.2f),
                      kWhite, 1);
            }
            break;
    }
}

void paintSnakeSegment(Canvas& c, int frame, int group) {
    static const Rgb colours[] = {rgb(80, 255, 120), rgb(200, 110, 255), rgb(255, 160, 50),
                                  rgb(70, 220, 255), rgb(255, 80, 90)};
    const Rgb colour = colours[group];
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    if (frame == 0) {
        // The head points along the picture's width, the way the snake flies.
        light(c, polygon({{9.5f, cy}, {3, cy - 6.5f}, {0.5f, cy}, {3, cy + 6.5f}}), colour, 1,
              1.2f);
        light(c, circle(5, cy - 3, 1.1f), kWhite, 1);
        light(c, circle(5, cy + 3, 1.1f), kWhite, 1);
        return;
    }
    const float taper = 1 - 0.65f * (frame - 1) / 58.0f;
    light(c, ellipse(cx, cy, 4.2f * taper + 0.5f, 7 * taper), scaled(colour, 0.8f), 1, 1.5f);
    light(c, ellipse(cx, cy, 2 * taper, 3.5f * taper), kWhite, 0.8f, 1.5f);
}

void paintBulletPicture(Canvas& c, int) {
    // A heart outline in pure red on black, two pixels wide.
    auto inside = [](float x, float y, float scale) {
        const float u = (x - 24.5f) / scale, v = -(y - 26) / scale;
        const float k = u * u + v * v - 1;
        return k * k * k - u * u * v * v * v <= 0;
    };
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (inside(x, y, 19) && !inside(x, y, 16.5f)) c.set(x, y, {1, 0, 0, 1});
}

void paintStreak(Canvas& c, int) {
    light(c, capsule({4, 28}, {28, 4}, 1, 4), rgb(120, 200, 255), 1, 3);
    light(c, capsule({8, 24}, {27, 5}, 0.5f, 2), kWhite, 1, 1.5f);
}

}  // namespace orv::gen
