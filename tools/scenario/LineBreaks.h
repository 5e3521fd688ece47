#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv::scenario {

// The window breaks a page every 33 characters wherever they fall, so the text itself keeps the
// rule of Japanese typesetting: no line of the window may start with a closing mark, a
// punctuation mark, the long-vowel bar, a small kana or an iteration mark, none may end with an
// opening bracket, and none may cut a doubled …… or ―― in two.
// `page` is the page as written (UTF-8, control letters included: they take no place on a line).
// Each break that breaks the rule adds a message starting with `where` to `errors`.
void checkLineBreaks(std::string_view page, const std::string& where,
                     std::vector<std::string>& errors);

}  // namespace orv::scenario
