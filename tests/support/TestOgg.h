#pragma once

#include <filesystem>

namespace orv::test {

// Writes `seconds` of a quiet tone as Ogg Vorbis (1 or 2 channels) with the asset generator's
// writer, a different pitch in each channel. False if it could not be written.
bool writeTestOgg(const std::filesystem::path& file, int rate, int channels, double seconds);

}  // namespace orv::test
