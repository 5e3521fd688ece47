#pragma once

#include <filesystem>

#include "platform/Platform.h"

namespace orv::test {

// The small movie the movie tests play: five flat pictures of 64 x 48 at 25 a second (0.2 s),
// red, green, blue, yellow and white in turn, and, if asked, a 0.2 s tone.
constexpr int kTestMovieWidth = 64, kTestMovieHeight = 48;
constexpr int kTestMoviePictures = 5, kTestMovieRate = 25;
constexpr int kTestMovieSampleRate = 44100;
constexpr double kTestMovieSeconds = double(kTestMoviePictures) / kTestMovieRate;
extern const Colour kTestMovieColours[kTestMoviePictures];

// False if it could not be written.
bool writeTestMovie(const std::filesystem::path& file, bool withSound);

}  // namespace orv::test
