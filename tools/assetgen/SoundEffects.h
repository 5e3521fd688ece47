#pragma once

#include <vector>

#include "Catalogue.h"

namespace orv::gen {

// The fifteen sound effects, SE 1 to SE 15 in the game's order.
std::vector<SoundFile> soundEffectFiles();

}  // namespace orv::gen
