/*
 * Renders notes as float samples and mixes them into a buffer. Each note gets its own oscillator,
 * so filter memory, noise and decaying harmonics never carry over from one note to the next. The
 * note call adds its samples onto what the track already holds, which lets notes overlap and the
 * raw sum pass 1. The finished call then scales a copy to the wanted peak and leaves the track
 * itself unchanged.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Noise.h"

namespace orv::gen {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Attack and release shaping so no note clicks.
double envelope(double t, double hold, double attack, double release) {
    // Hold is counted from the start of the note, so it includes the attack. With hold 0.5 and
    // release 0.9, the level at t = 0.95 is 1 - 0.45 / 0.9 = 0.5.
    if (t < attack) return t / attack;
    if (t < hold) return 1;
    return std::max(0.0, 1 - (t - hold) / release);
}

// Seconds a note is rendered beyond its hold. For the strings, piano, bell and pluck this equals
// the release they pass to envelope(), so they reach zero just as rendering stops; keep the two in
// step.
double release(Voice v) {
    switch (v) {
        case Voice::Strings:
            return 0.6;
        case Voice::Piano:
        case Voice::Bell:
            return 0.9;
        case Voice::Pluck:
            return 0.5;
        default:
            return 0.08;
    }
}

// A sum of decaying harmonics, stepped sample by sample with rotations instead of calling sin
// and exp for every sample.
class Partials {
  public:
    Partials(double hz, int rate, int count, double decayBase, double decayStep, double stretch) {
        for (int h = 1; h <= count; ++h) {
            // Phase step in radians per sample. A positive stretch pushes upper harmonics
            // progressively sharp.
            const double w = kTau * hz * h * (1 + stretch * h * h) / rate;
            // A step of pi is half the sample rate, and anything above it would alias to a false
            // lower pitch. Steps grow with h, so the rest can be skipped: 5000 Hz at rate 44100
            // without stretch keeps four harmonics, as the fifth would be 25000 Hz.
            if (w >= std::numbers::pi) break;
            parts_.push_back({0, 1, 1.0 / h, std::cos(w), std::sin(w),
                              std::exp(-(decayBase + h * decayStep) / rate)});
        }
    }
    double next() {
        double s = 0;
        for (Part& p : parts_) {
            s += p.sin * p.amp;
            // Advances the angle by the sum formulas for sine and cosine. The new cosine waits in
            // c because the next line still needs the old one.
            const double c = p.cos * p.cw - p.sin * p.sw;
            p.sin = p.sin * p.cw + p.cos * p.sw;
            p.cos = c;
            p.amp *= p.fade;
        }
        return s;
    }

  private:
    struct Part {
        // The first pair is the current point on the circle, cw and sw the fixed rotation per
        // sample, and fade the factor applied to amp per sample.
        double sin, cos, amp, cw, sw, fade;
    };
    std::vector<Part> parts_;
};

// One sample of a voice, t seconds into the note; called for consecutive samples.
struct Oscillator {
    Voice voice;
    double hz;
    Rng noise;
    Partials partials;
    double low = 0, band = 0;  // filter state

    // Partials and filters advance once per call whatever t is, so skipping or repeating a sample
    // changes the sound. The drum voices ignore hold and fade by their own exponentials.
    float sample(double t, double hold) {
        const double p = kTau * hz * t;
        switch (voice) {
            case Voice::Piano:
                return static_cast<float>(partials.next() * envelope(t, hold, 0.004, 0.9) * 0.8);
            case Voice::Pluck:
                return static_cast<float>(partials.next() * envelope(t, hold, 0.002, 0.5));
            case Voice::Strings: {
                double s = 0;
                for (const double detune : {0.997, 1.0, 1.004}) {
                    const double ph = std::fmod(hz * detune * t, 1.0);
                    s += 2 * ph - 1;
                }
                // One-pole low-pass that softens the averaged sawtooths. The factor applies per
                // sample, so the cutoff shifts with the sample rate.
                low += (s / 3 - low) * 0.08;
                return static_cast<float>(low * envelope(t, hold, 0.25, 0.6) *
                                          (1 + 0.03 * std::sin(kTau * 5 * t)));
            }
            case Voice::Flute: {
                const double vib = 1 + 0.006 * std::sin(kTau * 5.5 * t) * std::min(1.0, t * 2);
                const double q = p * vib;
                const double breath = (noise.unit() - 0.5) * 0.04;
                return static_cast<float>((std::sin(q) + 0.25 * std::sin(2 * q) + breath) *
                                          envelope(t, hold, 0.04, 0.12) * 0.8);
            }
            case Voice::Bell: {
                // Phase modulation whose depth dies faster than the tone, giving a bright strike
                // that settles towards a plain sine.
                const double mod = std::sin(p * 3.5) * 2.2 * std::exp(-t * 3);
                return static_cast<float>(std::sin(p + mod) * std::exp(-t * 2.2) *
                                          envelope(t, hold, 0.002, 0.9));
            }
            case Voice::Bass: {
                const double tri = 2 * std::abs(2 * std::fmod(hz * t, 1.0) - 1) - 1;
                return static_cast<float>((tri * 0.8 + std::sin(p) * 0.5) *
                                          envelope(t, hold, 0.005, 0.08) *
                                          (0.6 + 0.4 * std::exp(-t * 4)));
            }
            case Voice::Square: {
                const double sq = std::fmod(hz * t, 1.0) < 0.5 ? 1 : -1;
                low += (sq - low) * 0.25;
                return static_cast<float>(low * envelope(t, hold, 0.005, 0.06) * 0.5);
            }
            case Voice::Kick: {
                // Integral of a pitch that drops from 135 Hz to 45 Hz, since phase must accumulate
                // frequency over time.
                const double phase = kTau * (45 * t + 90 * (1 - std::exp(-t * 30)) / 30);
                return static_cast<float>(std::sin(phase) * std::exp(-t * 9));
            }
            case Voice::Snare: {
                const double n = noise.unit() * 2 - 1;
                band += (n - band) * 0.5;
                return static_cast<float>((band * 0.8 + std::sin(kTau * 190 * t) * 0.4) *
                                          std::exp(-t * 22));
            }
            case Voice::Hat: {
                const double n = noise.unit() * 2 - 1;
                // Subtracting the low-passed noise leaves the high part.
                const double high = n - low;
                low += (n - low) * 0.3;
                return static_cast<float>(high * std::exp(-t * 60) * 0.6);
            }
            case Voice::Taiko: {
                const double phase = kTau * (70 * t + 60 * (1 - std::exp(-t * 18)) / 18);
                const double n = noise.unit() * 2 - 1;
                return static_cast<float>((std::sin(phase) + n * 0.25 * std::exp(-t * 40)) *
                                          std::exp(-t * 6));
            }
        }
        return 0;
    }
};

}  // namespace

double midiHz(double midiNote) {
    // Twelve steps double the pitch: 69 gives 440 Hz and 81 gives 880. Fractions work for
    // detuning.
    return 440 * std::pow(2.0, (midiNote - 69) / 12);
}

Track::Track(int rate, double seconds, bool looping)
    : rate_(rate), looping_(looping), samples_(static_cast<size_t>(rate * seconds)) {}

void Track::note(Voice voice, double hz, double start, double hold, float gain, uint32_t seed) {
    const bool piano = voice == Voice::Piano;
    const bool plucked = piano || voice == Voice::Pluck;
    // Voices other than piano and pluck ask for zero harmonics, leaving the partials empty.
    Oscillator osc{voice, hz, Rng(seed),
                   Partials(hz, rate_, plucked ? (piano ? 6 : 5) : 0, piano ? 1.5 : 3,
                            piano ? 1.2 : 3.5, piano ? 0.0004 : 0)};
    const double length = hold + release(voice);
    const size_t first = static_cast<size_t>(start * rate_);
    const size_t count = static_cast<size_t>(length * rate_);
    for (size_t i = 0; i < count && holds(first + i); ++i)
        at(first + i) += osc.sample(static_cast<double>(i) / rate_, hold) * gain;
}

std::vector<float> Track::finished(float peak) const {
    // The floor keeps a silent or empty track from dividing by zero.
    float loudest = 1e-6f;
    for (const float s : samples_) loudest = std::max(loudest, std::abs(s));
    std::vector<float> out(samples_);
    for (float& s : out) s *= peak / loudest;
    // A one-shot sound ends with a short fade so a cut-off tail never clicks.
    if (!looping_) {
        const size_t fade = std::min(out.size(), static_cast<size_t>(rate_ / 60));
        // Runs backwards from the end, so the very last sample is multiplied by 0.
        for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    return out;
}

}  // namespace orv::gen
