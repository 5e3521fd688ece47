#pragma once

#include <string>

namespace orv {

struct FontFile {
    std::string path;  // empty when no font could be found
    int index = 0;     // face within a font collection
    bool operator==(const FontFile&) const = default;
};

// The font file for a face name (UTF-8): a font installed under exactly that family name (the
// English text's "EB Garamond 12"), else the one fontconfig picks asked for Japanese, so that a
// missing Windows face ("ＭＳ 明朝") resolves to a font with Japanese glyphs instead of a Latin
// one. Falls back to IPAex Mincho when the match still lacks kana.
FontFile resolveFontFace(const std::string& face);

}  // namespace orv
