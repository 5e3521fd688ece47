#pragma once

#include "Canvas.h"

namespace orv::gen {

// Colours that run through the whole game's look.
inline constexpr Rgb kInk = rgb(35, 20, 25);
inline constexpr Rgb kPaper = rgb(250, 244, 225);
inline constexpr Rgb kShrineRed = rgb(205, 30, 40);
inline constexpr Rgb kGold = rgb(225, 180, 80);
inline constexpr Rgb kBlossom = rgb(255, 180, 205);
inline constexpr Rgb kNight = rgb(12, 14, 38);

}  // namespace orv::gen
