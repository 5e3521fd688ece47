// Resident memory of the window's back end over the whole game: the whole-game bot's recording
// replayed off screen without pacing, in a fresh process.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "BenchSupport.h"
#include "comforts/Comforts.h"
#include "platform/sdl/SdlPlatform.h"
#include "replay/ReplayLog.h"
#include "save/SaveFiles.h"
#include "shell/Shell.h"
#include "support/GameBot.h"
#include "support/HeavyFrames.h"
#include "support/TempFolder.h"

namespace orv::bench {
namespace {

constexpr double kMegabyte = 1048576.0;
// Frames between two full looks at what the memory holds.
constexpr int kBreakdownInterval = 60;

// The whole-game bot's session from start-up, with the heroine's hits off, as a recording, and
// the number of frames it played.
std::string wholeGameRecording(int& frames) {
    test::TempFolder saves("orvenna-bench-saves");
    setSaveFolder(saves.path().string());
    HeadlessPlatform platform(benchOptions());
    auto state = makeGameState();
    test::BotRun run(*state, platform);
    ReplayLog recorder;
    // Runs after each frame of the bot and holds references to recorder and platform, so both must
    // outlive the run.
    run.onFrame = [&](const GameState& g) { recorder.afterFrame(g, platform.heldKeys()); };
    const bool played = static_cast<bool>(test::playWholeGame(run));
    // Points the game away from the temporary folder before that folder goes out of scope.
    setSaveFolder("save");
    frames = run.framesPlayed;
    return played ? recorder.recording(1) : std::string();
}

// What the memory holds at one moment, in bytes.
struct Holding {
    long long total = 0, libraries = 0, heap = 0, pictures = 0, spares = 0, text = 0;
    int frame = 0;
};

// The rest is the total less libraries and heap: 150 MB with 40 of libraries and 60 of heap leaves
// 50. Pictures, spares and text cache are shown beside that split and not subtracted from it.
void printHolding(const char* label, const Holding& h) {
    std::printf(
        "%-34s %6.1f MB: shared libraries %5.1f, heap %5.1f, the rest %5.1f; of these pictures' "
        "textures %5.1f, spare %4.1f, text cache %4.1f\n",
        label, h.total / kMegabyte, h.libraries / kMegabyte, h.heap / kMegabyte,
        (h.total - h.libraries - h.heap) / kMegabyte, h.pictures / kMegabyte, h.spares / kMegabyte,
        h.text / kMegabyte);
}

// Records here and replays in a child process, so the memory the bot and the recorder used does
// not count in the child's figures.
void wholeGameMemory() {
    int frames = 0;
    const std::string recording = wholeGameRecording(frames);
    if (recording.empty()) {
        std::printf("the bot did not get through the game\n");
        return;
    }
    test::TempFolder folder("orvenna-bench-replay");
    const std::string script = (folder.path() / "whole-game.txt").string();
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the child opens it.
    std::ofstream(script) << recording;
    std::filesystem::create_directories(folder.path() / "save");
    // popen goes through a shell, where /proc/self would mean another process; the number fixes
    // the path to this program.
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --whole-game " +
                                script + " " + std::to_string(frames) + " " +
                                (folder.path() / "save").string();
    // Declared after the folder, so it is destroyed first: pclose waits for the child to end while
    // its script and saves still exist.
    std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
    char line[512];
    while (child && std::fgets(line, sizeof line, child.get())) std::fputs(line, stdout);
}

const BenchPart memory("Memory over the whole game in the window (fresh process)", wholeGameMemory);

// The first two numbers in statm are the whole size and the resident size, both in pages. With
// pages of 4096 bytes, 10000 resident pages give 40960000 bytes.
long long residentNow() {
    std::ifstream status("/proc/self/statm");
    long long pages = 0, resident = 0;
    status >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The resident figures are multiplied by 1024 to reach bytes, the unit of the other fields; the
// long long factor keeps the product from overflowing an int.
Holding holding(const SdlPlatform& platform, int frame) {
    const Resident now = resident();
    const PictureStore::Uploads uploads = platform.pictureUploads();
    return {now.total * 1024LL,
            now.libraries * 1024LL,
            now.heap * 1024LL,
            uploads.textureBytes,
            uploads.spareBytes,
            platform.textCacheBytes(),
            frame};
}

}  // namespace

// Runs in the child. Returns 1 when the script does not parse or start-up fails, and 0 once the
// report is printed, even if the replay went out of step.
int replayWholeGameInWindow(const std::string& scriptFile, int frames,
                            const std::string& saveFolder) {
    std::ifstream in(scriptFile);
    std::stringstream text;
    text << in.rdbuf();
    InputScript script;
    std::string error;
    if (!InputScript::parse(text.str(), script, error)) {
        std::printf("%s\n", error.c_str());
        return 1;
    }
    // Set before start-up, so the game uses the folder made for this replay from the beginning.
    setSaveFolder(saveFolder);
    SdlOptions options = test::offscreenDrawing(ORVENNA_BENCH_DATA_DIR);
    options.script = script;
    SdlPlatform platform(options);
    auto state = makeGameState();
    GameState& g = *state;
    auto comforts = std::make_unique<Comforts>();
    // This return comes before the watcher starts; leaving later without joining the thread would
    // end the program.
    if (startUp(g, platform) != 0) return 1;
    g.heroineHitsOff = 1;

    // A watcher catches what the frame loop cannot see: the peak inside the movie and waits.
    std::atomic<bool> done = false;
    std::atomic<long long> peak = 0;
    std::atomic<int> peakFrame = 0, frameNow = 0;
    std::thread watcher([&] {
        while (!done) {
            // Only this thread writes peak and peakFrame, so a plain compare and store is enough.
            // The main thread reads them after the join.
            if (const long long now = residentNow(); now > peak) {
                peak = now;
                peakFrame = frameNow.load();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    const auto started = std::chrono::steady_clock::now();
    // Taken once start-up is over, and also the first value of largest, so a later frame must
    // exceed it to replace it.
    const Holding afterLoading = holding(platform, 0);
    Holding largest = afterLoading;
    ReplayLog checker(&script);
    std::optional<Desync> desync;
    for (int frame = 0; frame < frames && !desync; ++frame) {
        // Stored before the frame runs, so a peak inside a long frame is credited to that frame
        // and not to the one before.
        frameNow = frame;
        if (runFrame(g, *comforts, platform) != FrameResult::Played) break;
        desync = checker.afterFrame(g, platform.heldKeys());
        // The full breakdown is taken at frames 0, 60, 120 and so on, so the largest holding may
        // be lower than the watcher's peak.
        if (frame % kBreakdownInterval == 0) {
            if (const Holding now = holding(platform, frame); now.total > largest.total) {
                largest = now;
            }
        }
    }
    // Must come before the join, since the watcher loops until it sees the flag; it may still
    // finish one sleep of 20 ms.
    done = true;
    watcher.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // frameNow counts from zero, so 999 as the last frame begun is printed as 1000.
    std::printf("%d frames replayed in %.0f s (%s)\n", frameNow.load() + 1, seconds,
                desync ? desync->message().c_str() : "every fingerprint matched");
    printHolding("resident after loading", afterLoading);
    std::printf("%-34s %6.1f MB at frame %d\n", "peak, sampled every 20 ms", peak / kMegabyte,
                peakFrame.load());
    printHolding("largest at a frame's end", largest);
    std::printf("%-34s frame %d\n", "", largest.frame);
    const PictureStore::Uploads uploads = platform.pictureUploads();
    std::printf("slowest frame at making textures: %.2f ms for %d pictures (the last %s)\n",
                uploads.slowestFrameMs, uploads.slowestFramePictures,
                uploads.slowestFrameFile.c_str());
    std::printf("slowest frame at making one picture ahead of its scene: %.2f ms\n",
                uploads.slowestAheadMs);
    std::printf(
        "goal: under 170 MB after loading, under 200 MB at the peak, no frame over 16 ms "
        "for its textures\n");
    platform.shutdown();
    return 0;
}

}  // namespace orv::bench
