/*
 * Measures the resident memory of the loaded game and sets it beside the size of the pack's
 * pictures. memoryAfterLoading has residentOf start this same executable again with --resident for
 * each set-up, so that no run inherits memory from another. The child loads the game in
 * printResidentAfterLoading, measures itself with resident and prints three numbers, which the
 * parent reads from a pipe. Both ends must keep their order: total, libraries, heap. The figures
 * come from Linux's /proc.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "BenchSupport.h"
#include "platform/BmpHeader.h"
#include "platform/sdl/SdlPlatform.h"
#include "shell/Shell.h"
#include "support/HeavyFrames.h"

namespace orv::bench {

Resident resident() {
    Resident kilobytes;
    std::ifstream maps("/proc/self/smaps");
    std::string mapping;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's first line opens with its address range, as in "7f10-7f20 r-xp", so a hyphen
        // comes before the first space. In "Rss: 4 kB" there is no hyphen, find returns npos and
        // the test fails.
        if (line.find('-') < line.find(' ')) {
            // Without a path the whole line is kept, which is how "[heap]" can still be found
            // below.
            mapping = line.find('/') != std::string::npos ? line.substr(line.find('/')) : line;
        } else if (line.rfind("Rss:", 0) == 0) {
            const long rss = std::stol(line.substr(4));
            kilobytes.total += rss;
            if (mapping.find(".so") != std::string::npos) kilobytes.libraries += rss;
            if (mapping.find("[heap]") != std::string::npos) kilobytes.heap += rss;
        }
    }
    return kilobytes;
}

namespace {

// Every picture of the pack at 32 bits a pixel, as the game holds them once loaded.
long long pictureBytes() {
    long long bytes = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(ORVENNA_BENCH_DATA_DIR)) {
        if (entry.path().extension() != ".bmp") continue;
        if (const auto size = readBmpSize(entry.path().string())) {
            // The long long factor keeps the product from being worked out in int. A 640 x 480
            // picture adds 1228800 bytes.
            bytes += 4LL * size->width * size->height;
        }
    }
    return bytes;
}

// Resident memory of a fresh bench process that started the game on one back end, with the
// environment settings `environment` ("NAME=value ...").
Resident residentOf(const char* backEnd, const std::string& environment = "") {
    // The process id is spelled out because /proc/self, resolved by the shell that popen starts,
    // would not name this program.
    const std::string command =
        environment + " /proc/" + std::to_string(getpid()) + "/exe --resident " + backEnd;
    std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
    Resident kilobytes;
    if (!child || std::fscanf(child.get(), "%ld %ld %ld", &kilobytes.total, &kilobytes.libraries,
                              &kilobytes.heap) != 3) {
        // A child that fails prints no numbers, so its row shows zeros.
        return {};
    }
    return kilobytes;
}

void memoryAfterLoading() {
    const double pictures = pictureBytes() / 1048576.0;
    std::printf("pictures of the pack at 32 bits a pixel: %.1f MB\n", pictures);
    const struct {
        const char* label;
        const char* backEnd;
        const char* environment;
    } runs[] = {
        {"headless", "headless", ""},
        {"window", "window", ""},
        // Without the GL driver: how much of the window's memory is the driver's own.
        {"window, SDL software renderer", "window", "SDL_RENDER_DRIVER=software"},
    };
    for (const auto& run : runs) {
        const Resident kilobytes = residentOf(run.backEnd, run.environment);
        std::printf(
            "resident after loading, %-30s %6.1f MB (shared libraries %5.1f MB, heap "
            "%5.1f MB)\n",
            run.label, kilobytes.total / 1024.0, kilobytes.libraries / 1024.0,
            kilobytes.heap / 1024.0);
    }
    std::printf("goal for the window: under %.1f MB (1.3 x pictures + 40 MB)\n",
                1.3 * pictures + 40.0);
}

const BenchPart memory("Memory after loading (each in a fresh process)", memoryAfterLoading);

}  // namespace

int printResidentAfterLoading(const std::string& backEnd) {
    auto state = makeGameState();
    std::unique_ptr<Platform> platform;
    if (backEnd == "headless") {
        platform = std::make_unique<HeadlessPlatform>(benchOptions());
    } else {
        platform = std::make_unique<SdlPlatform>(test::offscreenDrawing(ORVENNA_BENCH_DATA_DIR));
    }
    if (startUp(*state, *platform) != 0) return 1;
    auto comforts = std::make_unique<Comforts>();
    // One frame runs before measuring, so what it allocates is counted too.
    runFrame(*state, *comforts, *platform);
    const Resident kilobytes = resident();
    std::printf("%ld %ld %ld\n", kilobytes.total, kilobytes.libraries, kilobytes.heap);
    return 0;
}

}  // namespace orv::bench
