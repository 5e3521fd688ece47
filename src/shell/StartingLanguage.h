#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "state/Language.h"

namespace orv {

// The locale's language: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set and not
// empty decides (see languageOfLocale); with none of them set, Japanese.
Language languageOfEnvironment();

// The language a run starts in: the one the command line asks for, else the one the player
// chose in the game (kept in the save folder), else the locale's. A kept choice that cannot be
// read is named in one line on `errors` and passed over.
Language startingLanguage(const std::optional<Language>& asked, std::ostream& errors);

}  // namespace orv
