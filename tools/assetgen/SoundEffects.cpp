#include "SoundEffects.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "Noise.h"
#include "Synth.h"

namespace orv::gen {

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

enum class Wave { Sine, Square, Saw };

double wave(Wave w, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTau * cycle);
        case Wave::Square:
            return cycle < 0.5 ? 0.6 : -0.6;
        case Wave::Saw:
            return (2 * cycle - 1) * 0.7;
    }
    return 0;
}

// A tone gliding from hz0 to hz1, fading out by `decay` per second.
void glide(Track& t, Wave w, double start, double length, double hz0, double hz1, float gain,
           double decay) {
    double phase = 0;
    const size_t first = static_cast<size_t>(start * t.rate());
    const size_t count = static_cast<size_t>(length * t.rate());
    for (size_t i = 0; i < count && t.holds(first + i); ++i) {
        const double u = static_cast<double>(i) / count;
        phase += (hz0 + (hz1 - hz0) * u) / t.rate();
        const double edge = std::min(1.0, std::min(i / 40.0, (count - i) / 80.0));
        t.at(first + i) +=
            static_cast<float>(wave(w, phase) * gain * std::exp(-decay * i / t.rate()) * edge);
    }
}

// Noise through a low-pass whose opening goes from `bright0` to `bright1` (0..1).
void hiss(Track& t, double start, double length, double bright0, double bright1, float gain,
          double decay, uint64_t seed) {
    Rng rng(seed);
    double low = 0;
    const size_t first = static_cast<size_t>(start * t.rate());
    const size_t count = static_cast<size_t>(length * t.rate());
    for (size_t i = 0; i < count && t.holds(first + i); ++i) {
        const double u = static_cast<double>(i) / count;
        low += (rng.unit() * 2 - 1 - low) * (bright0 + (bright1 - bright0) * u);
        const double edge = std::min(1.0, std::min(i / 20.0, (count - i) / 80.0));
        t.at(first + i) += static_cast<float>(low * gain * std::exp(-decay * i / t.rate()) * edge);
    }
}

struct Effect {
    const char* path;
    double seconds;
    // Loudest sample: effects heard many times a second are kept soft.
    float peak;
    std::function<void(Track&)> make;
};

const Effect kEffects[] = {
    // SE 1: an enemy fires.
    {"SE/teki_kougeki.ogg", 0.12, 0.3f,
     [](Track& t) { glide(t, Wave::Square, 0, 0.11, 880, 440, 0.4f, 18); }},
    // SE 2: an enemy bursts.
    {"SE/bakuhatsu2.ogg", 0.4, 0.6f,
     [](Track& t) {
         hiss(t, 0, 0.4, 0.6, 0.05, 1, 9, 2);
         glide(t, Wave::Sine, 0, 0.25, 160, 50, 0.6f, 12);
     }},
    // SE 3: the heroine throws a talisman; soft, it repeats quickly.
    {"SE/miko_kougeki.ogg", 0.07, 0.35f, [](Track& t) { hiss(t, 0, 0.07, 0.9, 0.4, 0.5f, 40, 3); }},
    // SE 4: a heart or talisman is picked up.
    {"SE/shutoku.ogg", 0.7, 0.6f,
     [](Track& t) {
         for (int i = 0; i < 3; ++i) t.note(Voice::Bell, midiHz(79 + i * 4), i * 0.08, 0.3, 0.5f);
     }},
    // SE 5: the heroine is hit.
    {"SE/miko_atari.ogg", 0.6, 0.75f,
     [](Track& t) {
         glide(t, Wave::Saw, 0, 0.55, 600, 80, 0.6f, 4);
         hiss(t, 0, 0.3, 0.5, 0.1, 0.6f, 10, 5);
     }},
    // SE 6: a small pickup.
    {"SE/shutoku2.ogg", 0.09, 0.4f,
     [](Track& t) { glide(t, Wave::Sine, 0, 0.08, 1600, 2400, 0.4f, 20); }},
    // SE 7: a boss fires.
    {"SE/boss_kougeki.ogg", 0.18, 0.35f,
     [](Track& t) {
         glide(t, Wave::Saw, 0, 0.15, 520, 260, 0.3f, 14);
         hiss(t, 0, 0.12, 0.7, 0.2, 0.3f, 20, 7);
     }},
    // SE 8: a boss explodes.
    {"SE/bakuhatsu.ogg", 1.6, 0.8f,
     [](Track& t) {
         hiss(t, 0, 1.6, 0.5, 0.02, 1, 2.2, 8);
         glide(t, Wave::Sine, 0, 1.2, 90, 30, 0.8f, 3);
         hiss(t, 0.25, 0.8, 0.3, 0.02, 0.6f, 4, 88);
     }},
    // SE 9: a talisman bomb is thrown.
    {"SE/ohuda.ogg", 0.7, 0.7f,
     [](Track& t) {
         hiss(t, 0, 0.5, 0.05, 0.6, 0.6f, 2, 9);
         t.note(Voice::Bell, midiHz(84), 0.35, 0.2, 0.5f);
     }},
    // SE 10: each word of the spell.
    {"SE/akuryoutaisan.ogg", 0.6, 0.75f,
     [](Track& t) {
         t.note(Voice::Taiko, 0, 0, 0.5, 0.9f, 10);
         t.note(Voice::Bell, midiHz(76), 0.02, 0.2, 0.25f);
     }},
    // SE 11: the bomb's blast.
    {"SE/hissatsu.ogg", 1.1, 0.8f,
     [](Track& t) {
         hiss(t, 0, 1.1, 0.9, 0.05, 0.9f, 3, 11);
         glide(t, Wave::Saw, 0, 0.6, 200, 1200, 0.25f, 3);
         t.note(Voice::Bell, midiHz(88), 0, 0.3, 0.4f);
     }},
    // SE 12: a menu cursor moves.
    {"SE/idou.ogg", 0.05, 0.45f,
     [](Track& t) { glide(t, Wave::Square, 0, 0.04, 1200, 1200, 0.3f, 30); }},
    // SE 13: cancel.
    {"SE/kyanseru.ogg", 0.2, 0.5f,
     [](Track& t) {
         glide(t, Wave::Square, 0, 0.08, 700, 700, 0.3f, 10);
         glide(t, Wave::Square, 0.09, 0.1, 470, 470, 0.3f, 10);
     }},
    // SE 14: a choice is confirmed.
    {"SE/kettei.ogg", 0.3, 0.6f,
     [](Track& t) {
         t.note(Voice::Bell, midiHz(84), 0, 0.08, 0.4f);
         t.note(Voice::Bell, midiHz(91), 0.07, 0.12, 0.4f);
     }},
    // SE 15: the runner jumps.
    {"SE/jump.ogg", 0.22, 0.5f,
     [](Track& t) { glide(t, Wave::Square, 0, 0.2, 300, 900, 0.35f, 6); }},
};

}  // namespace

std::vector<SoundFile> soundEffectFiles() {
    std::vector<SoundFile> files;
    for (const Effect& e : kEffects)
        files.push_back({e.path, kRate, [&e] {
                             Track track(kRate, e.seconds, false);
                             e.make(track);
                             return track.finished(e.peak);
                         }});
    return files;
}

}  // namespace orv::gen
