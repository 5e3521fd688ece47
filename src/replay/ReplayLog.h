#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/InputScript.h"
#include "state/GameState.h"

namespace orv {

// A recording fingerprints the game state after every 60th played frame.
constexpr int kReplayHashInterval = 60;

// The first frame at which a replay's state differs from the recording's.
struct Desync {
    int frame = 0;
    uint64_t recorded = 0;
    uint64_t replayed = 0;

    std::string message() const;
};

// Follows a session frame by frame: keeps what a recording needs (the keys held in each played
// frame and the state's fingerprint every kReplayHashInterval frames) and checks the
// fingerprints of the script being replayed, if any, as it goes.
class ReplayLog {
  public:
    explicit ReplayLog(const InputScript* replay = nullptr) : replay_(replay) {}

    // Call after each played frame (loading frames do not count) with the keys it read.
    // Returns the desync when this frame's state differs from the replayed recording's.
    std::optional<Desync> afterFrame(const GameState& g, KeySet held);

    // Fingerprints the last frame too, when it is not one of every kReplayHashInterval: a
    // recording that ends there then checks its end.
    void fingerprintLastFrame(const GameState& g);

    // The session so far in the input-script format, fingerprints included.
    std::string recording(uint64_t seed) const;
    // The same without the line naming the seed.
    std::string keyLines() const;
    int frames() const { return static_cast<int>(held_.size()); }

  private:
    const InputScript* replay_;
    std::vector<KeySet> held_;
    std::vector<InputScript::Checkpoint> checkpoints_;
};

}  // namespace orv
