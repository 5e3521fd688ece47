#include "Hud.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Draw.h"
#include "Lettering.h"
#include "Palette.h"

namespace orv::gen {

namespace {

constexpr double kPi = std::numbers::pi;
const Rgb kWhite{1, 1, 1};
const Rgb kPanelGold = rgb(200, 160, 80);

// A heart of width about `size` centred at the origin, as a closed path.
void heartPath(cairo_t* cr, double size) {
    const double s = size / 2;
    cairo_move_to(cr, 0, s * 0.95);
    cairo_curve_to(cr, -s * 0.35, s * 0.6, -s, s * 0.2, -s, -s * 0.3);
    cairo_curve_to(cr, -s, -s * 0.75, -s * 0.55, -s * 0.95, -s * 0.3, -s * 0.95);
    cairo_curve_to(cr, -s * 0.1, -s * 0.95, 0, -s * 0.75, 0, -s * 0.55);
    cairo_curve_to(cr, 0, -s * 0.75, s * 0.1, -s * 0.95, s * 0.3, -s * 0.95);
    cairo_curve_to(cr, s * 0.55, -s * 0.95, s, -s * 0.75, s, -s * 0.3);
    cairo_curve_to(cr, s, s * 0.2, s * 0.35, s * 0.6, 0, s * 0.95);
    cairo_close_path(cr);
}

// Fills the current path with a gradient lit from the upper left, then outlines it.
void fillShaded(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour, Rgb outline,
                double width) {
    cairo_pattern_t* shade =
        linearGradient(x0, y0, x1, y1, {mix(colour, kWhite, 0.35f), colour, scaled(colour, 0.6f)});
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, outline);
    cairo_stroke(cr);
}

// Lettering for the score panel: pale gold with a dark rim.
TextStyle panelLettering(int size) {
    return {size, rgb(245, 225, 175), Align::Left, 2, rgb(25, 6, 12), true};
}

// A sunken well the game draws a row of digits or icons into.
void well(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectPath(cr, x, y, w, h, 5);
    cairo_pattern_t* inside = linearGradient(0, y, 0, y + h, {rgb(8, 3, 8), rgb(30, 12, 20)});
    cairo_set_source(cr, inside);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(inside);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, kPanelGold, 0.9);
    cairo_stroke(cr);
    roundedRectPath(cr, x + 2.5, y + 2.5, w - 5, h - 5, 3);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, kPanelGold, 0.3);
    cairo_stroke(cr);
}

// Five petals of a cherry blossom around (cx, cy), each notched at its tip.
void blossom(cairo_t* cr, double cx, double cy, double r, double turn, Rgb colour, Rgb outline,
             double outlineWidth) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 2 * kPi / 5);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -r * 0.55, -r * 0.3, -r * 0.5, -r * 0.95, -r * 0.15, -r);
        cairo_line_to(cr, 0, -r * 0.82);
        cairo_line_to(cr, r * 0.15, -r);
        cairo_curve_to(cr, r * 0.5, -r * 0.95, r * 0.55, -r * 0.3, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    if (outlineWidth > 0)
        fillOutlined(cr, colour, outline, outlineWidth);
    else {
        setColour(cr, colour);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * kPi);
    setColour(cr, rgb(255, 225, 120));
    cairo_fill(cr);
}

}  // namespace

