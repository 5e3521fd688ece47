/*
 * Looks up an installed font file through fontconfig, opens it with SDL_ttf and measures text in
 * it. Widths are 0 until open has succeeded. A non-null font_ also means that SDL_ttf was started
 * here and still has to be shut down.
 */
#include "FaceMeasure.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace orv::scenario {

namespace {

// The file of the font installed under exactly this family name; empty when there is none.
std::string familyFile(const std::string& family) {
    std::string path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern == nullptr) return path;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* name = nullptr;
        // FcFontMatch returns the nearest font even when the family is absent, so the name has to
        // be compared. A font may carry several family names, and a match on one is enough.
        bool named = false;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            named = named || family == reinterpret_cast<const char*>(name);
        }
        FcChar8* file = nullptr;
        if (named && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to the match, so it is copied before the match is destroyed.
            path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace

FaceMeasure::~FaceMeasure() {
    if (font_ == nullptr) return;
    // The font must be closed while SDL_ttf is still running, hence before TTF_Quit.
    TTF_CloseFont(font_);
    TTF_Quit();
}

bool FaceMeasure::open(const std::string& family, int size, std::string& error) {
    const std::string path = familyFile(family);
    if (path.empty()) {
        error = "the face \"" + family + "\" is not installed (Debian: fonts-ebgaramond)";
        return false;
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return false;
    }
    font_ = TTF_OpenFont(path.c_str(), size);
    if (font_ == nullptr) {
        error = path + ": " + TTF_GetError();
        // Undoes TTF_Init here, because the destructor skips TTF_Quit when font_ is null.
        TTF_Quit();
        return false;
    }
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    return true;
}

int FaceMeasure::width(std::string_view utf8) const {
    int w = 0, h = 0;
    // SDL_ttf wants a zero-terminated string, which a string_view does not promise.
    const std::string text(utf8);
    if (font_ == nullptr || TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace orv::scenario
