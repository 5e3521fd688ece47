#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/InputScript.h"
#include "platform/Random.h"
#include "shell/Replay.h"
#include "shell/ReplayFile.h"
#include "state/GameState.h"

namespace orv {

// Attempts kept besides each stage's best clear.
constexpr int kKeptAttempts = 100;

// True when the game stands before the first frame of a stage: its opening dialogue about to
// begin, as the story, a continue or a loaded game-over save leave it.
bool atStageOpening(const GameState& g);

// Keeps every stage attempt as a replay in `folder`: from a stage's opening to its clear or a
// game over (a continue starts a new attempt). The keys are kept in memory while the stage is
// played and the file is written once, when the attempt ends; an attempt left any other way
// (the window closed, the run stopped) is dropped. Nothing of the game's state is touched.
class StageKeeper {
  public:
    explicit StageKeeper(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Call before each played frame, with the platform's random generator: notes the stage's
    // start when an attempt begins.
    void beforeFrame(const GameState& g, const Random& random);
    // Call after each played frame with the keys it read; `fieldPaused` when the pause over the
    // stage was open as the frame began (leaving it for the title drops the attempt).
    void afterFrame(const GameState& g, KeySet held, bool fieldPaused = false);

  private:
    struct Attempt {
        ReplayFile file;
        ReplayLog log;
        int32_t openingChapter;
    };
    void keep(Attempt& attempt, const GameState& g, bool cleared);

    std::filesystem::path folder_;
    std::optional<Attempt> attempt_;
    bool atOpeningBefore_ = false;
};

// Removes replays from `folder` beyond the newest kKeptAttempts, but never the best-scoring
// clear of a stage. Files that do not read as replays are left alone.
void pruneReplays(const std::filesystem::path& folder);

// A replay being played back from the stage's start it names.
class StageReplay {
  public:
    explicit StageReplay(ReplayFile file) : file_(std::move(file)) {}
    StageReplay(const StageReplay&) = delete;
    StageReplay& operator=(const StageReplay&) = delete;

    // Puts the game, started up, at the recorded start: its state, the platform's random
    // generator and the keys.
    // False, with one line saying why, when the start state is damaged or not the opening of the
    // replay's stage, or the keys do not read; the game is then left half-read, to be given up.
    bool begin(GameState& g, Random& random, std::string& error);

    const ReplayHeader& header() const { return file_.header; }
    bool finished() const { return frame_ >= file_.header.frames; }
    int frame() const { return frame_; }
    // The keys the recorded player held in the next frame.
    KeySet nextKeys() const { return keys_.keysAt(frame_); }
    // Call after each replayed frame with the keys it read; the desync when its state differs
    // from the recorded one.
    std::optional<Desync> afterFrame(const GameState& g, KeySet held);

  private:
    ReplayFile file_;
    InputScript keys_;
    ReplayLog log_{&keys_};
    int frame_ = 0;
};

// "2026-12-15 14:25:01", local time.
std::string replayDate(std::time_t when);

}  // namespace orv
