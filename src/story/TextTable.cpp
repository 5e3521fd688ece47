/*
 * Wraps the constant scenario arrays in bounds-checked views, so a reader that steps outside a
 * table finds an empty row.
 */
#include "story/TextTable.h"

#include <cstring>

namespace orv {

std::string_view TextTable::row(int chapter, int rowIndex) const {
    if (chapter < 0 || chapter >= chapters || rowIndex < 0 || rowIndex >= rowsPerChapter) return {};
    // Chapters lie end to end: story chapter 2, row 5 is 2 * 250 + 5 = 505.
    const char* text = rows[chapter * rowsPerChapter + rowIndex];
    return {text, strnlen(text, kRowBytes)};
}

TextTable storyTable(int32_t language) {
    if (language == LANGUAGE_ENGLISH) {
        return {TextKind::Story, kEnglishStoryText[0], kStoryChapters, kStoryRows,
                LANGUAGE_ENGLISH};
    }
    // Any language value other than English ends up here, with the struct's default language.
    return {TextKind::Story, kStoryText[0], kStoryChapters, kStoryRows};
}

TextTable dialogueTable(int32_t language) {
    if (language == LANGUAGE_ENGLISH) {
        return {TextKind::Dialogue, kEnglishDialogueText[0], kDialogueBlocks, kDialogueRows,
                LANGUAGE_ENGLISH};
    }
    return {TextKind::Dialogue, kDialogueText[0], kDialogueBlocks, kDialogueRows};
}

}  // namespace orv
