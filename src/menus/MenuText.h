#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace orv {

constexpr Colour kMenuWhite{255, 255, 255};

// A line of the game's text at its place on screen, kept in code page 932 for drawing. Tables of
// them are built once, from UTF-8, when the program starts.
struct PlacedText {
    int x, y;
    std::string cp932;
};

PlacedText placeText(int x, int y, std::string_view utf8);

// The menus' face, "ＭＳ 明朝", at `size`.
void setMenuFont(Platform& platform, int size);
void drawPlacedText(Platform& platform, const PlacedText& text, Colour colour = kMenuWhite);

}  // namespace orv
