#pragma once

#include <string>

namespace orv {

// The player's own folders, as the desktop's conventions (the XDG base and user directories)
// name them. Each is empty when the home folder cannot be found.

// $XDG_DATA_HOME, else ~/.local/share.
std::string userDataHome();

// XDG_PICTURES_DIR as the desktop's user-dirs.dirs (or else the environment) sets it, else
// ~/Pictures.
std::string userPicturesFolder();

}  // namespace orv
