/*
 * Rewinds the text reader and empties its window as separate steps, so a caller can do either.
 */
#include "story/TextPosition.h"

namespace orv {

void resetTextPosition(GameState& g) {
    g.storyRow = 0;
    g.storyColumn = 0;
    g.typedChars = 0;
    g.lineNumber = 1;
    g.cursorColumn = 0;
    g.rowLength = 0;
    g.markCount = 0;
}

void clearMessageLines(GameState& g) {
    for (char* line : g.messageLines) line[0] = '\0';
}

}  // namespace orv
