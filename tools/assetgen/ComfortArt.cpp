#include "ComfortArt.h"

#include "Draw.h"
#include "Lettering.h"

namespace orv::gen {

void paintAutoAdvanceMark(Canvas& c, int) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    roundedRectPath(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    setColour(cr, rgb(30, 24, 48), 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, rgb(215, 190, 120));
    cairo_stroke(cr);

    // A play sign, then the word.
    const double cy = h / 2;
    cairo_move_to(cr, 9, cy - 6);
    cairo_line_to(cr, 19, cy);
    cairo_line_to(cr, 9, cy + 6);
    cairo_close_path(cr);
    setColour(cr, rgb(240, 215, 140));
    cairo_fill(cr);
    label(c, "オート", 24, 3, TextStyle{.size = 17, .colour = rgb(245, 240, 230)});
}

}  // namespace orv::gen
