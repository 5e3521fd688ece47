#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "comforts/Comforts.h"
#include "platform/sdl/SdlPlatform.h"
#include "shell/Shell.h"
#include "support/HeavyFrames.h"

namespace orv::bench {
namespace {

constexpr int kRepeats = 15;

struct Timing {
    double median = 0, fastest = 0, slowest = 0;
    int renderCalls = 0;
};

// Draws each moment's frame through the real renderer off screen, without pacing: the game's
// logic, every draw and the present, from the same state each time.
std::vector<Timing> timeMoments(const std::vector<std::unique_ptr<GameState>>& before, bool batched,
                                std::string& driver) {
    SdlPlatform platform(test::offscreenDrawing(ORVENNA_BENCH_DATA_DIR, batched));
    auto state = makeGameState();
    auto comforts = std::make_unique<Comforts>();
    std::vector<Timing> timings;
    if (startUp(*state, platform) != 0) return timings;
    driver = platform.rendererName();
    for (const auto& moment : before) {
        std::vector<double> millis;
        Timing timing;
        for (int repeat = 0; repeat <= kRepeats; ++repeat) {
            *state = *moment;
            const double micros = BenchGame::timed([&] { runFrame(*state, *comforts, platform); });
            // The first also makes the textures the frame needs for the first time.
            if (repeat > 0) millis.push_back(micros / 1000.0);
            timing.renderCalls = platform.renderCalls();
        }
        std::sort(millis.begin(), millis.end());
        timing.median = millis[millis.size() / 2];
        timing.fastest = millis.front();
        timing.slowest = millis.back();
        timings.push_back(timing);
    }
    platform.shutdown();
    return timings;
}

// Each moment drawn one copy call a picture and in batches, side by side.
void renderedFrames() {
    std::vector<std::unique_ptr<GameState>> before;
    for (const test::HeavyFrame& frame : test::kHeavyFrames) {
        before.push_back(frame.before(ORVENNA_BENCH_DATA_DIR));
    }
    std::string driver;
    const std::vector<Timing> perSprite = timeMoments(before, false, driver);
    const std::vector<Timing> batched = timeMoments(before, true, driver);
    if (perSprite.size() != before.size() || batched.size() != before.size()) {
        std::printf("the renderer cannot start here\n");
        return;
    }
    std::printf(
        "SDL render driver: %s; milliseconds a frame over %d draws (median, fastest, "
        "slowest) and SDL render calls a frame\n",
        driver.c_str(), kRepeats);
    std::printf("%-34s %-36s %-36s %s\n", "", "one copy a picture", "batched", "speed-up");
    for (size_t i = 0; i < before.size(); ++i) {
        const Timing& a = perSprite[i];
        const Timing& b = batched[i];
        std::printf(
            "%-34s %6.2f %6.2f %6.2f ms %6d calls  %6.2f %6.2f %6.2f ms %6d calls  %5.1fx\n",
            test::kHeavyFrames[i].name, a.median, a.fastest, a.slowest, a.renderCalls, b.median,
            b.fastest, b.slowest, b.renderCalls, a.median / b.median);
    }
}

const BenchPart rendered("Rendered frames through SDL off screen, unpaced", renderedFrames);

}  // namespace
}  // namespace orv::bench
