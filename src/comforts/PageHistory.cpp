#include "comforts/PageHistory.h"

#include <cstring>

#include "story/TextEngine.h"

namespace orv {

void PageHistory::notice(const GameState& g, bool story) {
    // Every turn of a page empties the window, so a page read twice is kept twice.
    if (g.messageLines[0][0] == '\0') {
        windowKept_ = false;
        return;
    }
    if (windowKept_) return;
    const TextTable table = story ? storyTable(g.language) : dialogueTable(g.language);
    if (readerWait(g, table) != ReaderWait::AtPageEnd) return;
    Page& page = pages_[next_];
    for (int line = 0; line < kLines; ++line) {
        std::memcpy(page[line].data(), g.messageLines[line], kMessageLineBytes);
        page[line].back() = '\0';
    }
    next_ = (next_ + 1) % kPages;
    if (count_ < kPages) ++count_;
    windowKept_ = true;
}

const PageHistory::Page& PageHistory::page(int age) const {
    return pages_[((next_ - 1 - age) % kPages + kPages) % kPages];
}

}  // namespace orv
