#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Noise.h"
#include "Synth.h"

namespace orv::gen {

namespace {

constexpr int kRate = 44100;
constexpr int kBars = 8;
constexpr int kStepsPerBar = 8;  // eighth notes in four-four time

enum class Drums { None, Soft, Drive, March, Taiko };
enum class Backing { Arpeggio, Chords, Pulse };

using Scale = std::array<int, 7>;
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};

struct Tune {
    const char* path;
    double bpm;
    int root;  // MIDI note of the key's tonic, near middle C
    const Scale* scale;
    std::array<int, 4> chords;  // scale degrees, one per bar, repeated
    Voice lead, backing;
    Backing style;
    Drums drums;
    uint32_t melodySeed;  // tunes sharing a seed share their melody
};

const Tune kTunes[] = {
    {"BGM/miraduna_piano.ogg",
     96,
     62,
     &kMajor,
     {0, 5, 3, 4},
     Voice::Piano,
     Voice::Piano,
     Backing::Arpeggio,
     Drums::None,
     1},
    {"BGM/kieyukukioku.ogg",
     104,
     57,
     &kMinor,
     {0, 5, 2, 6},
     Voice::Flute,
     Voice::Pluck,
     Backing::Arpeggio,
     Drums::Soft,
     2},
    {"BGM/kieyukukioku_strings.ogg",
     92,
     57,
     &kMinor,
     {0, 5, 2, 6},
     Voice::Strings,
     Voice::Strings,
     Backing::Chords,
     Drums::None,
     2},
    {"BGM/sakura.ogg",
     110,
     64,
     &kMinor,
     {0, 3, 6, 4},
     Voice::Pluck,
     Voice::Strings,
     Backing::Chords,
     Drums::Taiko,
     3},
    {"BGM/morinoseirei.ogg",
     116,
     55,
     &kDorian,
     {0, 3, 0, 6},
     Voice::Flute,
     Voice::Bell,
     Backing::Arpeggio,
     Drums::Soft,
     4},
    {"BGM/komorebi.ogg",
     120,
     60,
     &kMajor,
     {0, 3, 1, 4},
     Voice::Bell,
     Voice::Pluck,
     Backing::Arpeggio,
     Drums::Soft,
     5},
    {"BGM/miraduna_boss.ogg",
     170,
     62,
     &kMinor,
     {0, 5, 3, 4},
     Voice::Square,
     Voice::Strings,
     Backing::Pulse,
     Drums::Drive,
     1},
    {"BGM/kieyukukioku_boss.ogg",
     160,
     57,
     &kMinor,
     {0, 5, 2, 6},
     Voice::Square,
     Voice::Strings,
     Backing::Pulse,
     Drums::Drive,
     2},
    {"BGM/sakura_boss.ogg",
     165,
     64,
     &kMinor,
     {0, 3, 6, 4},
     Voice::Pluck,
     Voice::Strings,
     Backing::Pulse,
     Drums::Taiko,
     3},
    {"BGM/komorebi_boss.ogg",
     158,
     60,
     &kMinor,
     {0, 3, 1, 4},
     Voice::Bell,
     Voice::Strings,
     Backing::Pulse,
     Drums::Drive,
     5},
    {"BGM/oukaranman.ogg",
     150,
     58,
     &kMajor,
     {0, 4, 5, 3},
     Voice::Flute,
     Voice::Pluck,
     Backing::Pulse,
     Drums::Drive,
     6},
    {"BGM/morinoseirei_boss.ogg",
     172,
     55,
     &kDorian,
     {0, 3, 0, 6},
     Voice::Square,
     Voice::Strings,
     Backing::Pulse,
     Drums::Taiko,
     4},
    {"BGM/op.ogg",
     128,
     65,
     &kMajor,
     {3, 4, 2, 5},
     Voice::Bell,
     Voice::Strings,
     Backing::Chords,
     Drums::Drive,
     7},
    {"BGM/vovu_tema.ogg",
     140,
     67,
     &kMajor,
     {0, 3, 4, 0},
     Voice::Square,
     Voice::Pluck,
     Backing::Pulse,
     Drums::March,
     8},
};

// MIDI note of scale degree `degree` (any integer; 7 is the octave above 0).
int pitch(const Tune& t, int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return t.root + 12 * octave + (*t.scale)[degree - octave * 7];
}

// A four-bar phrase of scale degrees per eighth note, -1 for a rest; the tune plays it twice,
// ending the second time on the tonic.
std::array<int, 4 * kStepsPerBar> phrase(const Tune& t) {
    Rng rng(t.melodySeed * 7919);
    std::array<int, 4 * kStepsPerBar> notes{};
    int degree = 4;
    for (int bar = 0; bar < 4; ++bar) {
        const int chord = t.chords[bar];
        for (int step = 0; step < kStepsPerBar; ++step) {
            int& n = notes[bar * kStepsPerBar + step];
            if (step % 2 == 1 && rng.unit() < 0.45f) {
                n = -1;  // held from the note before
                continue;
            }
            if (step % 4 == 0) {
                // Strong beats land on a tone of the bar's chord, near the last note.
                const int choices[] = {chord, chord + 2, chord + 4, chord + 7};
                int best = choices[0];
                for (const int c : choices)
                    if (std::abs(c - degree) < std::abs(best - degree) || rng.unit() < 0.2f)
                        best = c;
                degree = best;
            } else {
                degree += rng.below(5) - 2;
            }
            degree = std::clamp(degree, 0, 11);
            n = degree;
        }
    }
    return notes;
}

std::vector<float> render(const Tune& t) {
    const double beat = 60 / t.bpm, step = beat / 2, bar = beat * 4;
    Track track(kRate, bar * kBars, true);
    const auto melody = phrase(t);
    const float leadGain = t.lead == Voice::Square ? 0.3f : 0.42f;
    for (int i = 0; i < kBars * kStepsPerBar; ++i) {
        int degree = melody[i % melody.size()];
        if (degree < 0) continue;
        if (i == kBars * kStepsPerBar - 8) degree = 7;  // the last bar comes home
        int length = 1;
        while (i + length < kBars * kStepsPerBar && melody[(i + length) % melody.size()] < 0)
            ++length;
        if (i >= kBars * kStepsPerBar - 8) length = 8 - i % 8;
        track.note(t.lead, midiHz(pitch(t, degree) + 12), i * step, length * step * 0.92, leadGain,
                   i + 1);
    }
    for (int b = 0; b < kBars; ++b) {
        const int chord = t.chords[b % 4];
        const double start = b * bar;
        // Bass on the root.
        for (int beatIndex = 0; beatIndex < 4; ++beatIndex) {
            if (t.style != Backing::Pulse && beatIndex % 2) continue;
            const int octaveUp = t.style == Backing::Pulse && beatIndex % 2 ? 12 : 0;
            track.note(Voice::Bass, midiHz(pitch(t, chord) - 24 + octaveUp),
                       start + beatIndex * beat, beat * 0.8, 0.35f);
        }
        const int tones[] = {chord, chord + 2, chord + 4, chord + 7};
        switch (t.style) {
            case Backing::Arpeggio:
                for (int s = 0; s < kStepsPerBar; ++s)
                    track.note(t.backing, midiHz(pitch(t, tones[s % 4 == 3 ? 1 : s % 4])),
                               start + s * step, step, 0.18f, s + 7);
                break;
            case Backing::Chords:
                for (int k = 0; k < 3; ++k)
                    track.note(t.backing, midiHz(pitch(t, tones[k])), start, bar * 0.95, 0.16f);
                break;
            case Backing::Pulse:
                for (int s = 0; s < kStepsPerBar; ++s)
                    for (int k = 0; k < 3; ++k)
                        track.note(t.backing, midiHz(pitch(t, tones[k])), start + s * step,
                                   step * 0.5, 0.07f);
                break;
        }
        // Percussion.
        for (int s = 0; s < kStepsPerBar; ++s) {
            const double at = start + s * step;
            const uint32_t seed = b * 16 + s + 100;
            switch (t.drums) {
                case Drums::None:
                    break;
                case Drums::Soft:
                    if (s == 0 || s == 4) track.note(Voice::Kick, 0, at, 0.3, 0.35f);
                    track.note(Voice::Hat, 0, at, 0.05, s % 2 ? 0.05f : 0.09f, seed);
                    break;
                case Drums::Drive:
                    if (s % 2 == 0) track.note(Voice::Kick, 0, at, 0.3, 0.5f);
                    if (s == 2 || s == 6) track.note(Voice::Snare, 0, at, 0.2, 0.3f, seed);
                    track.note(Voice::Hat, 0, at, 0.05, 0.12f, seed);
                    break;
                case Drums::March:
                    if (s == 0 || s == 4) track.note(Voice::Kick, 0, at, 0.3, 0.45f);
                    if (s == 2 || s == 6 || (b % 2 && s == 7))
                        track.note(Voice::Snare, 0, at, 0.2, 0.22f, seed);
                    break;
                case Drums::Taiko:
                    if (s == 0 || s == 3 || s == 6)
                        track.note(Voice::Taiko, 0, at, 0.5, 0.5f, seed);
                    if (s == 4) track.note(Voice::Snare, 0, at, 0.2, 0.12f, seed);
                    break;
            }
        }
    }
    return track.finished(0.8f);
}

}  // namespace

std::vector<SoundFile> musicFiles() {
    std::vector<SoundFile> files;
    for (const Tune& t : kTunes) files.push_back({t.path, kRate, [&t] { return render(t); }});
    return files;
}

}  // namespace orv::gen
