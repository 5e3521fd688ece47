#include "Lettering.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <vector>

namespace orv::gen {

namespace {

// Asks fontconfig for a face that covers Japanese, and checks that it really has kana and kanji.
std::string findJapaneseFont() {
    std::string found;
    if (!FcInit()) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
        FcCharSetHasChar(chars, 0x3042) && FcCharSetHasChar(chars, 0x8A2D)) {
        found = reinterpret_cast<const char*>(file);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

std::mutex fontMutex;

// Coverage of rendered text, row by row.
struct Glyphs {
    int width = 0, height = 0;
    std::vector<float> cover;
};

Glyphs render(const std::string& path, const std::string& text, int size) {
    static std::map<int, TTF_Font*> fonts;
    std::lock_guard lock(fontMutex);
    TTF_Font*& font = fonts[size];
    if (!font) font = TTF_OpenFont(path.c_str(), size);
    Glyphs out;
    if (!font || text.empty()) return out;
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) return out;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!surface) return out;
    out.width = surface->w;
    out.height = surface->h;
    out.cover.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < out.width; ++x) out.cover[y * out.width + x] = (row[x] >> 24) / 255.0f;
    }
    SDL_FreeSurface(surface);
    return out;
}

void stamp(Canvas& canvas, const Glyphs& g, int left, int top, Rgb colour) {
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            canvas.blend(left + x, top + y, colour, g.cover[y * g.width + x]);
}

}  // namespace

Lettering& Lettering::shared() {
    static Lettering instance;
    return instance;
}

Lettering::Lettering() {
    if (TTF_Init() != 0) return;
    fontPath_ = findJapaneseFont();
}

void Lettering::draw(Canvas& canvas, const std::string& text, float x, float y,
                     const TextStyle& style) {
    if (!available()) return;
    const Glyphs g = render(fontPath_, text, style.size);
    int left = static_cast<int>(x);
    if (style.align == Align::Centre) left -= g.width / 2;
    if (style.align == Align::Right) left -= g.width;
    const int top = static_cast<int>(y);
    for (int dy = -style.rim; dy <= style.rim; ++dy)
        for (int dx = -style.rim; dx <= style.rim; ++dx)
            if ((dx || dy) && dx * dx + dy * dy <= style.rim * style.rim + 1)
                stamp(canvas, g, left + dx, top + dy, style.rimColour);
    stamp(canvas, g, left, top, style.colour);
}

void label(Canvas& canvas, const std::string& text, float x, float y, const TextStyle& style) {
    Lettering::shared().draw(canvas, text, x, y, style);
}

}  // namespace orv::gen
