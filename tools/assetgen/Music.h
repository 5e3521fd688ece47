#pragma once

#include <vector>

#include "Catalogue.h"

namespace orv::gen {

// The fourteen looping tunes of the game, in the order the game numbers them.
std::vector<SoundFile> musicFiles();

}  // namespace orv::gen
