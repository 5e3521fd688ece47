#pragma once

#include <cstdint>

#include "state/GameState.h"

namespace orv {

// A 64-bit fingerprint of the whole state, taken over the fields as the state dump writes them
// (live slots only, numbers in their exact shortest form), never over raw bytes: padding and the
// leftovers of freed slots cannot make two equal plays differ.
uint64_t stateHash(const GameState& g);

}  // namespace orv
