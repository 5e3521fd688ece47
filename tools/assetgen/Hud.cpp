#include "Hud.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "Lettering.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

namespace orv::gen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Point turned(Point p, Point centre, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

Shape turnedRect(float x, float y, float w, float h, float angle) {
    const Point centre{x + w / 2, y + h / 2};
    return polygon({turned({x, y}, centre, angle), turned({x + w, y}, centre, angle),
                    turned({x + w, y + h}, centre, angle), turned({x, y + h}, centre, angle)});
}

// Segments of a seven-segment digit: a top, b upper right, c lower right, d bottom,
// e lower left, f upper left, g middle.
constexpr const char* kSegments[10] = {"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                       "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};

}  // namespace

void drawHeart(Canvas& c, float cx, float cy, float size, Rgb colour, Rgb outline) {
    const float r = size * 0.28f;
    const Shape heart = unite(
        unite(circle(cx - r * 0.95f, cy - r * 0.4f, r), circle(cx + r * 0.95f, cy - r * 0.4f, r)),
        polygon({{cx - r * 1.9f, cy - r * 0.1f},
                 {cx + r * 1.9f, cy - r * 0.1f},
                 {cx, cy + size * 0.5f}}));
    fillOutlined(c, heart, colour, outline, std::max(1.0f, size / 16));
    fill(c, ellipse(cx - r * 1.0f, cy - r * 0.6f, r * 0.45f, r * 0.3f, -0.6f),
         mix(colour, rgb(255, 255, 255), 0.7f));
}

void drawTalisman(Canvas& c, float x, float y, float w, float h, float angle) {
    const float ow = std::max(1.0f, w / 14);
    fillOutlined(c, turnedRect(x, y, w, h, angle), kPaper, kInk, ow);
    const Point centre{x + w / 2, y + h / 2};
    // Red border, a seal circle and brush strokes.
    fill(c,
         edge(turnedRect(x + w * 0.15f, y + h * 0.08f, w * 0.7f, h * 0.84f, angle),
              std::max(0.8f, w * 0.07f)),
         kShrineRed);
    const Point seal = turned({x + w / 2, y + h * 0.28f}, centre, angle);
    fill(c, circle(seal.x, seal.y, w * 0.2f), kShrineRed);
    for (int i = 0; i < 3; ++i) {
        const Point a = turned({x + w * 0.5f, y + h * (0.45f + i * 0.13f)}, centre, angle);
        const Point b =
            turned({x + w * (0.5f + (i % 2 ? 0.15f : -0.12f)), y + h * (0.52f + i * 0.13f)}, centre,
                   angle);
        fill(c, capsule(a, b, std::max(0.6f, w * 0.06f)), kInk);
    }
}

void paintWindowIcon(Canvas& c, int) {
    verticalGradient(c, {rgb(150, 20, 30), rgb(70, 5, 15)});
    fill(c, circle(16, 16, 13), rgb(255, 230, 200), 0.25f);
    drawTalisman(c, 9, 3, 14, 26, 0.18f);
}

void paintHeartPickup(Canvas& c, int) {
    glow(c, 15, 14, 15, rgb(255, 120, 150), 0.6f);
    drawHeart(c, 15, 13, 26, rgb(235, 40, 70), kInk);
}

void paintTalismanPickup(Canvas& c, int) {
    drawTalisman(c, 3, 2, 16, 32, 0.12f);
}

void paintPowerUp(Canvas& c, int frame) {
    // A red gem turning on its axis.
    const float turn = std::abs(std::cos(frame * kPi / 4));
    const float half = 1.5f + 6.5f * turn;
    const float cx = 10, cy = 9.5f;
    const Shape gem = polygon({{cx, cy - 8.5f}, {cx + half, cy}, {cx, cy + 8.5f}, {cx - half, cy}});
    fillOutlined(c, gem, mix(rgb(200, 30, 40), rgb(255, 90, 90), turn), kInk);
    fill(c, polygon({{cx, cy - 7}, {cx + half * 0.5f, cy - 1}, {cx, cy}}), rgb(255, 210, 210),
         0.9f);
}

void paintMessageWindow(Canvas& c, int) {
    const float w = c.width(), h = c.height();
    fill(c, rect(0, 0, w, h, 14), [&](float, float y) {
        return gradientAt({rgb(30, 30, 70), rgb(12, 12, 35)}, y / h);
    });
    fill(c, edge(rect(4, 4, w - 4, h - 4, 11), 2.5f), rgb(210, 190, 140));
    fill(c, edge(rect(9, 9, w - 9, h - 9, 8), 1), rgb(150, 130, 100));
}

