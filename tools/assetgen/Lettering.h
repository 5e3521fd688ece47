#pragma once

#include <string>

#include "Canvas.h"

namespace orv::gen {

enum class Align { Left, Centre, Right };

struct TextStyle {
    int size = 24;
    Rgb colour{1, 1, 1};
    Align align = Align::Left;
    // A dark rim around the letters, in pixels; 0 for none.
    int rim = 0;
    Rgb rimColour{0, 0, 0};
};

// Japanese lettering for labels, through the system's Japanese font. When no such font is
// installed the labels are left out and the pictures are made without them.
class Lettering {
  public:
    static Lettering& shared();
    bool available() const { return !fontPath_.empty(); }
    const std::string& fontPath() const { return fontPath_; }

    // Draws UTF-8 text with the top of its line at y; x is the left edge, centre or right edge
    // as the style aligns it.
    void draw(Canvas& canvas, const std::string& text, float x, float y, const TextStyle& style);

  private:
    Lettering();
    std::string fontPath_;
};

// Shorthand for the common call.
void label(Canvas& canvas, const std::string& text, float x, float y, const TextStyle& style);

}  // namespace orv::gen
