#pragma once

#include <string>
#include <vector>

namespace orv::gen {

// One instrument of a tune: a General MIDI program on a channel of its own.
struct Instrument {
    int program = 0;
    bool drums = false;  // the percussion channel; `program` then picks the kit
    int volume = 100, pan = 64, reverb = 40, chorus = 0;  // MIDI controller values 0..127
};

// One note, timed in seconds from the start of the tune.
struct NoteEvent {
    int part;  // index into Arrangement::parts
    double start, length;
    int key, velocity;
};

// What the synthesiser plays: the instruments and every note, and how long one pass lasts.
struct Arrangement {
    std::vector<Instrument> parts;
    std::vector<NoteEvent> notes;
    double seconds = 0;
    double loudness = -16;  // wanted loudness of the finished tune, LUFS
};

// Reads a tune written in the score format described in scores/README.md. `folder` holds the
// files that `include` names. Throws std::runtime_error naming the file and line of a mistake.
Arrangement readScore(const std::string& folder, const std::string& name);

}  // namespace orv::gen
