/*
 * Converts between languages and their two-letter codes, and picks a language from a locale
 * string.
 */
#include "state/Language.h"

namespace orv {

std::string_view languageCode(Language language) {
    return language == LANGUAGE_ENGLISH ? "en" : "ja";
}

std::optional<Language> languageFromCode(std::string_view code) {
    if (code == "ja") return LANGUAGE_JAPANESE;
    if (code == "en") return LANGUAGE_ENGLISH;
    return std::nullopt;
}

Language languageOfLocale(std::string_view locale) {
    // LANGUAGE may list several, "en_GB:ja"; the first is the one preferred.
    locale = locale.substr(0, locale.find(':'));
    // Drops the encoding and modifier: "C.UTF-8" becomes "C" and gives Japanese, as does an empty
    // locale; "en_GB.UTF-8" gives English.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX" || locale.starts_with("ja")) {
        return LANGUAGE_JAPANESE;
    }
    return LANGUAGE_ENGLISH;
}

}  // namespace orv
