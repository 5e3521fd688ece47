#pragma once

#include <string>

#include "Canvas.h"

namespace orv::gen {

enum class Align { Left, Centre, Right };

struct TextStyle {
    int size = 24;  // pixels from the top of the letters' line to its bottom
    Rgb colour{1, 1, 1};
    Align align = Align::Left;
    // A dark rim around the letters, in pixels; 0 for none.
    int rim = 0;
    Rgb rimColour{0, 0, 0};
    bool bold = false;
};

// Draws UTF-8 text in the Mincho face with the top of its line at y; x is the left edge, centre
// or right edge as the style aligns it. Drawn through Pango, so Japanese and Latin mix freely.
void label(Canvas& canvas, const std::string& text, double x, double y, const TextStyle& style);

// Width and height in pixels that `label` would cover, without the rim.
struct TextExtent {
    double width = 0, height = 0;
};
TextExtent measureLabel(const std::string& text, const TextStyle& style);

}  // namespace orv::gen
