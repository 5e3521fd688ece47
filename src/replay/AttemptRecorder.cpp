#include "replay/AttemptRecorder.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "save/SaveFiles.h"
#include "save/SaveFolderLock.h"
#include "save/WholeFileWrite.h"
#include "stage/StageOpening.h"
#include "state/StateDump.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kReplaySuffix = ".orvrep";

// One line of the state as `write` gives it.
std::string stateLine(const GameState& g, void (*write)(const GameState&, std::ostream&)) {
    std::ostringstream out;
    write(g, out);
    std::string state = out.str();
    if (!state.empty() && state.back() == '\n') state.pop_back();
    return state;
}

// A name beside the others that no file has yet: "-2", "-3"... added when two attempts of a
// stage end in the same second with the same score.
fs::path freeName(const fs::path& folder, const ReplayHeader& header) {
    const std::string name = replayFileName(header);
    fs::path path = folder / name;
    const std::string stem = name.substr(0, name.size() - std::string_view(kReplaySuffix).size());
    for (int n = 2; fs::exists(path); ++n) {
        path = folder / (stem + "-" + std::to_string(n) + kReplaySuffix);
    }
    return path;
}

}  // namespace

std::string replayDate(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void AttemptRecorder::beforeFrame(const GameState& g, const Random& random,
                                  const Comforts& comforts) {
    atOpeningBefore_ = isReplayOpening(g);
    if (attempt_ || !atOpeningBefore_) return;
    Attempt& attempt = attempt_.emplace();
    ReplayHeader& header = attempt.file.header;
    header.stage = g.chapter / kStepsPerStage + 1;
    header.date = replayDate(std::time(nullptr));
    header.practice = g.practiceStage != 0;
    header.boss = g.practiceBoss != 0;
    attempt.file.randomState = random.state();
    attempt.file.startState = stateLine(g, writeStateJson);
    attempt.file.idleSlots = stateLine(g, writeIdleSlotsJson);
    attempt.file.comforts = comfortsStartOf(comforts);
    attempt.openingChapter = g.chapter;
}

void AttemptRecorder::afterFrame(const GameState& g, KeySet held, bool fieldPaused) {
    if (!attempt_) return;
    Attempt& attempt = *attempt_;
    attempt.log.afterFrame(g, held);
    // A run's clear hands over to the story, a practice's to the practice menu, which a practice
    // also reaches at its game over.
    const bool practiceEnded = g.scene == SCENE_PRACTICE;
    const int clearedChapter = (attempt.openingChapter / kStepsPerStage + 1) * kStepsPerStage;
    const bool cleared = (g.scene == SCENE_STORY || practiceEnded) && g.chapter == clearedChapter;
    // With confirm held, the game-over screen acts in the frame it first shows: the stage is back
    // at its opening (a continue) or left for the title, and the screen is down again. Outside
    // the field pause nothing else does either in a stage, so the attempt ends there.
    const bool choseAtOnce =
        !fieldPaused && ((!atOpeningBefore_ && isReplayOpening(g)) || g.scene == SCENE_TITLE);
    if (cleared || practiceEnded || g.gameOverActive != 0 || choseAtOnce) {
        keep(attempt, g, cleared);
        attempt_.reset();
    } else if (g.scene != SCENE_STAGE || attempt.log.frames() >= kMostReplayFrames) {
        attempt_.reset();
    } else {
        // The clear puts the stage back to its start, score and all: the score is the last one
        // seen while the stage was still being played.
        attempt.file.header.score = g.score;
    }
}

void AttemptRecorder::keep(Attempt& attempt, const GameState& g, bool cleared) {
    if (!claimSaveFolder(saveFolder(), true)) return;
    ReplayFile& file = attempt.file;
    file.header.cleared = cleared;
    file.header.frames = attempt.log.frames();
    attempt.log.fingerprintLastFrame(g);
    file.keys = attempt.log.keyLines();
    const std::string text = formatReplay(file);
    std::error_code error;
    fs::create_directories(folder_, error);
    const fs::path path = freeName(folder_, file.header);
    // A replay is kept beside the game: one that cannot be written costs the player nothing else.
    if (const std::string reason = writeWholeFile(path, text); !reason.empty()) {
        std::cerr << "orvenna: cannot keep the replay " << path.string() << ": " << reason << "\n";
        return;
    }
    pruneReplays(folder_);
}

void pruneReplays(const fs::path& folder) {
    struct Kept {
        fs::path path;
        ReplayHeader header;
    };
    std::vector<Kept> replays;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != kReplaySuffix) continue;
        // The header is in the first lines; the random state that follows is long.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string front(512, '\0');
        in.read(front.data(), static_cast<std::streamsize>(front.size()));
        front.resize(static_cast<size_t>(in.gcount()));
        Kept kept{entry.path(), {}};
        std::string ignored;
        if (parseReplayHeader(front, kept.header, ignored)) replays.push_back(std::move(kept));
    }
    // Newest first: by date, then by name (the later of two in one second has a "-N").
    std::sort(replays.begin(), replays.end(), [](const Kept& a, const Kept& b) {
        if (a.header.date != b.header.date) return a.header.date > b.header.date;
        return a.path.filename().string() > b.path.filename().string();
    });
    // A stage's best clear in a run and its best in practice are each kept.
    std::map<std::tuple<int, bool, bool>, const Kept*> bestClear;
    const auto bestOf = [&](const Kept& kept) -> const Kept*& {
        return bestClear[{kept.header.stage, kept.header.practice, kept.header.boss}];
    };
    for (const Kept& kept : replays) {
        const Kept*& best = bestOf(kept);
        // Newest first, so of equal scores the first clear is the one kept.
        if (kept.header.cleared && (!best || kept.header.score >= best->header.score)) best = &kept;
    }
    for (size_t i = kKeptAttempts; i < replays.size(); ++i) {
        if (bestOf(replays[i]) != &replays[i]) fs::remove(replays[i].path, error);
    }
}

}  // namespace orv
