// The scenario converter over a hostile source file: the input stands in for one of the ten
// scenario files (the first byte picks which; the others are left empty, which keeps each run
// short). The converter lists the problems it finds, each naming its file; it never crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Scenario.h"
#include "story/ScenarioText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orv;
    using namespace orv::scenario;
    if (size == 0) return 0;
    std::vector<SourceFile> chapters;
    for (int chapter = 0; chapter < kStoryChapters; ++chapter) {
        chapters.push_back({"chapter" + std::to_string(chapter) + ".txt", {}});
    }
    SourceFile dialogue{"dialogue.txt", {}};
    SourceFile& hostile = data[0] % 10 == 0 ? dialogue : chapters[data[0] % 10 - 1];
    hostile.text.assign(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Scenario scenario = convertScenario(chapters, dialogue);
    for (const std::string& error : scenario.errors) {
        orv::fuzz::require(error.find(".txt") != std::string::npos, "a problem names its file");
    }
    for (const auto& chapter : scenario.story) {
        for (const std::string& row : chapter) {
            orv::fuzz::require(row.find('\0') == std::string::npos, "no row holds a zero byte");
        }
    }
    return 0;
}
