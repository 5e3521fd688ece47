#pragma once

#include <cstdint>

namespace orv::gen {

// A small seeded generator; the same seed always gives the same pack.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    // Uniform in [0, 1).
    float unit();
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

  private:
    uint64_t state_;
};

// Smooth value noise 0..1 that repeats every `periodX` by `periodY` lattice cells, so a picture
// built from it tiles. Octaves halve in strength and double in frequency.
float tiledNoise(float x, float y, int periodX, int periodY, uint32_t seed, int octaves = 1);

}  // namespace orv::gen
