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
    // Lettering that stays as it is written in every language: a sign painted on a building,
    // a seal's character.
    bool asWritten = false;
};

// The language a picture is lettered in. Japanese, the original, unless an EnglishLettering
// lives on the painting thread: then every text `label` draws or measures is set in EB
// Garamond in the words the game's English interface gives it (Latin text stays as written),
// and a text with no English stops the picture with an error.
class EnglishLettering {
  public:
    EnglishLettering();
    ~EnglishLettering();
    EnglishLettering(const EnglishLettering&) = delete;
    EnglishLettering& operator=(const EnglishLettering&) = delete;
};
bool letteringInEnglish();

// Draws UTF-8 text in the Mincho face with the top of its line at y; x is the left edge, centre
// or right edge as the style aligns it. Drawn through Pango, so Japanese and Latin mix freely.
void label(Canvas& canvas, const std::string& text, double x, double y, const TextStyle& style);

// Width and height in pixels that `label` would cover, without the rim.
struct TextExtent {
    double width = 0, height = 0;
};
TextExtent measureLabel(const std::string& text, const TextStyle& style);

// `style` shrunk until `text` is no wider than `width`, when lettering in English; Japanese
// lettering keeps its size.
TextStyle fittedStyle(const std::string& text, TextStyle style, double width);

}  // namespace orv::gen
