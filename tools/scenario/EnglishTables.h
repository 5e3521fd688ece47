#pragma once

#include <string>
#include <vector>

#include "EnglishPages.h"
#include "ScenarioSource.h"

namespace orv::scenario {

// The English scenario as the game's tables hold it (see kEnglishStoryText): the story's rows by
// chapter and the dialogues' rows by block, and every problem found on the way.
struct EnglishScenario {
    std::vector<std::vector<std::string>> story;
    std::vector<std::vector<std::string>> dialogue;
    std::vector<std::string> errors;
};

// Sets, encodes and checks the nine English chapter files (in chapter order) and the English
// dialogue file. Each message names the file, the line and the page.
EnglishScenario convertEnglishScenario(const std::vector<SourceFile>& chapters,
                                       const SourceFile& dialogue, const EnglishWindow& window);

// The C++ source of the English tables.
std::string englishTablesSource(const EnglishScenario& scenario);

}  // namespace orv::scenario
