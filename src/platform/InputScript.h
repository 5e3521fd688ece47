#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"

namespace orv {

// Keys held by loop iteration, written as lines "FROM[-TO] KEY..." (inclusive range of
// iterations counted from 0); '#' starts a comment. Iterations no line covers hold nothing.
// A recording also carries lines "hash FRAME HEX": the fingerprint of the game state after that
// iteration, which a replay checks to find the first frame where it went its own way. Scripts
// without them replay as before.
class InputScript {
  public:
    struct Range {
        int from = 0, to = 0;
        KeySet keys = 0;
    };
    struct Checkpoint {
        int frame = 0;
        uint64_t hash = 0;
    };

    // Parses a script. On a bad line returns false and sets `error` to a message naming it.
    static bool parse(std::string_view text, InputScript& script, std::string& error);
    // Writes the keys held in each iteration (index = iteration), merging equal neighbours, with
    // the checkpoints (in frame order) among them.
    static std::string format(const std::vector<KeySet>& heldByIteration, uint64_t seed,
                              const std::vector<Checkpoint>& checkpoints = {});
    // The same lines without the comment naming the seed.
    static std::string formatKeys(const std::vector<KeySet>& heldByIteration,
                                  const std::vector<Checkpoint>& checkpoints);

    KeySet keysAt(int iteration) const;
    // The recorded fingerprint after `iteration`, if the script has one there.
    std::optional<uint64_t> hashAfter(int iteration) const;
    bool empty() const { return ranges_.empty(); }

  private:
    std::vector<Range> ranges_;
    std::vector<Checkpoint> checkpoints_;  // ascending frames, each at most once
};

}  // namespace orv
