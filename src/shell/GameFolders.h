#pragma once

#include <string>

#include "shell/CommandLine.h"

namespace orv {

// Where the game reads its pack and keeps the player's files.
struct GameFolders {
    std::string data;
    std::string save;
};

// The pack: --data, else `data` beside the executable (the game in its build tree), else the pack
// installed with it (../share/games/orvenna from games/), so an installed tree can be moved.
// The player's files: --save-dir, else `save` in the working folder for the game in its build
// tree (as tests and tools expect), else $XDG_DATA_HOME/orvenna (~/.local/share/orvenna); the
// folder is made by the first save, not here.
// False with a one-line message naming the places tried when either cannot be found.
bool findGameFolders(const CommandLine& options, const std::string& executableDir,
                     GameFolders& folders, std::string& error);

}  // namespace orv
