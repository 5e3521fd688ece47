/*
 * Computes sine samples, interleaved frame by frame, and passes them to the Ogg Vorbis writer.
 */
#include "support/TestOgg.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "OggVorbis.h"

namespace orv::test {

bool writeTestOgg(const std::filesystem::path& file, int rate, int channels, double seconds) {
    const long frames = std::lround(seconds * rate);
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (long i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            // Channel 0 gets 440 Hz and channel 1 gets 660 Hz, so a test can tell them apart.
            const double pitch = 220.0 * (c + 2);
            samples[static_cast<size_t>(i) * channels + c] = static_cast<float>(
                0.3 * std::sin(2 * std::numbers::pi * pitch * static_cast<double>(i) / rate));
        }
    }
    return gen::writeOggVorbis(file.string(), samples, rate, channels);
}

}  // namespace orv::test
