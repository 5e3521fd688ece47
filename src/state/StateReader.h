#pragma once

#include <string>
#include <string_view>

#include "state/GameState.h"

namespace orv {

// Reads back a state written by writeStateJson, which may come from another machine: every
// field in the dump's order under its name, every array of its exact length, every slot at a
// place inside its array, every number inside its field's type, and nothing else. The text must
// be exactly what writeStateJson writes for the state read (so a hand-edited spelling of a value
// is refused too).
//
// Every field of `g` is read; of the slots the dump leaves out (those not live) only `active` is
// set to 0, the rest of them kept as `g` had them (pictures the start-up gave them, for one). On
// success the bullet pools' live ranges end after their last live slot. On a refusal returns false
// with a one-line reason; `g` is then left half-read.
bool readStateJson(std::string_view text, GameState& g, std::string& error);

// Reads back, the same way, what writeIdleSlotsJson wrote, into the slots that readStateJson left
// not live.
bool readIdleSlotsJson(std::string_view text, GameState& g, std::string& error);

}  // namespace orv
