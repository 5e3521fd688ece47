#pragma once

#include <string>
#include <vector>

namespace orv::gen {

// Encodes samples (-1..1) at `rate` as an Ogg Vorbis file; `channels` (1 or 2) are interleaved.
// False if it cannot be written.
bool writeOggVorbis(const std::string& path, const std::vector<float>& samples, int rate,
                    int channels);

}  // namespace orv::gen