void drawHeart(Canvas& c, float cx, float cy, float size, Rgb colour, Rgb outline) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    heartPath(cr, size);
    fillShaded(cr, -size / 2, -size / 2, size / 2, size / 2, colour, outline,
               std::max(1.0, size / 14.0));
    // A gleam on the upper left lobe.
    ellipsePath(cr, -size * 0.24, -size * 0.22, size * 0.12, size * 0.07, -0.7);
    setColour(cr, mix(colour, kWhite, 0.8f), 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawTalisman(Canvas& c, float x, float y, float w, float h, float angle) {
    drawTalisman(c.cr(), x, y, w, h, angle);
}

void drawTalisman(cairo_t* cr, float x, float y, float w, float h, float angle) {
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -w / 2, -h / 2);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* paper = linearGradient(0, 0, w, h, {kWhite, kPaper, rgb(225, 210, 180)});
    cairo_set_source(cr, paper);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paper);
    cairo_set_line_width(cr, std::max(1.0, w / 14.0));
    setColour(cr, kInk);
    cairo_stroke(cr);
    // Red border, a seal and brush strokes.
    const double line = std::max(0.8, w * 0.07);
    cairo_rectangle(cr, w * 0.16, h * 0.07, w * 0.68, h * 0.86);
    cairo_set_line_width(cr, line);
    setColour(cr, kShrineRed);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2, h * 0.24, w * 0.19, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, kInk);
    cairo_set_line_width(cr, line * 0.9);
    for (int i = 0; i < 3; ++i) {
        const double top = h * (0.42 + i * 0.14);
        cairo_move_to(cr, w * 0.5, top);
        cairo_curve_to(cr, w * 0.56, top + h * 0.03, w * (i % 2 ? 0.62 : 0.4), top + h * 0.05,
                       w * (i % 2 ? 0.6 : 0.42), top + h * 0.08);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void paintWindowIcon(Canvas& c, int) {
    verticalGradient(c, {rgb(170, 25, 35), rgb(70, 5, 15)});
    glow(c, 16, 14, 16, rgb(255, 200, 150), 0.5);
    drawTalisman(c, 9, 3, 14, 26, 0.18f);
}

void paintHeartPickup(Canvas& c, int) {
    // A heart inside a thin ring, so it reads as something to catch.
    cairo_t* cr = c.cr();
    cairo_arc(cr, 15, 14, 12.5, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, rgb(255, 190, 205));
    cairo_stroke(cr);
    drawHeart(c, 15, 14.5f, 19, rgb(235, 40, 70), kInk);
    for (const Point spark : {Point{4, 4}, Point{26, 23}}) {
        cairo_move_to(cr, spark.x - 3, spark.y);
        cairo_line_to(cr, spark.x + 3, spark.y);
        cairo_move_to(cr, spark.x, spark.y - 3);
        cairo_line_to(cr, spark.x, spark.y + 3);
    }
    cairo_set_line_width(cr, 1.4);
    setColour(cr, kWhite);
    cairo_stroke(cr);
}

void paintTalismanPickup(Canvas& c, int) {
    drawTalisman(c, 3, 2, 16, 32, 0.12f);
}

void paintPowerUp(Canvas& c, int frame) {
    // A red gem turning on its axis, with a gold rim.
    cairo_t* cr = c.cr();
    const double turn = std::abs(std::cos(frame * kPi / 4));
    const double half = 1.5 + 6.5 * turn, cx = 10, cy = 9.5;
    polygonPath(cr, {{10, 1}, {float(cx + half), 9.5f}, {10, 18}, {float(cx - half), 9.5f}});
    fillShaded(cr, cx - half, 1, cx + half, 18, mix(rgb(190, 20, 40), rgb(255, 80, 90), turn),
               rgb(90, 20, 25), 1.1);
    polygonPath(cr, {{10, 2.5f}, {float(cx + half * 0.55), 8.5f}, {10, 9.5f}});
    setColour(cr, rgb(255, 215, 215), 0.85);
    cairo_fill(cr);
    cairo_move_to(cr, cx - half + 0.5, cy);
    cairo_line_to(cr, cx + half - 0.5, cy);
    cairo_set_line_width(cr, 1);
    setColour(cr, kGold, 0.9);
    cairo_stroke(cr);
}

void paintMessageWindow(Canvas& c, int) {
    // The game lays it at low alpha over the still and types five lines into it: the first
    // character 5 pixels in from the left edge, 33 characters of 22 pixels to a line, the lines
    // from 40 to about 165 pixels down. The window ends as far past the longest line as its
    // left edge lies before the first character, so the text sits in even margins; the picture
    // beyond is key. Under that low alpha only the darkest body darkens the still enough for
    // white text, so the body is near black.
    cairo_t* cr = c.cr();
    const double h = c.height();
    constexpr double kMargin = 5, kLineWidth = 33 * 22;
    constexpr double kRight = kMargin + kLineWidth + kMargin + 4;
    constexpr double kTextTop = 36, kTextBottom = 168;
    roundedRectPath(cr, 0.5, 0.5, kRight - 1, h - 1, 10);
    cairo_pattern_t* body = linearGradient(0, 0, 0, h, {rgb(14, 8, 24), rgb(3, 1, 8)});
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    roundedRectPath(cr, 1.25, 1.25, kRight - 2.5, h - 2.5, 9);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, rgb(225, 200, 140));
    cairo_stroke(cr);
    // Rules above and below the text, each ending in a blossom at either end.
    for (const double y : {kTextTop - 18, kTextBottom + 16}) {
        cairo_move_to(cr, 30, y + 0.5);
        cairo_line_to(cr, kRight - 30, y + 0.5);
        cairo_set_line_width(cr, 1);
        setColour(cr, rgb(160, 140, 100));
        cairo_stroke(cr);
        for (const double x : {18.0, kRight - 18})
            blossom(cr, x, y + 0.5, 7, 0.3, kBlossom, rgb(120, 40, 70), 0.8);
    }
}

