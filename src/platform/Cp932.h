#pragma once

#include <string>
#include <string_view>

namespace orv {

// The game stores its text in code page 932 (Shift-JIS); drawing and dumps need Unicode.
std::string cp932ToUtf8(std::string_view cp932);
std::string utf8ToCp932(std::string_view utf8);

}  // namespace orv
