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
#include "support/TempFolder.h"

namespace orv::bench {
namespace {

constexpr int kRepeats = 15;

struct Timing {
    double median = 0, fastest = 0, slowest = 0;
    int renderCalls = 0;
};

// Runs `frame` once, then kRepeats times more, timed, each after an untimed `prepare`: the
// first also makes the textures the frame needs for the first time.
template <class Prepare, class Frame>
Timing timeRepeats(SdlPlatform& platform, Prepare prepare, Frame frame) {
    std::vector<double> millis;
    Timing timing;
    for (int repeat = 0; repeat <= kRepeats; ++repeat) {
        prepare();
        const double micros = BenchGame::timed(frame);
        if (repeat > 0) millis.push_back(micros / 1000.0);
        timing.renderCalls = platform.renderCalls();
    }
    std::sort(millis.begin(), millis.end());
    timing.median = millis[millis.size() / 2];
    timing.fastest = millis.front();
    timing.slowest = millis.back();
    return timing;
}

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
        timings.push_back(timeRepeats(
            platform, [&] { *state = *moment; }, [&] { runFrame(*state, *comforts, platform); }));
    }
    platform.shutdown();
    return timings;
}

// The floor under a moment: its finished pixels as one picture, drawn with one copy call and
// presented, as the frame itself is. No game logic, no blending, each pixel filled once.
std::vector<Timing> timeFloors(const std::vector<ScreenPixels>& screens) {
    test::TempFolder folder("orvenna-bench-floor");
    std::vector<Timing> timings;
    for (size_t i = 0; i < screens.size(); ++i) {
        const ScreenPixels& screen = screens[i];
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(screen.argb.data()), screen.width, screen.height, 32,
            screen.width * 4, SDL_PIXELFORMAT_ARGB8888));
        const std::string file = (folder.path() / ("floor" + std::to_string(i) + ".bmp")).string();
        if (!surface || SDL_SaveBMP(surface.get(), file.c_str()) != 0) return {};
    }
    SdlPlatform platform(test::offscreenDrawing(folder.path().string()));
    if (platform.initialise() != 0) return timings;
    for (size_t i = 0; i < screens.size(); ++i) {
        const ImageHandle picture =
            platform.loadImage(("floor" + std::to_string(i) + ".bmp").c_str());
        timings.push_back(timeRepeats(
            platform, [] {},
            [&] {
                platform.pumpMessages();
                platform.clearScreen();
                platform.drawImage(0, 0, picture, false);
                platform.present();
            }));
    }
    platform.shutdown();
    return timings;
}

// Each moment drawn one copy call a picture, in batches, and as its floor, side by side.
void renderedFrames() {
    std::vector<std::unique_ptr<GameState>> before;
    for (const test::HeavyFrame& frame : test::kHeavyFrames) {
        before.push_back(frame.before(ORVENNA_BENCH_DATA_DIR));
    }
    std::string driver;
    const std::vector<Timing> perSprite = timeMoments(before, false, driver);
    const std::vector<Timing> batched = timeMoments(before, true, driver);
    const std::vector<Timing> floors =
        timeFloors(test::drawMoments(before, ORVENNA_BENCH_DATA_DIR, true));
    if (perSprite.size() != before.size() || batched.size() != before.size() ||
        floors.size() != before.size()) {
        std::printf("the renderer cannot start here\n");
        return;
    }
    std::printf(
        "SDL render driver: %s; milliseconds a frame over %d draws (median, fastest, "
        "slowest) and SDL render calls a frame; the floor is the finished frame drawn as one "
        "picture\n",
        driver.c_str(), kRepeats);
    std::printf("%-34s %-36s %-36s %-8s %-26s %s\n", "", "one copy a picture", "batched",
                "speed-up", "floor", "batched/floor");
    for (size_t i = 0; i < before.size(); ++i) {
        const Timing& a = perSprite[i];
        const Timing& b = batched[i];
        const Timing& f = floors[i];
        std::printf(
            "%-34s %6.2f %6.2f %6.2f ms %6d calls  %6.2f %6.2f %6.2f ms %6d calls  %5.1fx    "
            "%6.2f %6.2f %6.2f ms  %5.1fx\n",
            test::kHeavyFrames[i].name, a.median, a.fastest, a.slowest, a.renderCalls, b.median,
            b.fastest, b.slowest, b.renderCalls, a.median / b.median, f.median, f.fastest,
            f.slowest, b.median / f.median);
    }
}

const BenchPart rendered("Rendered frames through SDL off screen, unpaced", renderedFrames);

}  // namespace
}  // namespace orv::bench
