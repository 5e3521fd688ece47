#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv::gen {

// Voices the music and the sound effects are made of.
enum class Voice { Piano, Pluck, Strings, Flute, Bell, Bass, Square, Kick, Snare, Hat, Taiko };

// A mono sound being built; notes that run past the end wrap to the start, so a tune loops
// without a seam when `looping` is set.
class Track {
  public:
    Track(int rate, double seconds, bool looping);

    int rate() const { return rate_; }
    size_t size() const { return samples_.size(); }
    float& at(size_t i) { return samples_[looping_ ? i % samples_.size() : i]; }
    bool holds(size_t i) const { return looping_ || i < samples_.size(); }

    // Adds one note of `voice` at `hz`, starting at `start` seconds and held for `hold` seconds.
    void note(Voice voice, double hz, double start, double hold, float gain, uint32_t seed = 1);
    // Scales the whole track so its loudest sample is `peak`.
    std::vector<float> finished(float peak) const;

  private:
    int rate_;
    bool looping_;
    std::vector<float> samples_;
};

double midiHz(double midiNote);

}  // namespace orv::gen
