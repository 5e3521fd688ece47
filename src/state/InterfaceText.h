#pragma once

#include <string_view>

#include "state/Language.h"

namespace orv {

// The interface's texts in English: every line a player reads outside the story, looked up by
// its Japanese (UTF-8, exactly as the Japanese game draws it). The table is the English
// interface file, scenario/en/interface.txt, built into the game.
// Empty for a Japanese text the table does not hold.
std::string_view englishInterfaceText(std::string_view japanese);

// The text to draw in `language`: the Japanese itself, or its English (the Japanese when the
// table has none, so that nothing goes missing).
std::string_view interfaceText(Language language, std::string_view japanese);

// The English interface file as the build embeds it.
std::string_view englishInterfaceSource();

}  // namespace orv
