#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "platform/DataPath.h"
#include "platform/InputScript.h"
#include "platform/StopSignals.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "replay/AttemptRecorder.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayList.h"
#include "replay/ReplayLog.h"
#include "replay/ReplayPlayback.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayWatch.h"
#include "save/PracticeRecords.h"
#include "save/SaveFiles.h"
#include "save/SaveFolderLock.h"
#include "save/WholeFileRead.h"
#include "save/WholeFileWrite.h"
#include "shell/CommandLine.h"
#include "shell/GameFolders.h"
#include "shell/Shell.h"
#include "shell/StartingLanguage.h"
#include "shell/StartingPoint.h"
#include "shell/Trace.h"
#include "state/AssetCatalogue.h"
#include "state/GameState.h"
#include "state/StateDump.h"

namespace {

using namespace orv;

int writeStateDump(const GameState& g, const std::string& file) {
    std::ofstream dump(file, std::ios::binary);
    writeStateJson(g, dump);
    if (!dump) {
        std::cerr << "orvenna: cannot write " << file << "\n";
        return 1;
    }
    return 0;
}

// The keys of a replay being played: handed to the game in place of the devices', and in the
// window the watcher's own keys read from the devices.
template <class Backend>
ReplayControls replayControls(Backend& platform) {
    ReplayControls controls;
    if constexpr (std::is_same_v<Backend, HeadlessPlatform>) {
        controls.giveGame = [&](KeySet keys) { platform.setHeldKeys(keys); };
    } else {
        controls.giveGame = [&](KeySet keys) { platform.holdKeys(keys); };
        controls.watcher = [&] { return platform.deviceKeys(); };
    }
    return controls;
}

// Watches the replay chosen in the replay list. In the window the player watches it there.
// Headless there is no one watching: it plays through at full speed, as a check does, on a
// platform of its own, so that an input script's frames go on counting the game's own.
template <class Backend>
void watchFromTheList(Backend& platform, GameState& g, const std::string& dataDir) {
    if constexpr (std::is_same_v<Backend, HeadlessPlatform>) {
        HeadlessPlatform watching({dataDir, 1, 0});
        if (startUp(*makeGameState(), watching) == -1) return;
        watchRequestedReplay(g, watching, watching.randomSource(), replayControls(watching));
        watching.shutdown();
    } else {
        if (watchRequestedReplay(g, platform, platform.randomSource(), replayControls(platform))) {
            reloadImagesForLanguage(g, platform);
        }
        platform.holdKeys(std::nullopt);
    }
}

// Runs the frame loop on `platform` and writes what the command line asked for afterwards.
// Returns 3 when the replayed script's state fingerprints show that the run went out of step.
template <class Backend>
int play(Backend& platform, const CommandLine& options, uint64_t seed, const InputScript& script,
         const std::string& dataDir) {
    auto state = makeGameState();
    GameState& g = *state;
    g.language = startingLanguage(options.language, std::cerr);
    auto comforts = std::make_unique<Comforts>();
    if (startUp(g, platform) == -1) return -1;
    if (options.stage != 0) startAtStage(g, platform, options.stage);
    if (options.boss != 0) startAtBoss(g, platform, options.boss);
    if (options.story) startAtStory(g, platform, *options.story);
    if (options.practiceStage != 0) startPractice(g, platform, options.practiceStage, false);
    if (options.practiceBoss != 0) startPractice(g, platform, options.practiceBoss, true);

    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile, std::ios::binary);
        if (!trace) {
            std::cerr << "orvenna: cannot write " << options.traceFile << "\n";
            return 1;
        }
    }
    ReplayLog replay(&script);
    AttemptRecorder recorder(std::filesystem::path(saveFolder()) / "replays");
    std::optional<Desync> desync;
    int iterations = 0;
    while (!desync && (options.frames < 0 || iterations < options.frames)) {
        const int scene = g.scene;
        recorder.beforeFrame(g, platform.randomSource(), *comforts);
        const bool fieldPaused = comforts->pause.open;
        const FrameResult result = runFrame(g, *comforts, platform);
        if (result == FrameResult::Ended) break;
        // A replay loads before its first frame, so the loading frames are left out.
        if (result == FrameResult::Played) {
            desync = replay.afterFrame(g, platform.heldKeys());
            recorder.afterFrame(g, platform.heldKeys(), fieldPaused);
            if (g.replayWatchRequest != 0) watchFromTheList(platform, g, dataDir);
        }
        if constexpr (std::is_same_v<Backend, HeadlessPlatform>) {
            if (trace.is_open()) writeTraceLine(iterations, scene, platform.lastFrame(), trace);
        }
        ++iterations;
    }
    platform.shutdown();
    if (desync) std::cerr << "orvenna: " << options.inputFile << ": " << desync->message() << "\n";

    if (!options.dumpStateFile.empty() && writeStateDump(g, options.dumpStateFile) != 0) return 1;

    if (!options.recordFile.empty() &&
        !writeWholeFile(options.recordFile, replay.recording(seed)).empty()) {
        std::cerr << "orvenna: cannot write " << options.recordFile << "\n";
        return 1;
    }
    return desync ? 3 : 0;
}

