#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/DataPath.h"
#include "platform/InputScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "save/SaveFiles.h"
#include "shell/CommandLine.h"
#include "shell/GameFolders.h"
#include "shell/Replay.h"
#include "shell/Shell.h"
#include "shell/StartingPoint.h"
#include "shell/Trace.h"
#include "state/GameState.h"
#include "state/StateDump.h"

namespace {

using namespace orv;

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Runs the frame loop on `platform` and writes what the command line asked for afterwards.
// Returns 3 when the replayed script's state fingerprints show that the run went out of step.
template <class Backend>
int play(Backend& platform, const CommandLine& options, uint64_t seed, const InputScript& script) {
    auto state = makeGameState();
    GameState& g = *state;
    auto comforts = std::make_unique<Comforts>();
    if (startUp(g, platform) == -1) return -1;
    if (options.stage != 0) startAtStage(g, platform, options.stage);
    if (options.boss != 0) startAtBoss(g, platform, options.boss);
    if (options.story) startAtStory(g, platform, *options.story);

    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile, std::ios::binary);
        if (!trace) {
            std::cerr << "orvenna: cannot write " << options.traceFile << "\n";
            return 1;
        }
    }
    ReplayLog replay(&script);
    std::optional<Desync> desync;
    int iterations = 0;
    while (!desync && (options.frames < 0 || iterations < options.frames)) {
        const int scene = g.scene;
        const FrameResult result = runFrame(g, *comforts, platform);
        if (result == FrameResult::Ended) break;
        // A replay loads before its first frame, so the loading frames are left out.
        if (result == FrameResult::Played) desync = replay.afterFrame(g, platform.heldKeys());
        if constexpr (std::is_same_v<Backend, HeadlessPlatform>) {
            if (trace.is_open()) writeTraceLine(iterations, scene, platform.lastFrame(), trace);
        }
        ++iterations;
    }
    platform.shutdown();
    if (desync) std::cerr << "orvenna: " << options.inputFile << ": " << desync->message() << "\n";

    if (!options.dumpStateFile.empty()) {
        std::ofstream dump(options.dumpStateFile, std::ios::binary);
        writeStateJson(g, dump);
        if (!dump) {
            std::cerr << "orvenna: cannot write " << options.dumpStateFile << "\n";
            return 1;
        }
    }

    if (!options.recordFile.empty() && !writeFile(options.recordFile, replay.recording(seed))) {
        std::cerr << "orvenna: cannot write " << options.recordFile << "\n";
        return 1;
    }
    return desync ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    std::string error;
    if (!parseCommandLine(argc, argv, options, error)) {
        std::cerr << "orvenna: " << error << "\n" << kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << helpText();
        return 0;
    }
    if (options.version) {
        std::cout << versionText();
        return 0;
    }
    GameFolders folders;
    if (!findGameFolders(options, executableDirectory(), folders, error)) {
        std::cerr << "orvenna: " << error << "\n";
        return 1;
    }
    setSaveFolder(folders.save);
    InputScript script;
    if (!options.inputFile.empty()) {
        std::string text;
        if (!readFile(options.inputFile, text)) {
            std::cerr << "orvenna: cannot read " << options.inputFile << "\n";
            return 2;
        }
        if (!InputScript::parse(text, script, error)) {
            std::cerr << "orvenna: " << options.inputFile << ": " << error << "\n";
            return 2;
        }
    }
    const std::string& dataDir = folders.data;
    const uint64_t seed =
        options.seed.value_or(options.headless ? 1 : static_cast<uint64_t>(std::time(nullptr)));

    if (options.headless) {
        HeadlessPlatform platform({dataDir, seed, 0});
        platform.setInputScript(script);
        return play(platform, options, seed, script);
    }
    const bool screenshot = !options.screenshotFile.empty();
    SdlPlatform platform({
        .dataDir = dataDir,
        .seed = seed,
        .script = script,
        .screenshotPath = options.screenshotFile,
        .screenshotIteration = screenshot ? options.frames - 1 : -1,
        .offscreen = screenshot,
        .windowModeSwitched = [](int windowed) { writeWindowMode(windowed); },
    });
    return play(platform, options, seed, script);
}
