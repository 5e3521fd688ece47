#include "SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "Noise.h"
#include "Score.h"
#include "SoundFont.h"
#include "SoundLevels.h"

namespace orv::gen {

namespace {

// Effects play in mono at the music's rate; swishes and blasts are synthesised here, bells,
// drums and wood blocks come from the sound font.
constexpr int kRate = kSoundFontRate;
constexpr double kTau = 2 * std::numbers::pi;
constexpr double kCeiling = -1.0;         // dBFS
constexpr double kEndFadeSeconds = 0.01;  // so a cut-off tail never clicks

using Samples = std::vector<float>;

size_t sampleAt(double seconds) {
    return static_cast<size_t>(seconds * kRate);
}

// Attack and decay shaping of a synthesised layer: a short rise, then exponential fall.
double shape(double t, double length, double attack, double decay) {
    const double rise = std::min(1.0, t / attack);
    const double tail = std::min(1.0, (length - t) / 0.005);
    return rise * tail * std::exp(-decay * t);
}

// A tone gliding exponentially from hz0 to hz1; `buzz` mixes in odd harmonics for an edge.
void tone(Samples& out, double start, double length, double hz0, double hz1, double gain,
          double decay, double buzz = 0) {
    double phase = 0;
    const size_t first = sampleAt(start), count = sampleAt(length);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += hz0 * std::pow(hz1 / hz0, t / length) / kRate;
        const double p = kTau * phase;
        const double wave = std::sin(p) + buzz * (std::sin(3 * p) / 3 + std::sin(5 * p) / 5);
        out[first + i] += static_cast<float>(wave * gain * shape(t, length, 0.002, decay));
    }
}

// Noise through a band whose centre sweeps from hz0 to hz1 (two one-pole filters: a low-pass
// at the centre and a high-pass an octave and a half below it).
void noise(Samples& out, double start, double length, double hz0, double hz1, double gain,
           double decay, double attack, uint64_t seed) {
    Rng rng(seed);
    double low = 0, lowest = 0;
    const size_t first = sampleAt(start), count = sampleAt(length);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = hz0 * std::pow(hz1 / hz0, t / length);
        const double a = 1 - std::exp(-kTau * hz / kRate);
        const double b = 1 - std::exp(-kTau * hz / 3 / kRate);
        low += (rng.unit() * 2 - 1 - low) * a;
        lowest += (low - lowest) * b;
        out[first + i] +=
            static_cast<float>((low - lowest) * gain * shape(t, length, attack, decay));
    }
}

// Notes played by one General MIDI instrument (or the drum kit), mixed down to mono.
struct Struck {
    double start;
    int key, velocity;
    double length;
};

void instrument(Samples& out, Instrument in, const std::vector<Struck>& notes, double gain) {
    Arrangement a;
    a.parts.push_back(in);
    for (const Struck& n : notes) a.notes.push_back({0, n.start, n.length, n.key, n.velocity});
    const Samples stereo = renderOnce(a, static_cast<double>(out.size()) / kRate);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += static_cast<float>((stereo[i * 2] + stereo[i * 2 + 1]) / 2 * gain);
}

Instrument program(int number, int reverb = 30) {
    Instrument in;
    in.program = number;
    in.pan = 64;
    in.reverb = reverb;
    return in;
}

Instrument drumKit() {
    Instrument in = program(0, 20);
    in.drums = true;
    return in;
}

constexpr int kGlockenspiel = 9, kCelesta = 8, kTubularBells = 14, kTaiko = 116, kChoir = 52,
              kHighWoodBlock = 76, kLowWoodBlock = 77, kCrash = 49;

struct Effect {
    const char* path;
    double seconds;
    // Loudness of the loudest 400 ms (LUFS): effects heard many times a second sit low.
    double loudness;
    std::function<void(Samples&)> make;
};

