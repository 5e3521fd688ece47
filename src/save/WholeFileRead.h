#pragma once

#include <filesystem>
#include <string>

namespace orv {

// Reads the whole of a file from outside the game (an input script, a replay). False when it
// cannot be read or is larger than any the game writes (a replay of a day's frames, each with
// other keys, stays well below the limit).
bool readWholeFile(const std::filesystem::path& path, std::string& text);

}  // namespace orv