void paintScorePanel(Canvas& c, int) {
    // The game writes the score into the top well (five digits from x 22), and rows of hearts
    // and talismans from x 22 at y 115 and 185, one every 23 pixels.
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    verticalGradient(c, {rgb(70, 18, 28), rgb(40, 10, 22), rgb(18, 8, 20)});
    // Lacquer grain: faint vertical streaks.
    cairo_save(cr);
    for (int i = 0; i < 60; ++i) {
        const double x = 12 + i * 4.1 + std::sin(i * 2.3) * 1.5;
        cairo_move_to(cr, x, 0);
        cairo_curve_to(cr, x + 3 * std::sin(i), h / 3, x - 3 * std::cos(i), h * 2 / 3, x, h);
        setColour(cr, i % 3 ? rgb(0, 0, 0) : rgb(255, 180, 160), i % 3 ? 0.12 : 0.04);
        cairo_set_line_width(cr, 1 + (i % 4) * 0.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Gold trim along the playfield edge. It ends in a cap above y 390, where the in-stage
    // dialogue window begins: below, the edge is a dark lacquer channel with a dim gold thread,
    // so nothing bright shows through the half-transparent window.
    constexpr double kTrimEnd = 378;
    cairo_pattern_t* trim =
        linearGradient(0, 0, 9, 0, {rgb(90, 60, 25), rgb(235, 200, 120), rgb(120, 80, 30)});
    cairo_rectangle(cr, 0, 0, 9, kTrimEnd);
    cairo_set_source(cr, trim);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kTrimEnd, 9, h - kTrimEnd);
    setColour(cr, rgb(34, 10, 18));
    cairo_fill(cr);
    cairo_rectangle(cr, 4, kTrimEnd, 1.2, h - kTrimEnd);
    setColour(cr, kPanelGold, 0.28);
    cairo_fill(cr);
    cairo_arc(cr, 4.5, kTrimEnd + 3, 5, 0, 2 * kPi);
    cairo_set_source(cr, trim);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(trim);
    cairo_set_line_width(cr, 1);
    setColour(cr, rgb(70, 40, 15));
    cairo_stroke(cr);
    cairo_rectangle(cr, 9, 0, 3, h);
    setColour(cr, rgb(20, 5, 10));
    cairo_fill(cr);

    // The English words are the panel's own: the interface gives 得点 the extras' "Scores".
    const struct {
        const char* name;
        const char* english;
        double labelY, wellY, wellW, wellH;
    } rows[] = {{"得点", "Score", 12, 40, 130, 34},
                {"残機", "Lives", 82, 110, w - 28, 30},
                {"御札", "Talismans", 152, 180, w - 28, 32}};
    for (const auto& row : rows) {
        // The rule starts clear of the label, however long its word.
        const TextStyle lettering = panelLettering(20);
        const char* name = letteringInEnglish() ? row.english : row.name;
        label(c, name, 24, row.labelY, lettering);
        const double ruleStart =
            std::max(74.0, std::ceil(24 + measureLabel(name, lettering).width + 8));
        cairo_move_to(cr, ruleStart, row.labelY + 14.5);
        cairo_line_to(cr, w - 14, row.labelY + 14.5);
        cairo_set_line_width(cr, 1);
        setColour(cr, kPanelGold, 0.7);
        cairo_stroke(cr);
        cairo_arc(cr, w - 14, row.labelY + 14.5, 2, 0, 2 * kPi);
        setColour(cr, kPanelGold);
        cairo_fill(cr);
        well(cr, 16, row.wellY, row.wellW, row.wellH);
    }

    // The game's name and a branch of blossom under the rows. Everything stays above y 390:
    // below it lies the in-stage dialogue window, which reaches 234 pixels into the panel. The
    // panel serves every stage, so it names no place.
    label(c, "Orvenna", w / 2 + 4, 232,
          {30, rgb(235, 205, 140), Align::Centre, 2, rgb(30, 5, 10), true});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, rgb(55, 30, 28));
    cairo_set_line_width(cr, 7);
    smoothOpenPath(cr, {{float(w + 4), 290}, {190, 308}, {130, 330}, {70, 362}});
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3.5);
    smoothOpenPath(cr, {{170, 314}, {150, 294}, {118, 285}});
    smoothOpenPath(cr, {{120, 336}, {118, 356}, {100, 372}});
    cairo_stroke(cr);
    const Point flowers[] = {{205, 300}, {176, 310}, {150, 292}, {122, 284}, {143, 326}, {112, 342},
                             {90, 358},  {118, 362}, {100, 374}, {230, 292}, {166, 322}, {72, 362}};
    for (size_t i = 0; i < std::size(flowers); ++i) {
        const double r = 6 + (i * 7 % 5);
        blossom(cr, flowers[i].x, flowers[i].y, r, i * 0.9, mix(kBlossom, kWhite, (i % 3) * 0.2f),
                rgb(150, 60, 90), 0.7);
    }

    // The lower third: a blossom crest pressed into the lacquer, quiet enough to lie under the
    // dialogue window, and a gold rule closing the panel.
    const Point crest{float(w / 2 + 4), 488};
    for (const double r : {62.0, 55.0}) {
        cairo_arc(cr, crest.x, crest.y, r, 0, 2 * kPi);
        cairo_set_line_width(cr, r > 60 ? 1.6 : 0.8);
        setColour(cr, kPanelGold, r > 60 ? 0.32 : 0.2);
        cairo_stroke(cr);
    }
    blossom(cr, crest.x, crest.y, 44, 0, rgb(72, 22, 36), rgb(120, 70, 45), 1.2);
    cairo_arc(cr, crest.x, crest.y, 10.5, 0, 2 * kPi);
    setColour(cr, rgb(120, 80, 40), 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, 30, h - 24.5);
    cairo_line_to(cr, w - 14, h - 24.5);
    cairo_set_line_width(cr, 1);
    setColour(cr, kPanelGold, 0.5);
    cairo_stroke(cr);
    for (const double x : {30.0, w - 14}) {
        cairo_arc(cr, x, h - 24.5, 2, 0, 2 * kPi);
        setColour(cr, kPanelGold, 0.8);
        cairo_fill(cr);
    }
}

