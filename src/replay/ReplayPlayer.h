#pragma once

#include <optional>
#include <string>

#include "platform/InputScript.h"
#include "platform/Random.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLog.h"
#include "state/GameState.h"

namespace orv {

// A replay being played back from the stage's start it names.
class ReplayPlayer {
  public:
    explicit ReplayPlayer(ReplayFile file) : file_(std::move(file)) {}
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Puts the game, started up, at the recorded start: its state, the platform's random
    // generator and the keys.
    // False, with one line saying why, when the start state is damaged or not the opening of the
    // replay's stage, or the keys do not read; the game is then left half-read, to be given up.
    bool begin(GameState& g, Random& random, std::string& error);

    const ReplayHeader& header() const { return file_.header; }
    // The comforts the attempt began with; none for a replay kept before attempts carried them.
    const std::optional<ComfortsStart>& comfortsStart() const { return file_.comforts; }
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

}  // namespace orv
