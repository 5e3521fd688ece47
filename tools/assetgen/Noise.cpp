/*
 * Supplies repeatable randomness in two forms: a generator whose state advances with each draw,
 * and a noise field that depends on nothing but position, period and seed.
 */
#include "Noise.h"

#include <cmath>

namespace orv::gen {

uint64_t Rng::next() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::unit() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1.
    return (next() >> 40) / static_cast<float>(1ull << 24);
}

namespace {

float lattice(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

int wrap(int v, int period) {
    // The remainder of a negative number is negative in C++: -1 in a period of 4 gives -1, then 3.
    return ((v % period) + period) % period;
}

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

float layer(float x, float y, int px, int py, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = smooth(x - x0), fy = smooth(y - y0);
    const int xa = wrap(x0, px), xb = wrap(x0 + 1, px);
    const int ya = wrap(y0, py), yb = wrap(y0 + 1, py);
    const float top = lattice(xa, ya, seed) + (lattice(xb, ya, seed) - lattice(xa, ya, seed)) * fx;
    const float low = lattice(xa, yb, seed) + (lattice(xb, yb, seed) - lattice(xa, yb, seed)) * fx;
    return top + (low - top) * fy;
}

}  // namespace

float tiledNoise(float x, float y, int periodX, int periodY, uint32_t seed, int octaves) {
    float sum = 0, weight = 0, strength = 1;
    for (int o = 0; o < octaves; ++o) {
        // Position and period double together, so every octave still repeats over the same tile.
        sum += layer(x, y, periodX, periodY, seed + o * 101u) * strength;
        weight += strength;
        x *= 2;
        y *= 2;
        periodX *= 2;
        periodY *= 2;
        strength /= 2;
    }
    // Dividing by the summed strengths, 1.75 for three octaves, keeps the result in 0..1. At least
    // one octave is needed.
    return sum / weight;
}

}  // namespace orv::gen
