#pragma once

#include <vector>

#include "Score.h"

namespace orv::gen {

// Music and the instrumental effects are played by FluidSynth with the General MIDI sound font
// of Debian's fluid-soundfont-gm, at this rate, in stereo (samples interleaved left, right).
constexpr int kSoundFontRate = 44100;

// One pass of a looping tune, exactly `a.seconds` long. It is played twice in a row and the
// second pass kept, so the reverb and the releases of its last bars ring on into its start and
// the seam cannot be heard.
std::vector<float> renderLoop(const Arrangement& a);

// The arrangement played once from silence, `seconds` long.
std::vector<float> renderOnce(const Arrangement& a, double seconds);

}  // namespace orv::gen
