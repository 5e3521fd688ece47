#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace orv {

// The seeded source behind the platform's random integers.
class Random {
  public:
    explicit Random(uint64_t seed) : engine_(seed) {}
    // Uniform over 0..n inclusive; 0 for n <= 0.
    int upTo(int n) {
        if (n <= 0) return 0;
        const uint64_t range = static_cast<uint64_t>(n) + 1;
        const uint64_t limit = engine_.max() - engine_.max() % range;
        uint64_t value;
        do value = engine_();
        while (value >= limit);
        return static_cast<int>(value % range);
    }

    // The generator's whole state as one line of numbers, so that a run can be picked up again
    // where it stood; and back. restore() refuses (and changes nothing for) any other text.
    std::string state() const {
        std::ostringstream out;
        out << engine_;
        return out.str();
    }
    bool restore(std::string_view text) {
        // The words of the state, then the place in them: every number whole and in range.
        constexpr size_t kNumbers = std::mt19937_64::state_size + 1;
        size_t count = 0;
        for (size_t pos = 0; pos < text.size();) {
            const size_t end = std::min(text.find(' ', pos), text.size());
            uint64_t number = 0;
            const auto [stop, problem] =
                std::from_chars(text.data() + pos, text.data() + end, number);
            if (problem != std::errc() || stop != text.data() + end || ++count > kNumbers)
                return false;
            if (count == kNumbers && number > std::mt19937_64::state_size) return false;
            pos = end + 1;
        }
        if (count != kNumbers) return false;
        std::istringstream in{std::string(text)};
        std::mt19937_64 engine;
        if (!(in >> engine)) return false;
        engine_ = engine;
        return true;
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace orv
