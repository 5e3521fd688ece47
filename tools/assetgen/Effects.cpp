#include "Effects.h"

#include <cmath>
#include <numbers>

#include "Figure.h"
#include "Hud.h"
#include "Lettering.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

namespace orv::gen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float easeOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

// One moment of a fiery blast filling a square frame; t runs 0 (flash) to 1 (gone).
void blast(Canvas& c, float t, uint64_t seed) {
    const float m = c.width() / 2.0f;
    const float reach = m * 0.92f;
    const float r = reach * (0.12f + 0.75f * easeOut(t));
    const float fade = std::pow(1 - t, 1.3f);
    const Rgb hot = mix(rgb(255, 250, 220), rgb(255, 170, 60), std::min(1.0f, t * 2));
    const Rgb warm = mix(rgb(255, 150, 40), rgb(180, 40, 20), t);
    glow(c, m, m, r * 1.3f, warm, 1.8f * fade);
    Rng rng(seed);
    // Billows around the core, the same ones in every frame, swelling and darkening.
    for (int i = 0; i < 9; ++i) {
        const float a = rng.range(0, 2 * kPi);
        const float d = rng.range(0.2f, 0.6f) * r;
        const float size = rng.range(0.35f, 0.55f) * r;
        glow(c, m + std::cos(a) * d, m + std::sin(a) * d, size, warm, 1.6f * fade);
    }
    glow(c, m, m, r * 0.7f, hot, 2.5f * fade * (1 - t * 0.5f));
    // Shock ring.
    light(c, ring(m, m, reach * easeOut(std::min(1.0f, t * 1.6f)), 2 + 6 * (1 - t)),
          rgb(255, 230, 170), 0.6f * fade, 3);
    // Sparks flying out.
    for (int i = 0; i < 24; ++i) {
        const float a = rng.range(0, 2 * kPi);
        const float speed = rng.range(0.5f, 1.0f);
        const float d = reach * speed * easeOut(t);
        const Point p{m + std::cos(a) * d, m + std::sin(a) * d};
        const Point tail{m + std::cos(a) * d * 0.85f, m + std::sin(a) * d * 0.85f};
        light(c, capsule(tail, p, 0.6f, 1.8f), rgb(255, 220, 120), fade, 1.5f);
    }
}

}  // namespace

void paintBossExplosion(Canvas& c, int frame) {
    blast(c, frame / 39.0f, 0xB055);
}

void paintEnemyExplosion(Canvas& c, int frame) {
    blast(c, (34 - frame) / 34.0f, 0xE4E);
}

void paintTalismanBurst(Canvas& c, int frame) {
    const float m = c.width() / 2.0f;
    const float t = frame / 9.0f;
    // A star of light at the heart of the blast, then the ring of talismans spinning outward.
    const float burst = m * (0.25f + 0.6f * easeOut(t));
    std::vector<Point> star;
    for (int i = 0; i < 24; ++i) {
        const float r = i % 2 ? burst * 0.45f : burst;
        const float a = i * kPi / 12 + t;
        star.push_back({m + std::cos(a) * r, m + std::sin(a) * r});
    }
    if (frame < 9) {
        fill(c, polygon(star), rgb(255, 220, 150));
        fill(c, circle(m, m, burst * 0.45f), rgb(255, 250, 235));
    }
    fill(c, ring(m, m, m * (0.3f + 0.62f * easeOut(t)), 10 * (1.2f - t)), rgb(255, 120, 140));
    const int count = 12;
    const float orbit = m * (0.2f + 0.7f * easeOut(t));
    for (int i = 0; i < count; ++i) {
        const float a = i * 2 * kPi / count + t * 2.5f;
        const float cx = m + std::cos(a) * orbit, cy = m + std::sin(a) * orbit;
        drawTalisman(c, cx - 14, cy - 26, 28, 52, a + kPi / 2);
    }
}

void paintCutIn(Canvas& c, int) {
    const float w = c.width(), h = c.height();
    // A slanted banner behind her.
    fill(c, polygon({{w * 0.25f, 0}, {w, 0}, {w * 0.75f, h}, {0, h}}), kShrineRed);
    fill(c, polygon({{w * 0.32f, 0}, {w * 0.93f, 0}, {w * 0.68f, h}, {w * 0.07f, h}}), kPaper);
    Look look;
    look.hair = HairStyle::Long;
    look.headwear = Headwear::Ribbon;
    look.lowerWear = LowerWear::Hakama;
    look.wideSleeves = true;
    look.headShare = 0.2f;
    look.shoulders = 0.45f;
    look.outline = kInk;
    Pose pose;
    pose.armsRaised = true;
    pose.flutter = 0.3f;
    drawFigure(c, 40, 70, 300, 520, look, pose);
    drawTalisman(c, 300, 40, 46, 90, 0.35f);
    drawTalisman(c, 40, 40, 46, 90, -0.35f);
}

void paintSealCard(Canvas& c, int, int card) {
    static const char* words[] = {"悪", "霊", "退", "散"};
    static const float tilt[] = {-0.08f, 0.06f, -0.05f, 0.09f};
    const float m = c.width() / 2.0f;
    const float half = m * 0.8f;
    const float cs = std::cos(tilt[card]), sn = std::sin(tilt[card]);
    auto corner = [&](float x, float y) { return Point{m + x * cs - y * sn, m + x * sn + y * cs}; };
    const Shape paper = polygon(
        {corner(-half, -half), corner(half, -half), corner(half, half), corner(-half, half)});
    fillOutlined(c, paper, kPaper, kInk, 3);
    const float inner = half * 0.88f;
    fill(c,
         edge(polygon({corner(-inner, -inner), corner(inner, -inner), corner(inner, inner),
                       corner(-inner, inner)}),
              6),
         kShrineRed);
    fill(c, circle(m + half * 0.55f, m + half * 0.55f, half * 0.2f), kShrineRed, 0.85f);
    label(c, words[card], m, m - 105, {190, kInk, Align::Centre});
}

void paintRope(Canvas& c, int) {
    const float w = c.width(), h = c.height();
    fill(c, rect(0, 0.5f, w, h - 0.5f, 2), rgb(150, 110, 60));
    for (float x = -2; x < w; x += 4)
        fill(c, capsule({x, h - 1}, {x + 3, 1}, 0.7f), rgb(95, 65, 35));
}

void paintStone(Canvas& c, int) {
    const float m = c.width() / 2.0f;
    Rng rng(5);
    std::vector<Point> outline;
    for (int i = 0; i < 11; ++i) {
        const float a = i * 2 * kPi / 11;
        const float r = m * rng.range(0.78f, 0.95f);
        outline.push_back({m + std::cos(a) * r, m + std::sin(a) * r});
    }
    const Shape rock = polygon(outline);
    fillOutlined(c, rock, rgb(120, 118, 112), kInk, 1.5f);
    fill(c, intersect(rock, circle(m - 5, m - 6, m * 0.55f)), rgb(165, 160, 150));
    fill(c, intersect(rock, circle(m + 8, m + 9, m * 0.45f)), rgb(85, 84, 80));
    fill(c, intersect(rock, ellipse(m + 4, m - 10, 7, 4)), rgb(90, 130, 70), 0.8f);
}

}  // namespace orv::gen
