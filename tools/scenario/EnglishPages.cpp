/*
 * Breaks English story pages into lines that fit the message window and tells control rows from
 * text. breakEnglishPage splits a page into words, fills each line as far as the window's own
 * measure allows, and reports words or pages that do not fit. The marks in braces stay in the
 * lines but are taken out by withoutMarks before measuring, so they cost no width.
 */
#include "EnglishPages.h"

namespace orv::scenario {

namespace {

// withoutMarks skips three bytes for any of these, so a mark of another length needs a change
// there.
constexpr std::string_view kMarks[] = {"{w}", "{s}", "{g}"};
// Letters that stand alone on a row to drive the story (stills, music, movies, hand-overs).
constexpr std::string_view kControlLetters = "ctmoey012345678";

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        // find gives npos for the last word, and min turns that into the end of the text. The
        // words are views, valid only as long as the text is.
        const size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

}  // namespace

std::string withoutMarks(std::string_view page) {
    std::string text;
    for (size_t at = 0; at < page.size();) {
        bool mark = false;
        for (std::string_view m : kMarks) mark = mark || page.substr(at).starts_with(m);
        if (mark) {
            at += 3;
        } else {
            text += page[at++];
        }
    }
    return text;
}

bool isControlRow(std::string_view row) {
    return (row.size() == 1 && kControlLetters.find(row[0]) != std::string_view::npos) ||
           row.starts_with("== ");
}

std::vector<std::string> breakEnglishPage(std::string_view page, const EnglishWindow& window,
                                          const std::string& where,
                                          std::vector<std::string>& errors) {
    // Lines keep their marks where they stand; only the words' letters are measured.
    std::vector<std::string> lines;
    for (std::string_view word : wordsOf(page)) {
        const std::string letters = withoutMarks(word);
        // A word that is too wide is reported but still placed, so the later words are checked in
        // the same pass.
        if (window.measure(letters) > window.width) {
            errors.push_back(where + "the word \"" + letters +
                             "\" is wider than the message window");
        }
        // A mark that opens the page has no word before it and starts the first line itself.
        if (!lines.empty() && letters.empty()) {
            lines.back() += word;  // a mark standing alone goes with the word before it
            continue;
        }
        if (!lines.empty()) {
            // The whole candidate line is measured again, space included, instead of adding up
            // word widths.
            const std::string longer = lines.back() + " " + std::string(word);
            if (window.measure(withoutMarks(longer)) <= window.width) {
                lines.back() = longer;
                continue;
            }
        }
        lines.emplace_back(word);
    }
    // lines[window.lines] is the first line that does not fit: with room for 3 and 4 lines made,
    // it is lines[3]. The lines are returned even then, so callers have to look at errors.
    if (static_cast<int>(lines.size()) > window.lines) {
        errors.push_back(where + "the page runs to " + std::to_string(lines.size()) +
                         " lines; the message window holds " + std::to_string(window.lines) +
                         " (it overflows from \"" + withoutMarks(lines[window.lines]) +
                         "\"): shorten it or split it into two pages in both languages");
    }
    return lines;
}

}  // namespace orv::scenario
