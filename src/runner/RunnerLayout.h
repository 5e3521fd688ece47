#pragma once

#include <cstdint>

#include "platform/Platform.h"

namespace orv {

// Colours and places shared by the runner's frame and its retry prompt.

constexpr Colour kRunnerRoadColour{100, 200, 100};
constexpr Colour kRunnerLightColour{200, 200, 200};  // the road stripe and the prompt's selection
constexpr Colour kRunnerBarColour{0, 0, 0};
constexpr Colour kRunnerTextColour{255, 255, 255};

// Where the runner stands at the start of a run, on the road.
constexpr int32_t kRunnerStartX = 300;
constexpr int32_t kRunnerRoadY = 300;

}  // namespace orv
