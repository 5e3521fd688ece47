#pragma once

#include <cstdint>
#include <random>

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

  private:
    std::mt19937_64 engine_;
};

}  // namespace orv
