#include "Sprites.h"

#include <cmath>
#include <numbers>

#include "Figure.h"
#include "Noise.h"
#include "Shapes.h"

namespace orv::gen {

namespace {

// Frames of a three-step cycle played 0, 1, 2, 1: the phase runs -1, 0, 1.
float phase(int step) {
    return static_cast<float>(step) - 1;
}

Look shrineMaiden() {
    Look look;
    look.hair = HairStyle::Long;
    look.headwear = Headwear::Ribbon;
    look.lowerWear = LowerWear::Hakama;
    look.wideSleeves = true;
    look.headShare = 0.36f;
    look.shoulders = 0.5f;
    return look;
}

// Paints a figure facing right, or mirrored to face left.
template <typename Paint>
void facing(Canvas& c, bool left, Paint paint) {
    if (!left) {
        paint(c);
        return;
    }
    Canvas turned(c.width(), c.height());
    paint(turned);
    c.paste(turned.mirrored(), 0, 0);
}

void paintWalker(Canvas& c, int frame, const Look& look, float x, float w) {
    // Enemies face left; the game mirrors them when they move right.
    facing(c, true, [&](Canvas& canvas) {
        Pose pose;
        pose.lean = 0.35f;
        pose.stride = phase(frame) * 0.6f;
        pose.armSwing = -phase(frame) * 0.5f;
        drawFigure(canvas, x, 3, w, c.height() - 4, look, pose);
    });
}

}  // namespace

void paintFireball(Canvas& c, int frame, Flame flame) {
    struct Palette {
        Rgb outer, middle, core;
    };
    static const Palette palettes[] = {
        {rgb(200, 30, 20), rgb(255, 120, 30), rgb(255, 240, 180)},
        {rgb(30, 60, 200), rgb(60, 170, 255), rgb(220, 250, 255)},
        {rgb(220, 140, 0), rgb(255, 220, 40), rgb(255, 255, 210)},
    };
    const Palette& p = palettes[static_cast<int>(flame)];
    const float cx = c.width() / 2.0f;
    const float ballY = c.height() - 12.0f;
    Rng rng(0xF1A3E0 + frame * 17 + static_cast<int>(flame));
    // Tongues of flame rising from the ball; each frame bends them differently.
    auto tongues = [&](float scale, Rgb colour) {
        Shape body = circle(cx, ballY, 9 * scale);
        for (int i = 0; i < 3; ++i) {
            const float side = (i - 1) * 4.0f * scale;
            const float tipX = cx + side * 1.4f + rng.range(-2.5f, 2.5f);
            const float tipY = 2 + (i == 1 ? 0 : 7) + rng.range(0, 4) + (1 - scale) * 16;
            body = unite(body, capsule({cx + side, ballY - 2}, {tipX, tipY}, 6.5f * scale, 0.8f));
        }
        fill(c, body, colour);
    };
    tongues(1.0f, p.outer);
    tongues(0.72f, p.middle);
    fill(c, circle(cx, ballY + 1, 5), p.core);
    // Two dark eyes: these wisps are alive.
    const float blink = frame == 1 ? 0.4f : 1.0f;
    fill(c, ellipse(cx - 3, ballY + 1, 1.2f, 2.0f * blink), rgb(60, 20, 10));
    fill(c, ellipse(cx + 3, ballY + 1, 1.2f, 2.0f * blink), rgb(60, 20, 10));
}

void paintVillager(Canvas& c, int frame) {
    Look look;
    look.skin = rgb(215, 200, 215);
    look.hair = HairStyle::Short;
    look.hairColour = rgb(50, 40, 35);
    look.top = rgb(110, 85, 60);
    look.trim = rgb(70, 55, 40);
    look.sleeve = look.top;
    look.lowerWear = LowerWear::Trousers;
    look.lower = rgb(70, 70, 85);
    look.headwear = Headwear::Kerchief;
    look.accent = rgb(90, 110, 150);
    look.headShare = 0.2f;
    look.shoulders = 0.72f;
    paintWalker(c, frame, look, 1, 23);
}

void paintVillageWoman(Canvas& c, int frame) {
    Look look;
    look.skin = rgb(225, 205, 220);
    look.hair = HairStyle::Bun;
    look.hairColour = rgb(35, 25, 30);
    look.top = rgb(170, 90, 140);
    look.trim = rgb(240, 220, 150);
    look.sleeve = look.top;
    look.lowerWear = LowerWear::LongRobe;
    look.lower = rgb(130, 60, 110);
    look.headShare = 0.2f;
    look.shoulders = 0.62f;
    paintWalker(c, frame, look, 1, 20);
}

void paintWarrior(Canvas& c, int frame) {
    Look look;
    look.skin = rgb(210, 195, 200);
    look.hair = HairStyle::Short;
    look.top = rgb(150, 40, 40);
    look.trim = rgb(220, 180, 70);
    look.sleeve = rgb(60, 60, 70);
    look.lowerWear = LowerWear::Trousers;
    look.lower = rgb(45, 45, 55);
    look.headwear = Headwear::Helmet;
    look.headShare = 0.21f;
    look.shoulders = 0.78f;
    paintWalker(c, frame, look, 0, 19);
}

void paintRunner(Canvas& c, int frame) {
    Look look;
    look.hair = HairStyle::Ponytail;
    look.hairColour = rgb(120, 70, 40);
    look.top = rgb(90, 150, 220);
    look.trim = rgb(250, 250, 250);
    look.sleeve = look.top;
    look.lowerWear = LowerWear::Skirt;
    look.lower = rgb(40, 60, 130);
    look.headwear = Headwear::Ribbon;
    look.accent = rgb(250, 200, 60);
    look.headShare = 0.3f;
    look.shoulders = 0.62f;
    Pose pose;
    pose.lean = 0.5f;
    pose.stride = frame == 0 ? 0.8f : -0.8f;
    pose.armSwing = frame == 0 ? -0.7f : 0.7f;
    pose.flutter = 0.6f;
    drawFigure(c, 1, 7, 25, 52, look, pose);
}

void paintRoadHole(Canvas& c, int) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    fill(c, ellipse(cx, cy, cx - 0.5f, cy - 0.5f), rgb(110, 80, 50));
    fill(c, ellipse(cx, cy + 1, cx - 3, cy - 3), rgb(25, 15, 10));
    fill(c, ellipse(cx, cy + 2, cx - 7, cy - 6), rgb(5, 3, 2));
}

void paintCrow(Canvas& c, int) {
    const Rgb feather = rgb(30, 30, 45), line = rgb(5, 5, 10);
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f + 2;
    // Wings up, body, head to the left: it flies toward the runner.
    fillOutlined(
        c, polygon({{cx - 4, cy - 2}, {cx + 2, cy - 13}, {cx + 14, cy - 12}, {cx + 6, cy - 1}}),
        feather, line);
    fillOutlined(c, ellipse(cx + 2, cy + 1, 11, 6), feather, line);
    fillOutlined(c, polygon({{cx + 11, cy}, {cx + 19, cy - 3}, {cx + 19, cy + 5}}), feather, line);
    fillOutlined(c, circle(cx - 9, cy - 2, 5), feather, line);
    fillOutlined(c, polygon({{cx - 13, cy - 3}, {cx - 19, cy}, {cx - 13, cy + 1}}),
                 rgb(240, 190, 40), line);
    fill(c, circle(cx - 10, cy - 3, 1.3f), rgb(255, 60, 40));
    fillOutlined(c, polygon({{cx - 2, cy}, {cx - 8, cy + 12}, {cx + 6, cy + 3}}), rgb(45, 45, 60),
                 line);
}

}  // namespace orv::gen
