#include <cstdio>

#include "BenchSupport.h"

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("Logic time per frame on the headless back end (%s build)\n", ORVENNA_BENCH_BUILD);
    for (const auto& [name, run] : orv::bench::benchParts()) {
        std::printf("\n== %s\n", name.c_str());
        run();
    }
    return 0;
}
