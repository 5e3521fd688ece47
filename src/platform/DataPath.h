#pragma once

#include <string>

namespace orv {

// The file behind a path of the game's tables ("chara\heroine.bmp"), inside the data folder.
std::string dataFilePath(const std::string& dataDir, const char* gamePath);

}  // namespace orv

namespace orv {

// The folder holding the running program.
std::string executableDirectory();

}  // namespace orv
