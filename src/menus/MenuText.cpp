#include "menus/MenuText.h"

#include "platform/Cp932.h"
#include "state/InterfaceText.h"
#include "state/TextFace.h"

namespace orv {

namespace {

// Width of a Japanese line: a full-width character is as wide as the size, a byte of the
// code page's half-width range half of it.
int japaneseWidth(std::string_view cp932, int size) {
    int halves = 0;
    for (size_t i = 0; i < cp932.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cp932[i]);
        const bool lead = (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
        halves += lead ? 2 : 1;
        if (lead) ++i;
    }
    return halves * size / 2;
}

// EB Garamond's advances, in hundredths of the size, roughly by kind of character.
int englishAdvance(unsigned char c) {
    if (c == ' ') return 23;
    if (c >= 'A' && c <= 'Z') return (c == 'M' || c == 'W') ? 85 : (c == 'I' || c == 'J') ? 32 : 65;
    if (c >= 'a' && c <= 'z')
        return (c == 'm' || c == 'w')               ? 75
               : (c == 'i' || c == 'l' || c == 'j') ? 24
               : (c == 'f' || c == 't' || c == 'r') ? 33
                                                    : 46;
    if (c >= '0' && c <= '9') return 45;
    return 28;
}

}  // namespace

int englishWidth(std::string_view cp932, int size) {
    int hundredths = 0;
    for (size_t i = 0; i < cp932.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cp932[i]);
        const bool lead = (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
        // The code page's double-byte marks here are quotes, dashes and the ellipsis.
        hundredths += lead ? 60 : englishAdvance(byte);
        if (lead) ++i;
    }
    return hundredths * size / 100;
}

PlacedText placeText(int x, int y, std::string_view utf8) {
    return {x, y, utf8ToCp932(utf8), utf8ToCp932(interfaceText(LANGUAGE_ENGLISH, utf8)), x};
}

PlacedText placeCentred(int x, int y, int size, std::string_view utf8) {
    PlacedText text = placeText(x, y, utf8);
    const int middle = x + japaneseWidth(text.cp932, size) / 2;
    text.englishX = middle - englishWidth(text.english, size) / 2;
    return text;
}

void setMenuFont(Platform& platform, int size, Language language) {
    platform.setFontFace(textFace(language));
    platform.setFontSize(size);
}

void drawPlacedText(Platform& platform, const PlacedText& text, Colour colour, Language language) {
    if (language == LANGUAGE_ENGLISH) {
        platform.drawText(text.englishX, text.y, text.english.c_str(), colour);
    } else {
        platform.drawText(text.x, text.y, text.cp932.c_str(), colour);
    }
}

}  // namespace orv