void paintHeartIcon(Canvas& c, int) {
    drawHeart(c, 10, 9, 17, rgb(235, 40, 70), kInk);
}

void paintTalismanIcon(Canvas& c, int) {
    drawTalisman(c, 2, 1, 12, 20);
}

void paintSlowCircle(Canvas& c, int) {
    // A ring of light with ticks around the heroine's heart, the red dot where she can be hit.
    cairo_t* cr = c.cr();
    const double m = c.width() / 2.0;
    cairo_arc(cr, m, m, 21, 0, 2 * kPi);
    cairo_set_line_width(cr, 2.6);
    setColour(cr, kWhite);
    cairo_stroke(cr);
    cairo_arc(cr, m, m, 16.5, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.3);
    setColour(cr, rgb(150, 220, 255));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + kPi / 8;
        cairo_move_to(cr, m + std::cos(a) * 16.5, m + std::sin(a) * 16.5);
        cairo_line_to(cr, m + std::cos(a) * 21, m + std::sin(a) * 21);
    }
    cairo_set_line_width(cr, 1.8);
    setColour(cr, kWhite);
    cairo_stroke(cr);
    cairo_arc(cr, m, m, 4.5, 0, 2 * kPi);
    fillOutlined(cr, rgb(230, 30, 50), kWhite, 1.8);
}

