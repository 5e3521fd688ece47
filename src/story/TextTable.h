#pragma once

#include <string_view>

#include "state/Language.h"
#include "story/ScenarioText.h"

namespace orv {

enum class TextKind { Story, Dialogue };

// A view over a table of text rows laid out like the scenario's: `chapters` chapters (or dialogue
// blocks) of `rowsPerChapter` rows of kRowBytes bytes each. The story is read by `storyChapter`,
// the dialogues by the stage step `chapter`; the kind also says whether the reader waits per
// frame and shows the page cursor (the story does, a stage dialogue does not).
struct TextTable {
    TextKind kind;
    const char (*rows)[kRowBytes];
    int chapters;
    int rowsPerChapter;
    // English rows are set ahead into lines and write their control letters apart from the text
    // (see kEnglishStoryText).
    Language language = LANGUAGE_JAPANESE;

    // The text of one row up to its terminator (all kRowBytes bytes when it has none); empty when
    // the chapter or the row lies outside the table.
    std::string_view row(int chapter, int row) const;
};

// The scenario's tables in the language the player reads.
TextTable storyTable(int32_t language = LANGUAGE_JAPANESE);
TextTable dialogueTable(int32_t language = LANGUAGE_JAPANESE);

}  // namespace orv
