#pragma once

#include <string>
#include <vector>

namespace orv::gen {

// How loud a sound is, as heard in stereo (a mono sound plays on both sides).
struct Levels {
    double peak;      // dBFS of the loudest sample
    double rms;       // dBFS over the whole sound
    double loudness;  // K-weighted, over the whole sound (LUFS, ungated)
    double loudest;   // K-weighted, over the loudest 400 ms (LUFS)
};

// `samples` interleave `channels` channels (1 or 2).
Levels measureLevels(const std::vector<float>& samples, int rate, int channels);

void applyGain(std::vector<float>& samples, double decibels);

// One line for the generator's report.
std::string describeLevels(const Levels& levels);

}  // namespace orv::gen
