#pragma once

#include <string>
#include <vector>

#include "Scenario.h"

namespace orv::scenario {

// C++ source defining the game's two text tables from a checked scenario. Only the rows in use
// are written; the rest of each table is zero.
std::string tablesSource(const Scenario& scenario);

// The C++ definition `declaration = { ... };` of rows grouped in parts (a chapter, a block), each
// row a string literal: the bytes `keptAsTheyAre` accepts as they are, every other byte a
// three-digit octal escape (a following digit can never extend it, and a second byte that happens
// to be a backslash or quote stays harmless).
std::string tableDefinition(const char* declaration,
                            const std::vector<std::vector<std::string>>& parts,
                            const char* partName, bool (*keptAsTheyAre)(char));

}  // namespace orv::scenario
