#pragma once

#include <string>
#include <vector>

#include "ScenarioSource.h"

namespace orv::scenario {

// The scenario in code page 932: the story's rows by chapter and the dialogues' rows by block,
// and every problem found on the way. The tables are only good when `errors` is empty.
struct Scenario {
    std::vector<std::vector<std::string>> story;
    std::vector<std::vector<std::string>> dialogue;
    std::vector<std::string> errors;
};

// Reads, encodes and checks the nine chapter files (in chapter order) and the dialogue file.
Scenario convertScenario(const std::vector<SourceFile>& chapters, const SourceFile& dialogue);

}  // namespace orv::scenario
