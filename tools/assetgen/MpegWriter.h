#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Bmp.h"

namespace orv::gen {

struct MovieLayout {
    int width = 0, height = 0;
    // One of the rates MPEG-1 video knows: 24, 25, 30, 50 or 60.
    int framesPerSecond = 25;
    int frames = 0;
    // Rate of the sound's samples: 32000, 44100 or 48000.
    int sampleRate = 44100;
};

// Picture `index` of the movie, width x height.
using MoviePainter = std::function<BgrImage(int index)>;

// Encodes a movie as MPEG-1 video with MPEG-1 Layer II sound (mono samples -1..1; none makes a
// silent movie) in an MPEG program stream. The same input always gives the same bytes. False,
// after one line on stderr, if it cannot be written.
bool writeMpegMovie(const std::string& path, const MovieLayout& layout, const MoviePainter& picture,
                    const std::vector<float>& sound);

}  // namespace orv::gen
