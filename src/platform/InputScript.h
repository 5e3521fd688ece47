#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"

namespace orv {

// Keys held by loop iteration, written as lines "FROM[-TO] KEY..." (inclusive range of
// iterations counted from 0); '#' starts a comment. Iterations no line covers hold nothing.
class InputScript {
  public:
    struct Range {
        int from = 0, to = 0;
        KeySet keys = 0;
    };

    // Parses a script. On a bad line returns false and sets `error` to a message naming it.
    static bool parse(std::string_view text, InputScript& script, std::string& error);
    // Writes the keys held in each iteration (index = iteration), merging equal neighbours.
    static std::string format(const std::vector<KeySet>& heldByIteration, uint64_t seed);

    KeySet keysAt(int iteration) const;
    bool empty() const { return ranges_.empty(); }

  private:
    std::vector<Range> ranges_;
};

}  // namespace orv
