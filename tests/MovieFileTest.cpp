// Movie files as the movie writer makes them and the movie decoder reads them back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/MovieDecoder.h"
#include "support/TempFolder.h"
#include "support/TestMovie.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

constexpr int kSampleRate = 48000, kChannels = 2;
constexpr size_t kBytesPerSample = 2 * kChannels;

// The brightness of each test colour in limited-range YUV.
constexpr int kLuma[test::kTestMoviePictures] = {81, 145, 41, 210, 235};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class MovieFileTest : public ::testing::Test {
  protected:
    // Opens a movie with its sound, 16-bit stereo at 48 kHz, collected in `sound_`.
    bool open(const fs::path& file) {
        const SoundOutput output{kSampleRate, kChannels, AV_SAMPLE_FMT_S16,
                                 [this](const uint8_t* bytes, size_t count) {
                                     sound_.insert(sound_.end(), bytes, bytes + count);
                                 }};
        return decoder_.open(file.string(), &output, error_);
    }

    std::vector<MoviePicture> readAll() {
        std::vector<MoviePicture> pictures;
        while (!decoder_.finished()) {
            decoder_.readAhead(1e9);
            while (decoder_.hasPicture()) pictures.push_back(decoder_.takePicture());
        }
        return pictures;
    }

    double soundSeconds() const { return double(sound_.size()) / kBytesPerSample / kSampleRate; }

    test::TempFolder folder_{"orvenna-moviefile"};
    const fs::path& dir_ = folder_.path();
    MovieDecoder decoder_;
    std::string error_;
    std::vector<uint8_t> sound_;
};

TEST_F(MovieFileTest, PicturesComeBackInOrderAtTheirTimes) {
    ASSERT_TRUE(test::writeTestMovie(dir_ / "test.mpeg", true));
    ASSERT_TRUE(open(dir_ / "test.mpeg")) << error_;
    EXPECT_EQ(decoder_.width(), test::kTestMovieWidth);
    EXPECT_EQ(decoder_.height(), test::kTestMovieHeight);

    const std::vector<MoviePicture> pictures = readAll();
    ASSERT_EQ(pictures.size(), size_t(test::kTestMoviePictures));
    // The sound may start a moment before the first picture; times count from the earlier.
    const double first = pictures[0].time;
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 1.0 / test::kTestMovieRate);
    for (int i = 0; i < test::kTestMoviePictures; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        EXPECT_NEAR(pictures[i].time - first, double(i) / test::kTestMovieRate, 1e-6);
        const AVFrame& frame = *pictures[i].frame;
        EXPECT_EQ(frame.format, AV_PIX_FMT_YUV420P);
        const int luma = frame.data[0][frame.linesize[0] * 24 + 32];
        EXPECT_NEAR(luma, kLuma[i], 4);
    }
    EXPECT_NEAR(decoder_.endTime(), first + test::kTestMovieSeconds, 0.05);
}

TEST_F(MovieFileTest, SoundIsResampledToTheOutputAndLastsAsLongAsThePictures) {
    ASSERT_TRUE(test::writeTestMovie(dir_ / "test.mpeg", true));
    ASSERT_TRUE(open(dir_ / "test.mpeg")) << error_;
    readAll();

    // Layer II sound comes in whole frames of 1152 samples, so it may run a little over.
    EXPECT_GE(soundSeconds(), test::kTestMovieSeconds - 0.01);
    EXPECT_LE(soundSeconds(), test::kTestMovieSeconds + 0.05);
    EXPECT_NEAR(decoder_.endTime(), soundSeconds(), 0.05);
    int16_t loudest = 0;
    for (size_t i = 0; i + 1 < sound_.size(); i += 2) {
        loudest = std::max<int16_t>(loudest, int16_t(sound_[i] | sound_[i + 1] << 8));
    }
    // The mono tone, spread over both sides at -3 dB.
    EXPECT_NEAR(loudest, 0.3 * std::sqrt(0.5) * 32767, 0.05 * 32767);
}

TEST_F(MovieFileTest, SilentMovieWritesNoSound) {
    ASSERT_TRUE(test::writeTestMovie(dir_ / "test.mpeg", false));
    ASSERT_TRUE(open(dir_ / "test.mpeg")) << error_;
    EXPECT_EQ(readAll().size(), size_t(test::kTestMoviePictures));
    EXPECT_TRUE(sound_.empty());
    EXPECT_NEAR(decoder_.endTime(), test::kTestMovieSeconds, 0.02);
}

TEST_F(MovieFileTest, WriterGivesTheSameBytesEveryTime) {
    ASSERT_TRUE(test::writeTestMovie(dir_ / "first.mpeg", true));
    ASSERT_TRUE(test::writeTestMovie(dir_ / "second.mpeg", true));
    const std::string first = readFile(dir_ / "first.mpeg");
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == readFile(dir_ / "second.mpeg"));
}

}  // namespace
}  // namespace orv
