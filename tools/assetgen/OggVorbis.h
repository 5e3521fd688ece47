#pragma once

#include <string>
#include <vector>

namespace orv::gen {

// Encodes mono samples (-1..1) at `rate` as an Ogg Vorbis file. False if it cannot be written.
bool writeOggVorbis(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace orv::gen
