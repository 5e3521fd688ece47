#pragma once

#include <string>

#include "Scenario.h"

namespace orv::scenario {

// C++ source defining the game's two text tables from a checked scenario. Only the rows in use
// are written; the rest of each table is zero.
std::string tablesSource(const Scenario& scenario);

}  // namespace orv::scenario