void paintDigit(Canvas& c, int digit) {
    const TextStyle style{22, rgb(250, 228, 160), Align::Centre, 2, rgb(45, 12, 10), true};
    label(c, std::to_string(digit), c.width() / 2.0, 0, style);
}

void paintGaugeStep(Canvas& c, int) {
    // One pixel of the boss's bar, drawn side by side along it: a gold rim above and below
    // frames the bar along its length, the red between them lit from above.
    verticalGradient(c,
                     {rgb(255, 200, 215), rgb(245, 80, 115), rgb(190, 25, 65), rgb(110, 10, 40)});
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_rectangle(cr, 0, 0, w, 1);
    setColour(cr, rgb(250, 215, 130));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 1, w, 1);
    setColour(cr, rgb(200, 150, 60));
    cairo_fill(cr);
}

void paintMainShot(Canvas& c, int) {
    // Two talismans side by side.
    drawTalisman(c, 1, 1, 10, 29, -0.05f);
    drawTalisman(c, 13, 2, 10, 29, 0.05f);
}

void paintSideShot(Canvas& c, int) {
    // A needle lying along the picture's width, pointing right.
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 1, 5);
    cairo_curve_to(cr, 3, 2.5, 6, 2, 9, 2.5);
    cairo_curve_to(cr, 16, 3.5, 22, 4, 27, 5);
    cairo_curve_to(cr, 22, 6, 16, 6.5, 9, 7.5);
    cairo_curve_to(cr, 6, 8, 3, 7.5, 1, 5);
    cairo_close_path(cr);
    fillShaded(cr, 0, 2, 0, 8, rgb(255, 110, 150), rgb(90, 20, 40), 1);
    cairo_move_to(cr, 5, 5);
    cairo_curve_to(cr, 10, 4, 18, 4.5, 24, 5);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, rgb(255, 240, 245));
    cairo_stroke(cr);
}

void paintPageCursor(Canvas& c, int frame) {
    // A blossom bobbing and turning.
    static const float bob[] = {0, 1.5f, 3, 1.5f};
    blossom(c.cr(), 9.5, 9 + bob[frame], 8, frame * kPi / 10, kBlossom, rgb(150, 40, 80), 1);
}

void paintWaitCursor(Canvas& c, int frame) {
    // A small four-pointed star turning in place.
    cairo_t* cr = c.cr();
    const double cx = 9.5, cy = 11.5, a = frame * kPi / 8;
    cairo_move_to(cr, cx + std::cos(a) * 9, cy + std::sin(a) * 9);
    for (int i = 1; i <= 4; ++i) {
        const double tip = a + i * kPi / 2, valley = tip - kPi / 4;
        cairo_curve_to(cr, cx + std::cos(valley) * 2.5, cy + std::sin(valley) * 2.5,
                       cx + std::cos(valley) * 2.5, cy + std::sin(valley) * 2.5,
                       cx + std::cos(tip) * 9, cy + std::sin(tip) * 9);
    }
    cairo_close_path(cr);
    fillShaded(cr, cx - 8, cy - 8, cx + 8, cy + 8, rgb(140, 210, 255), rgb(20, 40, 90), 1);
    cairo_arc(cr, cx, cy, 1.8, 0, 2 * kPi);
    setColour(cr, kWhite);
    cairo_fill(cr);
}

}  // namespace orv::gen
