/*
 * Looks a font up through fontconfig in up to three steps: the exact family, then a match steered
 * towards Japanese, then a fixed file. Each query has the configuration and the defaults
 * substituted into its pattern before matching, as fontconfig requires. Strings read from a match
 * belong to it, so paths are copied out before it is destroyed.
 */
#include "platform/sdl/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace orv {

namespace {

constexpr const char* kFallbackFont = "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf";
constexpr FcChar32 kHiraganaA = 0x3042;

// The caller has to destroy the returned pattern. An empty face adds no family and leaves the
// language to steer the match.
FcPattern* japanesePattern(const std::string& face) {
    FcPattern* pattern = FcPatternCreate();
    if (!face.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    }
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcLangSetDestroy(languages);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// The font installed under exactly this family name (a face such as "EB Garamond 12" that the
// game names by its own family), or nothing when fontconfig would only substitute another.
FontFile installedFamily(const std::string& face) {
    FontFile found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str()));
    if (pattern == nullptr) return found;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* family = nullptr;
        bool named = false;
        // A font can carry several family names, and one equal to the face is enough. The
        // comparison is exact, including case.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
            named = named || face == reinterpret_cast<const char*>(family);
        }
        FcChar8* file = nullptr;
        if (named && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            found.path = reinterpret_cast<const char*>(file);
            FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

FontFile resolveFontFace(const std::string& face) {
    // Returned without the kana test below, so a Latin-only face is accepted when asked for by
    // name.
    if (FontFile latin = installedFamily(face); !latin.path.empty()) return latin;
    FontFile found;
    bool hasKana = false;
    FcPattern* pattern = japanesePattern(face);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            found.path = reinterpret_cast<const char*>(file);
        }
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
        FcCharSet* characters = nullptr;
        // The character set belongs to the match, so it is tested before the match is destroyed.
        hasKana = FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch &&
                  FcCharSetHasChar(characters, kHiraganaA);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);

    std::error_code error;
    // Without the fallback file on disk, the match is returned even if it lacks kana or has no
    // path.
    if ((!hasKana || found.path.empty()) && std::filesystem::exists(kFallbackFont, error)) {
        return {kFallbackFont, 0};
    }
    return found;
}

}  // namespace orv
