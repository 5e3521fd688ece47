/*
 * Builds the movie in memory, with flat pictures made on request from the colour table and sound
 * as a 440 Hz sine, and passes both to the MPEG writer.
 */
#include "support/TestMovie.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "MpegWriter.h"

namespace orv::test {

const Colour kTestMovieColours[kTestMoviePictures] = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 255, 255}};

bool writeTestMovie(const std::filesystem::path& file, bool withSound) {
    const gen::MovieLayout layout{kTestMovieWidth, kTestMovieHeight, kTestMovieRate,
                                  kTestMoviePictures, kTestMovieSampleRate};
    const auto picture = [](int index) {
        const Colour c = kTestMovieColours[index];
        gen::BgrImage image{kTestMovieWidth, kTestMovieHeight, {}};
        for (int i = 0; i < kTestMovieWidth * kTestMovieHeight; ++i) {
            // Blue goes first, as BgrImage requires; 64 x 48 pixels make 9216 bytes.
            image.bgr.insert(image.bgr.end(), {c.b, c.g, c.r});
        }
        return image;
    };
    std::vector<float> tone;
    if (withSound) {
        // 0.2 s at 44100 a second is 8820 samples. Without sound the vector stays empty.
        const int samples = static_cast<int>(kTestMovieSeconds * kTestMovieSampleRate);
        for (int i = 0; i < samples; ++i) {
            tone.push_back(
                0.3f * std::sin(2 * std::numbers::pi_v<float> * 440 * i / kTestMovieSampleRate));
        }
    }
    return gen::writeMpegMovie(file.string(), layout, picture, tone);
}

}  // namespace orv::test
