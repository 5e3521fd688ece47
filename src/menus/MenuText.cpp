#include "menus/MenuText.h"

#include "platform/Cp932.h"
#include "state/TextFace.h"

namespace orv {

PlacedText placeText(int x, int y, std::string_view utf8) {
    return {x, y, utf8ToCp932(utf8)};
}

void setMenuFont(Platform& platform, int size) {
    platform.setFontFace(kMinchoFace);
    platform.setFontSize(size);
}

void drawPlacedText(Platform& platform, const PlacedText& text, Colour colour) {
    platform.drawText(text.x, text.y, text.cp932.c_str(), colour);
}

}  // namespace orv
