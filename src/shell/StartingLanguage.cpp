/*
 * Settles a run's language by falling through its sources in order and returning at the first that
 * answers.
 */
#include "shell/StartingLanguage.h"

#include <cstdlib>

#include "save/LanguageFile.h"

namespace orv {

Language languageOfEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return languageOfLocale(value);
    }
    return LANGUAGE_JAPANESE;
}

Language startingLanguage(const std::optional<Language>& asked, std::ostream& errors) {
    if (asked) return *asked;
    std::string problem;
    const std::optional<Language> kept = readLanguageChoice(problem);
    if (!problem.empty()) errors << "orvenna: " << problem << "\n";
    // The argument of value_or is evaluated either way, so the environment is read even when a
    // kept choice wins.
    return kept.value_or(languageOfEnvironment());
}

}  // namespace orv
