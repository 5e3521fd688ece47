#include "MenuParts.h"

#include <numbers>

#include "Draw.h"
#include "MenuArt.h"
#include "Palette.h"

namespace orv::gen {

namespace {

constexpr double kPi = std::numbers::pi;

// The game marks a choice in pale light: its translucent grey bars and its thin light frames.
// The pictures that mark a choice speak the same language: ivory light with a gold edge.
const Rgb kChoiceLight = rgb(238, 232, 220);

// A frame in `colour` with heavier gold brackets at its corners, drawn just inside the picture.
void bracketFrame(Canvas& c, Rgb colour, double line, double bracket, double reach) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const double w = c.width(), h = c.height(), in = bracket / 2 + 0.5;
    roundedRectPath(cr, in, in, w - 2 * in, h - 2 * in, 3);
    cairo_set_line_width(cr, line + 2);
    setColour(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, line);
    setColour(cr, colour);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    const double corners[4][4] = {
        {in, in, 1, 1}, {w - in, in, -1, 1}, {in, h - in, 1, -1}, {w - in, h - in, -1, -1}};
    for (const auto& k : corners) {
        cairo_move_to(cr, k[0], k[1] + k[3] * reach);
        cairo_line_to(cr, k[0], k[1]);
        cairo_line_to(cr, k[0] + k[2] * reach, k[1]);
        cairo_set_line_width(cr, bracket + 2);
        setColour(cr, kInk);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, bracket);
        setColour(cr, kChoiceLight);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void paintMenuCursor(Canvas& c, int) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // An ivory arrowhead with a swept-back tail and a gold edge, pointing right at the label.
    const std::vector<Point> arrow = {{3, 2.5}, {26, 12}, {3, 21.5}, {9.5, 12}};
    polygonPath(cr, arrow);
    cairo_pattern_t* light =
        linearGradient(0, 2, 0, 22, {rgb(255, 252, 245), kChoiceLight, rgb(190, 180, 170)});
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kGold);
    cairo_stroke(cr);
    polygonPath(cr, {{7, 13}, {20, 12.5}, {11, 17.5}});
    setColour(cr, rgb(170, 150, 140));
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintYesNoSelector(Canvas& c, int) {
    bracketFrame(c, kChoiceLight, 2, 3, 12);
}

void paintKnob(Canvas& c, int) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_arc(cr, 12, 12, 10.5, 0, 2 * kPi);
    cairo_pattern_t* bead = cairo_pattern_create_radial(9, 8, 1, 12, 12, 11);
    cairo_pattern_add_color_stop_rgb(bead, 0, 1, 0.5, 0.5);
    cairo_pattern_add_color_stop_rgb(bead, 0.5, kShrineRed.r, kShrineRed.g, kShrineRed.b);
    cairo_pattern_add_color_stop_rgb(bead, 1, 0.45, 0.04, 0.1);
    cairo_set_source(cr, bead);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bead);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, kGold);
    cairo_stroke(cr);
    cairo_restore(cr);
    paintBlossom(c, 12, 12, 6, -kPi / 2, rgb(255, 235, 240));
}

void paintGalleryCursor(Canvas& c, int) {
    bracketFrame(c, kChoiceLight, 2, 4, 22);
}

}  // namespace orv::gen
