#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

// The language every text a player reads is drawn in. Japanese is the original.
enum Language : int32_t { LANGUAGE_JAPANESE = 0, LANGUAGE_ENGLISH = 1 };

// "ja" or "en", as the command line, the kept choice and the replays name them.
std::string_view languageCode(Language language);
std::optional<Language> languageFromCode(std::string_view code);

// The language a locale value gives: Japanese for "ja..." and for the original's own locales
// ("C", "POSIX" and their variants such as "C.UTF-8"), English for any other.
Language languageOfLocale(std::string_view locale);

}  // namespace orv