void paintScorePanel(Canvas& c, int) {
    const float w = c.width(), h = c.height();
    verticalGradient(c, {rgb(60, 16, 24), rgb(36, 10, 20), rgb(20, 8, 18)});
    // Fine grain like lacquered wood.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.blend(x, y, rgb(0, 0, 0), tiledNoise(x / 40.0f, y / 3.0f, 8, 200, 7, 2) * 0.25f);
    fill(c, rect(0, 0, 5, h), rgb(170, 130, 60));
    fill(c, rect(5, 0, 7, h), rgb(60, 30, 20));
    const TextStyle heading{18, rgb(240, 220, 170), Align::Left, 1, rgb(20, 5, 10)};
    const struct {
        const char* name;
        float y;
    } rows[] = {{"得点", 16}, {"残機", 88}, {"御札", 158}};
    for (const auto& row : rows) {
        label(c, row.name, 22, row.y, heading);
        fill(c, rect(18, row.y + 25, w - 14, row.y + 26), rgb(170, 130, 60), 0.8f);
    }
    // Frame behind the score digits.
    fill(c, rect(17, 40, 146, 74, 4), rgb(10, 5, 10), 0.6f);
    fill(c, edge(rect(17, 40, 146, 74, 4), 1), rgb(170, 130, 60));
    // A branch of blossoms near the foot of the panel.
    Rng rng(42);
    fill(c, capsule({w, 430}, {60, 520}, 5, 2), rgb(60, 35, 30));
    fill(c, capsule({150, 478}, {110, 430}, 3, 1.5f), rgb(60, 35, 30));
    for (int i = 0; i < 26; ++i) {
        const float t = rng.unit();
        const float x = w + (60 - w) * t + rng.range(-18, 18);
        const float y = 430 + 90 * t + rng.range(-18, 14);
        fill(c, circle(x, y, rng.range(3, 6)),
             mix(kBlossom, rgb(255, 255, 255), rng.unit() * 0.5f));
    }
    label(c, "Orvenna", w / 2, 548, {30, rgb(230, 200, 140), Align::Centre, 2, rgb(30, 5, 10)});
}

void paintHeartIcon(Canvas& c, int) {
    drawHeart(c, 10, 8.5f, 17, rgb(235, 40, 70), kInk);
}

void paintTalismanIcon(Canvas& c, int) {
    drawTalisman(c, 2, 1, 12, 20);
}

void paintSlowCircle(Canvas& c, int) {
    const float m = c.width() / 2.0f;
    fill(c, ring(m, m, 21, 2.5f), rgb(255, 255, 255));
    fill(c, ring(m, m, 16, 1.2f), rgb(150, 220, 255));
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        fill(c,
             capsule({m + std::cos(a) * 17, m + std::sin(a) * 17},
                     {m + std::cos(a) * 21, m + std::sin(a) * 21}, 1),
             rgb(255, 255, 255));
    }
    fill(c, circle(m, m, 4.5f), rgb(255, 255, 255));
    fill(c, circle(m, m, 3), rgb(230, 30, 50));
}

void paintDigit(Canvas& c, int digit) {
    const float x0 = 5, x1 = 15, y0 = 3, y1 = 12, y2 = 21, r = 1.7f;
    const struct {
        char name;
        Point a, b;
    } segments[] = {{'a', {x0, y0}, {x1, y0}}, {'b', {x1, y0}, {x1, y1}}, {'c', {x1, y1}, {x1, y2}},
                    {'d', {x0, y2}, {x1, y2}}, {'e', {x0, y1}, {x0, y2}}, {'f', {x0, y0}, {x0, y1}},
                    {'g', {x0, y1}, {x1, y1}}};
    std::vector<Shape> parts;
    for (const auto& s : segments)
        if (std::string_view(kSegments[digit]).find(s.name) != std::string_view::npos)
            parts.push_back(capsule(s.a, s.b, r));
    fillOutlined(c, uniteAll(parts), rgb(250, 225, 150), rgb(60, 20, 10), 1.2f);
}

void paintGaugeStep(Canvas& c, int) {
    verticalGradient(c, {rgb(255, 200, 220), rgb(240, 60, 100), rgb(160, 20, 60)});
}

void paintMainShot(Canvas& c, int) {
    // Two talismans side by side.
    drawTalisman(c, 1, 1, 10, 29, -0.05f);
    drawTalisman(c, 13, 2, 10, 29, 0.05f);
}

void paintSideShot(Canvas& c, int) {
    // A needle of light lying along the picture's width.
    fillOutlined(c, polygon({{1, 5}, {6, 2}, {25, 4}, {27, 5}, {25, 6}, {6, 8}}),
                 rgb(255, 120, 150), kInk);
    fill(c, polygon({{5, 5}, {8, 3.5f}, {24, 5}, {8, 6.5f}}), rgb(255, 235, 240));
}

void paintPageCursor(Canvas& c, int frame) {
    // A blossom bobbing up and down.
    static const float bob[] = {0, 1.5f, 3, 1.5f};
    const float cx = 9.5f, cy = 9 + bob[frame];
    for (int i = 0; i < 5; ++i) {
        const float a = i * 2 * kPi / 5 - kPi / 2;
        fillOutlined(c, ellipse(cx + std::cos(a) * 4.2f, cy + std::sin(a) * 4.2f, 3.6f, 2.6f, a),
                     kBlossom, rgb(150, 40, 80));
    }
    fill(c, circle(cx, cy, 2.2f), rgb(255, 230, 120));
}

void paintWaitCursor(Canvas& c, int frame) {
    // A small four-pointed star turning in place.
    const float cx = 9.5f, cy = 11.5f, a = frame * kPi / 8;
    std::vector<Point> star;
    for (int i = 0; i < 8; ++i) {
        const float r = i % 2 ? 3.0f : 8.5f;
        star.push_back({cx + std::cos(a + i * kPi / 4) * r, cy + std::sin(a + i * kPi / 4) * r});
    }
    fillOutlined(c, polygon(star), rgb(140, 210, 255), rgb(20, 40, 90));
    fill(c, circle(cx, cy, 2), rgb(255, 255, 255));
}

}  // namespace orv::gen