const Effect kEffects[] = {
    // SE 1: an enemy fires, often several at once: a soft falling blip.
    {"SE/teki_kougeki.ogg", 0.12, -24,
     [](Samples& s) { tone(s, 0, 0.11, 1100, 520, 0.5, 18, 0.3); }},
    // SE 2: an enemy bursts: a puff of noise over a short thump.
    {"SE/bakuhatsu2.ogg", 0.45, -16,
     [](Samples& s) {
         noise(s, 0, 0.45, 3500, 300, 1, 9, 0.002, 2);
         tone(s, 0, 0.3, 150, 45, 0.8, 10);
     }},
    // SE 3: the heroine throws talismans every few frames: a faint paper flick.
    {"SE/miko_kougeki.ogg", 0.07, -27,
     [](Samples& s) { noise(s, 0, 0.07, 5000, 2500, 1, 40, 0.003, 3); }},
    // SE 4: a heart or talisman is picked up: a rising chime.
    {"SE/shutoku.ogg", 0.9, -15,
     [](Samples& s) {
         instrument(
             s, program(kGlockenspiel),
             {{0, 84, 100, 0.3}, {0.07, 88, 100, 0.3}, {0.14, 91, 105, 0.3}, {0.21, 96, 110, 0.5}},
             1);
     }},
    // SE 5: the heroine is hit: a harsh falling cry and a crunch.
    {"SE/miko_atari.ogg", 0.6, -11,
     [](Samples& s) {
         tone(s, 0, 0.55, 700, 90, 0.7, 4, 0.8);
         noise(s, 0, 0.3, 4000, 500, 0.9, 10, 0.001, 5);
     }},
    // SE 6: a small pickup, many in a row: a tiny bright blip.
    {"SE/shutoku2.ogg", 0.09, -21, [](Samples& s) { tone(s, 0, 0.08, 1760, 2640, 0.5, 25); }},
    // SE 7: a boss fires: a deeper whump with breath in it.
    {"SE/boss_kougeki.ogg", 0.2, -20,
     [](Samples& s) {
         tone(s, 0, 0.18, 420, 160, 0.6, 12, 0.5);
         noise(s, 0, 0.15, 2500, 600, 0.5, 18, 0.002, 7);
     }},
    // SE 8: a boss explodes: a long roaring blast over a deep boom and a cymbal.
    {"SE/bakuhatsu.ogg", 2.2, -10,
     [](Samples& s) {
         noise(s, 0, 2.2, 6000, 120, 1, 1.8, 0.002, 8);
         noise(s, 0.2, 1.4, 1500, 80, 0.7, 2.5, 0.05, 88);
         tone(s, 0, 1.4, 90, 28, 1, 2.6);
         instrument(s, drumKit(), {{0, kCrash, 110, 1.5}}, 0.5);
     }},
    // SE 9: the talisman bomb is thrown: a rising rush of wind and a bell.
    {"SE/ohuda.ogg", 0.9, -12,
     [](Samples& s) {
         noise(s, 0, 0.5, 400, 6000, 0.8, 0, 0.4, 9);
         instrument(s, program(kTubularBells, 50), {{0.38, 84, 110, 0.4}}, 1);
     }},
    // SE 10: each word of the spell: a taiko stroke with a small bell.
    {"SE/akuryoutaisan.ogg", 1.0, -11,
     [](Samples& s) {
         instrument(s, program(kTaiko, 40), {{0, 45, 127, 0.5}}, 1);
         instrument(s, program(kCelesta, 40), {{0.01, 88, 80, 0.3}}, 0.5);
     }},
    // SE 11: the bomb's blast: a bright burst, cymbal and a choir chord.
    {"SE/hissatsu.ogg", 1.4, -10,
     [](Samples& s) {
         noise(s, 0, 1.3, 8000, 400, 0.9, 2.5, 0.002, 11);
         instrument(s, drumKit(), {{0, kCrash, 120, 1.3}}, 0.7);
         instrument(s, program(kChoir, 60),
                    {{0, 64, 100, 1.0}, {0, 71, 100, 1.0}, {0, 76, 100, 1.0}}, 0.8);
     }},
    // SE 12: a menu cursor moves: a light wood block.
    {"SE/idou.ogg", 0.12, -18,
     [](Samples& s) {
         instrument(s, drumKit(), {{0, kHighWoodBlock, 90, 0.1}}, 1);
     }},
    // SE 13: cancel: two wood blocks falling.
    {"SE/kyanseru.ogg", 0.3, -16,
     [](Samples& s) {
         instrument(s, drumKit(), {{0, kHighWoodBlock, 95, 0.1}, {0.09, kLowWoodBlock, 95, 0.15}},
                    1);
     }},
    // SE 14: a choice is confirmed: two bright bells a fifth apart.
    {"SE/kettei.ogg", 0.8, -14,
     [](Samples& s) {
         instrument(s, program(kGlockenspiel), {{0, 88, 105, 0.2}, {0.06, 95, 110, 0.4}}, 1);
     }},
    // SE 15: the runner jumps: a springy rising chirp.
    {"SE/jump.ogg", 0.22, -17, [](Samples& s) { tone(s, 0, 0.2, 280, 900, 0.5, 6, 0.6); }},
};

Samples finished(const Effect& e) {
    Samples s(sampleAt(e.seconds));
    e.make(s);
    const size_t fade = std::min(s.size(), sampleAt(kEndFadeSeconds));
    for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
    const Levels now = measureLevels(s, kRate, 1);
    applyGain(s, std::min(e.loudness - now.loudest, kCeiling - now.peak));
    return s;
}

}  // namespace

std::vector<SoundFile> soundEffectFiles() {
    std::vector<SoundFile> files;
    for (const Effect& e : kEffects) files.push_back({e.path, kRate, [&e] { return finished(e); }});
    return files;
}

}  // namespace orv::gen
