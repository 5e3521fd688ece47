#pragma once

#include <optional>
#include <string>

#include "state/Language.h"

namespace orv {

// The language the player chose in the game, kept beside the five save files in a file of its
// own, "language.txt": "ja" or "en" and a newline.
constexpr const char* kLanguageFile = "language.txt";

// The kept choice; nothing when there is none. A file that holds anything else is ignored, and
// `problem` names it in one line.
std::optional<Language> readLanguageChoice(std::string& problem);

// Keeps the choice for the next start. Like the save files, nothing is written while writes are
// held back or into a folder another copy holds; a file that cannot be written is reported on
// stderr and the game goes on (the choice holds for this run).
void writeLanguageChoice(Language language);

}  // namespace orv
