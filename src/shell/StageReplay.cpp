#include "shell/StageReplay.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <type_traits>
#include <vector>

#include "save/SaveFiles.h"
#include "save/SaveFolderLock.h"
#include "save/WholeFileWrite.h"
#include "state/StateDump.h"
#include "state/StateReader.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

constexpr int kStepsPerStage = 3;
constexpr int kLastOpeningChapter = 12;
constexpr int kMostBossFrames = 2;
constexpr int kBossExplosionDone = 40;
constexpr int kBombFrames = 10;
// More than any run collects; the score panel draws one icon for each.
constexpr int kMostIcons = 999;
constexpr int kFewestIcons = 3;
constexpr const char* kReplaySuffix = ".orvrep";

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

template <class Slot, size_t N>
bool anyLive(const Slot (&slots)[N]) {
    if constexpr (std::is_array_v<Slot>) {
        return std::any_of(std::begin(slots), std::end(slots),
                           [](const auto& inner) { return anyLive(inner); });
    } else {
        return std::any_of(std::begin(slots), std::end(slots),
                           [](const Slot& slot) { return slot.active != 0; });
    }
}

bool anyLive(const BulletPool& pool) {
    return pool.liveEnd != 0;
}

// A replay's start comes from outside: it is taken only as a stage's opening the game itself
// leaves (nothing on the field, the message window's reader at its start, no frame counted yet),
// with every value the stage's code uses to pick a picture or a table row in its range.
std::string whyNotAnOpening(const GameState& s, int stage) {
    if (!atStageOpening(s) || s.chapter != kStepsPerStage * (stage - 1)) {
        return "it does not start at the opening of stage " + std::to_string(stage);
    }
    // The frame that enters the stage counts itself after setting the counter to 0.
    if (!inRange(s.frameCounter, 0, 1) || s.quitRequested != 0 || s.heroineHitsOff != 0) {
        return "it does not start at a stage's first frame";
    }
    if (s.storyRow != 0 || s.storyColumn != 0 || s.typedChars != 0 || s.lineNumber != 1 ||
        s.cursorColumn != 0 || s.rowLength != 0 || s.markCount != 0) {
        return "its message window is not at the start of the dialogue";
    }
    if (anyLive(s.enemies) || anyLive(s.playerShots) || anyLive(s.powerUps) || anyLive(s.snakes) ||
        anyLive(s.bossBullets) || s.item.active != 0 ||
        std::any_of(std::begin(s.enemyBullets), std::end(s.enemyBullets),
                    [](const BulletPool& pool) { return anyLive(pool); })) {
        return "something is already on the field";
    }
    const bool knownSpeed =
        std::any_of(std::begin(kTextSpeeds), std::end(kTextSpeeds),
                    [&](const TextSpeed& speed) { return speed.waitMs == s.settings.textWaitMs; });
    if (!knownSpeed || s.gameOverIndex != 0 || s.bombTimer != 0 ||
        !inRange(s.bombFrame, 0, kBombFrames - 1) || !inRange(s.bossFrame, 0, kMostBossFrames) ||
        !inRange(s.bossExplosion, 0, kBossExplosionDone) ||
        !inRange(s.hearts, kFewestIcons, kMostIcons) ||
        !inRange(s.talismans, kFewestIcons, kMostIcons)) {
        return "a value is out of its range";
    }
    return "";
}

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

bool atStageOpening(const GameState& g) {
    // The stage's first dialogue frame notes its frame in savedStageFrame.
    return g.scene == SCENE_STAGE && g.playMode == PLAY_DIALOGUE && g.gameOverActive == 0 &&
           g.chapter % kStepsPerStage == 0 && inRange(g.chapter, 0, kLastOpeningChapter) &&
           g.savedStageFrame == 0;
}

std::string replayDate(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void StageKeeper::beforeFrame(const GameState& g, const Random& random) {
    atOpeningBefore_ = atStageOpening(g);
    if (attempt_ || !atOpeningBefore_) return;
    Attempt& attempt = attempt_.emplace();
    ReplayHeader& header = attempt.file.header;
    header.stage = g.chapter / kStepsPerStage + 1;
    header.date = replayDate(std::time(nullptr));
    attempt.file.randomState = random.state();
    attempt.file.startState = stateLine(g, writeStateJson);
    attempt.file.idleSlots = stateLine(g, writeIdleSlotsJson);
    attempt.openingChapter = g.chapter;
}

void StageKeeper::afterFrame(const GameState& g, KeySet held, bool fieldPaused) {
    if (!attempt_) return;
    Attempt& attempt = *attempt_;
    attempt.log.afterFrame(g, held);
    const bool cleared = g.scene == SCENE_STORY && g.chapter == attempt.openingChapter + 3;
    // With confirm held, the game-over screen acts in the frame it first shows: the stage is back
    // at its opening (a continue) or left for the title, and the screen is down again. Outside
    // the field pause nothing else does either in a stage, so the attempt ends there.
    const bool choseAtOnce =
        !fieldPaused && ((!atOpeningBefore_ && atStageOpening(g)) || g.scene == SCENE_TITLE);
    if (cleared || g.gameOverActive != 0 || choseAtOnce) {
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

void StageKeeper::keep(Attempt& attempt, const GameState& g, bool cleared) {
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
    std::map<int, const Kept*> bestClear;
    for (const Kept& kept : replays) {
        const Kept*& best = bestClear[kept.header.stage];
        // Newest first, so of equal scores the first clear is the one kept.
        if (kept.header.cleared && (!best || kept.header.score >= best->header.score)) best = &kept;
    }
    for (size_t i = kKeptAttempts; i < replays.size(); ++i) {
        if (bestClear[replays[i].header.stage] != &replays[i]) fs::remove(replays[i].path, error);
    }
}

bool StageReplay::begin(GameState& g, Random& random, std::string& error) {
    std::string problem;
    if (!InputScript::parse(file_.keys, keys_, problem)) {
        error = "damaged keys: " + problem;
        return false;
    }
    if (!readStateJson(file_.startState, g, problem) ||
        !readIdleSlotsJson(file_.idleSlots, g, problem)) {
        error = "damaged header: the start state: " + problem;
        return false;
    }
    if (problem = whyNotAnOpening(g, file_.header.stage); !problem.empty()) {
        error = "damaged header: the start state: " + problem;
        return false;
    }
    if (!random.restore(file_.randomState)) {
        error = "damaged header: the random state";
        return false;
    }
    return true;
}

std::optional<Desync> StageReplay::afterFrame(const GameState& g, KeySet held) {
    ++frame_;
    return log_.afterFrame(g, held);
}

}  // namespace orv
