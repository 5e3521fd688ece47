// orvenna_bench [WORD]: runs every part of the bench, or only those whose name holds WORD.
// orvenna_bench --soak SECONDS SEED: plays the game for that long as a restless player.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "BenchSupport.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--resident") {
        return orv::bench::printResidentAfterLoading(argv[2]);
    }
    if (argc == 5 && std::string_view(argv[1]) == "--whole-game") {
        return orv::bench::replayWholeGameInWindow(argv[2], std::atoi(argv[3]), argv[4]);
    }
    const bool onDisplay = argc == 5 && std::string_view(argv[4]) == "--on-display";
    if ((argc == 4 || onDisplay) && std::string_view(argv[1]) == "--soak") {
        return orv::bench::soak(std::atoi(argv[2]), std::strtoull(argv[3], nullptr, 10),
                                onDisplay);
    }
    const std::string only = argc > 1 ? argv[1] : "";
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("Frame times and memory of the heaviest scenes (%s build)\n", ORVENNA_BENCH_BUILD);
    for (const auto& [name, run] : orv::bench::benchParts()) {
        if (name.find(only) == std::string::npos) continue;
        std::printf("\n== %s\n", name.c_str());
        run();
    }
    return 0;
}
