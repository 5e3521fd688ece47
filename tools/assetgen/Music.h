#pragma once

#include <vector>

#include "Catalogue.h"

namespace orv::gen {

// The fourteen looping tunes of the game, in the order the game numbers them.
std::vector<SoundFile> musicFiles();

// The opening theme's first `seconds` as mono samples at `rate`, fading out over the last second.
std::vector<float> openingThemeExcerpt(double seconds, int rate);

}  // namespace orv::gen