// The player's keys and pad buttons, kept beside the save files.
std::string keyMapFile() {
    return (std::filesystem::path(saveFolder()) / "controls.conf").string();
}

// Plays a stage replay from the start it names: watched in the window, or checked headless at full
// speed. Nothing of it reaches the save files. 0 when it played through matching every recorded
// fingerprint, 3 when it went out of step, 2 when the file is refused.
template <class Backend>
int playReplayFile(Backend& platform, const CommandLine& options, ReplayFile file) {
    holdBackSaveWrites(true);
    auto state = makeGameState();
    GameState& g = *state;
    // Until the replay's own start state says which it was played in, the player's language.
    g.language = startingLanguage(options.language, std::cerr);
    if (startUp(g, platform) == -1) return -1;
    if (!finishLoading(platform, static_cast<Language>(g.language))) return 0;
    ReplayPlayer replay(std::move(file));
    std::string error;
    const int playersLanguage = g.language;
    if (!replay.begin(g, platform.randomSource(), error)) {
        platform.shutdown();
        std::cerr << "orvenna: " << options.replayFile << ": " << error << "\n";
        return 2;
    }
    if (g.language != playersLanguage) reloadImagesForLanguage(g, platform);
    const int status =
        playReplay(g, platform, replay, replayControls(platform), options.replayFile);
    platform.shutdown();
    if (!options.dumpStateFile.empty() && writeStateDump(g, options.dumpStateFile) != 0) return 1;
    return status;
}

int replayMain(const CommandLine& options, const std::string& dataDir) {
    std::string text, error;
    ReplayFile file;
    if (!readWholeFile(options.replayFile, text)) {
        std::cerr << "orvenna: cannot read " << options.replayFile << "\n";
        return 2;
    }
    if (!parseReplay(text, file, error)) {
        std::cerr << "orvenna: " << options.replayFile << ": " << error << "\n";
        return 2;
    }
    if (options.headless) {
        HeadlessPlatform platform({dataDir, 1, 0});
        return playReplayFile(platform, options, std::move(file));
    }
    SdlOptions window;
    window.dataDir = dataDir;
    window.keyMapFile = keyMapFile();
    SdlPlatform platform(std::move(window));
    return playReplayFile(platform, options, std::move(file));
}

// Whether the records of the save folder let stage `stage` be practised.
bool practiceReachedHere(int stage) {
    auto state = makeGameState();
    readUnlockRecords(*state);
    return practiceReached(state->stageRecords, stage);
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
    catchStopSignals();
    joinReplayList();
    const std::string& dataDir = folders.data;
    if (!options.replayFile.empty()) return replayMain(options, dataDir);
    if (const int stage = std::max(options.practiceStage, options.practiceBoss);
        stage != 0 && !practiceReachedHere(stage)) {
        std::cerr << "orvenna: "
                  << (options.practiceBoss != 0 ? "--practice-boss " : "--practice-stage ") << stage
                  << ": stage " << stage << " is not reached in this save folder yet (clear stage "
                  << stage - 1 << " in a run first)\n";
        return 2;
    }
    // Says at once when another copy holds the folder; the first save takes it otherwise.
    claimSaveFolder(folders.save, false);
    InputScript script;
    if (!options.inputFile.empty()) {
        std::string text;
        if (!readWholeFile(options.inputFile, text)) {
            std::cerr << "orvenna: cannot read " << options.inputFile << "\n";
            return 2;
        }
        if (!InputScript::parse(text, script, error)) {
            std::cerr << "orvenna: " << options.inputFile << ": " << error << "\n";
            return 2;
        }
    }
    const uint64_t seed =
        options.seed.value_or(options.headless ? 1 : static_cast<uint64_t>(std::time(nullptr)));

    if (options.headless) {
        HeadlessPlatform platform({dataDir, seed, 0});
        platform.setInputScript(script);
        return play(platform, options, seed, script, dataDir);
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
        .keyMapFile = keyMapFile(),
    });
    return play(platform, options, seed, script, dataDir);
}
