#pragma once

#include <string>

namespace orv::gen {

// The opening movie, "OP.mpeg", about sixteen seconds: the title card over the moonlit sky,
// the heroine setting out, the five places of the stages one after another, and the title
// again, fading to black, over the opening theme. Cut from the pack's own stills, backgrounds
// and sprites. `english` letters it in English, for the pack's en folder. False if it cannot be
// written.
bool writeOpeningMovie(const std::string& path, bool english);

}  // namespace orv::gen
