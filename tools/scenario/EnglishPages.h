#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ScenarioSource.h"

namespace orv::scenario {

// How the message window sets English: lines no wider than the window, a page no longer than its
// lines, widths measured in the English face at the window's size.
struct EnglishWindow {
    int width = 0;  // in pixels
    int lines = 0;
    std::function<int(std::string_view utf8)> measure;
};

// The marks of a page, {w} (a short pause), {s} (wait for a key) and {g} (hand over), take no
// place on a line. Control rows and "== N" block heads are not pages.
std::string withoutMarks(std::string_view page);
bool isControlRow(std::string_view row);

// Breaks an English page between words, each line as full as the window allows. A word wider
// than the window, or a page that needs more lines than the window has, adds a message starting
// with `where` to `errors`. Returns the lines.
std::vector<std::string> breakEnglishPage(std::string_view page, const EnglishWindow& window,
                                          const std::string& where,
                                          std::vector<std::string>& errors);

}  // namespace orv::scenario
