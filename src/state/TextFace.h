#pragma once

#include "state/Language.h"

namespace orv {

// The face every text of the game is drawn with, "ＭＳ 明朝", in code page 932.
inline constexpr const char* kMinchoFace = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";

// The face English is drawn with: EB Garamond's text cut, a book serif that sits well beside the
// Mincho.
inline constexpr const char* kGaramondFace = "EB Garamond 12";

// The face a text in `language` is drawn with.
inline constexpr const char* textFace(Language language) {
    return language == LANGUAGE_ENGLISH ? kGaramondFace : kMinchoFace;
}

}  // namespace orv
