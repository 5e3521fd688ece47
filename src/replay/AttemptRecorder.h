#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "comforts/Comforts.h"
#include "platform/InputScript.h"
#include "platform/Random.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLog.h"
#include "state/GameState.h"

namespace orv {

// Attempts kept besides each stage's best clear.
constexpr int kKeptAttempts = 100;

// Keeps every stage attempt as a replay in `folder`: from a stage's opening to its clear or a
// game over (a continue starts a new attempt). The keys are kept in memory while the stage is
// played and the file is written once, when the attempt ends; an attempt left any other way
// (the window closed, the run stopped) is dropped. Nothing of the game's state is touched.
class AttemptRecorder {
  public:
    explicit AttemptRecorder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Call before each played frame, with the platform's random generator and the comforts over
    // the game: notes the stage's start when an attempt begins.
    void beforeFrame(const GameState& g, const Random& random, const Comforts& comforts);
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

// "2026-12-15 14:25:01", local time.
std::string replayDate(std::time_t when);

}  // namespace orv
