/*
 * Gathers the keys and state hashes of a session and, when given a script to follow, compares the
 * hashes that script holds with the state just reached. Frames are numbered from 0 by the count of
 * keys kept, so afterFrame has to run once per played frame, in order.
 */
#include "replay/ReplayLog.h"

#include <cstdio>

#include "state/StateHash.h"

namespace orv {

std::string Desync::message() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "the replay went out of step at frame %d (recorded state %016llx, replayed "
                  "state %016llx)",
                  frame, static_cast<unsigned long long>(recorded),
                  static_cast<unsigned long long>(replayed));
    return text;
}

std::optional<Desync> ReplayLog::afterFrame(const GameState& g, KeySet held) {
    const int frame = static_cast<int>(held_.size());
    held_.push_back(held);
    const bool recorded = replay_ && replay_->hashAfter(frame).has_value();
    // With an interval of 60, frames 59 and 119 are checkpoints; a frame the script has a hash for
    // is compared even off that beat.
    const bool checkpoint = (frame + 1) % kReplayHashInterval == 0;
    if (!checkpoint && !recorded) return std::nullopt;

    const uint64_t hash = stateHash(g);
    if (checkpoint) checkpoints_.push_back({frame, hash});
    if (recorded) {
        const uint64_t expected = *replay_->hashAfter(frame);
        if (expected != hash) return Desync{frame, expected, hash};
    }
    return std::nullopt;
}

void ReplayLog::fingerprintLastFrame(const GameState& g) {
    const int last = frames() - 1;
    // With no frame played there is nothing to hash, and a last frame of 59 already has its
    // checkpoint, which must not be entered twice.
    if (last < 0 || (!checkpoints_.empty() && checkpoints_.back().frame == last)) return;
    checkpoints_.push_back({last, stateHash(g)});
}

std::string ReplayLog::recording(uint64_t seed) const {
    return InputScript::format(held_, seed, checkpoints_);
}

std::string ReplayLog::keyLines() const {
    return InputScript::formatKeys(held_, checkpoints_);
}

}  // namespace orv
