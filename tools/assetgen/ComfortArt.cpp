/*
 * Draws a pill-shaped tag that follows the canvas size, with a play triangle and a word measured
 * and centred in the space left.
 */
#include "ComfortArt.h"

#include "Draw.h"
#include "Lettering.h"

namespace orv::gen {

void paintAutoAdvanceMark(Canvas& c, int) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The radius is half the inset height, which makes the ends true half circles.
    roundedRectPath(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    setColour(cr, rgb(30, 24, 48), 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, rgb(215, 190, 120));
    cairo_stroke(cr);

    // A play sign, then the word, whole inside the pill's rounded end.
    const double cy = h / 2;
    cairo_move_to(cr, 8, cy - 5.5);
    cairo_line_to(cr, 17, cy);
    cairo_line_to(cr, 8, cy + 5.5);
    cairo_close_path(cr);
    setColour(cr, rgb(240, 215, 140));
    cairo_fill(cr);
    const TextStyle word{.size = 15, .colour = rgb(245, 240, 230)};
    const TextExtent extent = measureLabel("オート", word);
    const double left = 20, right = w - 7;
    // On a tag 72 wide the word has x 20 to 65; one 35 wide starts at 25.
    label(c, "オート", left + (right - left - extent.width) / 2, cy - extent.height / 2, word);
}

}  // namespace orv::gen
