#include "comforts/PageHistory.h"

#include <cstring>

#include "story/MessageWindow.h"
#include "story/TextEngine.h"

namespace orv {

void PageHistory::notice(const GameState& g, bool story, const RecordedFrame& frame) {
    // Every turn of a page empties the window, so a page read twice is kept twice.
    if (g.messageLines[0][0] == '\0') {
        // Advance or skip held turns a page in the frame that types its last character: the
        // page stood only in that frame's drawing.
        if (!windowKept_) keepDrawnPage(frame, static_cast<Language>(g.language));
        windowKept_ = false;
        return;
    }
    if (windowKept_) return;
    const TextTable table = story ? storyTable(g.language) : dialogueTable(g.language);
    if (readerWait(g, table) != ReaderWait::AtPageEnd) return;
    keepLines(g.messageLines, static_cast<Language>(g.language));
    windowKept_ = true;
}

void PageHistory::keepLines(const char (&lines)[kLines][kMessageLineBytes], Language language) {
    Page page;
    for (int line = 0; line < kLines; ++line) {
        std::memcpy(page[line].data(), lines[line], kMessageLineBytes);
    }
    keep(page, language);
}

void PageHistory::keep(const Page& page, Language language) {
    languages_[next_] = language;
    pages_[next_] = page;
    for (auto& line : pages_[next_]) line.back() = '\0';
    next_ = (next_ + 1) % kPages;
    if (count_ < kPages) ++count_;
}

void PageHistory::keepDrawnPage(const RecordedFrame& frame, Language language) {
    char lines[kLines][kMessageLineBytes]{};
    for (int line = 0; line < kLines; ++line) {
        const TextOrigin origin = messageLineOrigin(line);
        if (const char* text = frame.drawn.textAt(origin.x, origin.y, kMessageType.text)) {
            std::strncpy(lines[line], text, kMessageLineBytes - 1);
        }
    }
    if (lines[0][0] != '\0') keepLines(lines, language);
}

int PageHistory::slot(int age) const {
    return ((next_ - 1 - age) % kPages + kPages) % kPages;
}

const PageHistory::Page& PageHistory::page(int age) const {
    return pages_[slot(age)];
}

Language PageHistory::language(int age) const {
    return languages_[slot(age)];
}

}  // namespace orv
