#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "state/Language.h"

namespace orv {

constexpr Colour kMenuWhite{255, 255, 255};

// A line of the game's text at its place on screen, in both languages, kept in code page 932
// for drawing. Tables of them are built once, from UTF-8, when the program starts.
struct PlacedText {
    int x, y;
    std::string cp932;
    std::string english;  // the interface table's English; the Japanese when it has none
    int englishX;
};

// A line placed by its left edge; the English starts at the same x.
PlacedText placeText(int x, int y, std::string_view utf8);
// A line whose x centres the Japanese at font size `size`; the English is centred on the same
// middle.
PlacedText placeCentred(int x, int y, int size, std::string_view utf8);

// About how wide English text in the code page is at `size` in the English face; enough to
// centre a line by.
int englishWidth(std::string_view cp932, int size);

// The menus' face at `size`: "ＭＳ 明朝" for Japanese, EB Garamond for English.
void setMenuFont(Platform& platform, int size, Language language = LANGUAGE_JAPANESE);
void drawPlacedText(Platform& platform, const PlacedText& text, Colour colour = kMenuWhite,
                    Language language = LANGUAGE_JAPANESE);

}  // namespace orv
