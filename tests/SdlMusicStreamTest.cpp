/*
 * Checks music playback at three levels: a single Ogg Vorbis stream read directly, several streams
 * added together by a mixer, and tracks played by handle through the SDL platform. Tones are
 * written into a temporary folder that belongs to the fixture, and where exact samples matter the
 * file is also decoded straight through to serve as the reference. The stream under test is then
 * read in uneven pieces and compared with that reference. The two later fixtures derive from the
 * first, so they share its folder and tone writer and add a mixer or a platform in their own
 * SetUp. Counts are in frames when passed to a read and in samples when taken from a vector, so
 * stereo code keeps converting by a factor of two.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/MusicStream.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/StreamMixer.h"
#include "support/OffscreenPlatform.h"
#include "support/TempFolder.h"
#include "support/TestOgg.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// The stereo tones below are written in this same format, so no conversion comes between file and
// output and samples can be compared for equality.
constexpr SampleFormat kStereo{44100, 2};

// Every sample of an Ogg Vorbis file, read straight through with libvorbisfile.
std::vector<int16_t> decodeWhole(const fs::path& file) {
    OggVorbis_File vorbis;
    // ov_fopen returns 0 on success; a file it cannot open gives an empty vector, which the
    // callers' size checks then catch.
    if (ov_fopen(file.c_str(), &vorbis) != 0) return {};
    std::vector<int16_t> samples;
    std::vector<char> piece(1 << 16);
    int link = 0;
    // ov_read may return less than the buffer holds, so it is called until it gives 0 at the end
    // or a negative error code. The arguments 0, 2, 1 ask for little-endian, 16-bit, signed
    // samples.
    for (long bytes;
         (bytes = ov_read(&vorbis, piece.data(), int(piece.size()), 0, 2, 1, &link)) > 0;) {
        const auto* from = reinterpret_cast<const int16_t*>(piece.data());
        // The count is in bytes and a sample takes two, so 4096 bytes add 2048 samples, or 1024
        // stereo frames.
        samples.insert(samples.end(), from, from + bytes / 2);
    }
    ov_clear(&vorbis);
    return samples;
}

// `frames` frames of `stream`, asked for in pieces of uneven sizes.
std::vector<int16_t> readInPieces(MusicStream& stream, int frames, int channels) {
    // The sizes mix tiny and large requests so that piece borders fall at irregular places in the
    // decoder's own blocks. A request for 5000 frames is read as 1, 7, 333, 1024 and then the
    // remaining 3635.
    static constexpr int kPieces[] = {1, 7, 333, 1024, 4093, 2};
    std::vector<int16_t> samples(static_cast<size_t>(frames) * channels);
    int done = 0;
    for (int i = 0; done < frames; ++i) {
        const int wanted = std::min(kPieces[i % std::size(kPieces)], frames - done);
        // Frames are turned into a sample offset here; with two channels, frame 341 starts at
        // sample 682.
        const int got = stream.read(samples.data() + static_cast<size_t>(done) * channels, wanted);
        done += got;
        // A short read is taken as the end of the stream, so a stream that returned less while
        // still having data would make the result too short and fail the caller's comparison.
        if (got < wanted) break;
    }
    // Cuts off the unread zeros, so the size of the result tells how many frames really came.
    samples.resize(static_cast<size_t>(done) * channels);
    return samples;
}

// Holds the temporary folder for one test. Each test gets a new fixture object, so the files of
// one test are not seen by another.
class SdlMusicStreamTest : public ::testing::Test {
  protected:
    // A tone of `seconds` at `rate` with `channels`, written once per test.
    fs::path tone(const std::string& name, int rate, int channels, double seconds) {
        // The name may contain a subfolder, as in "BGM/long.ogg", but that folder has to exist
        // before the call.
        const fs::path file = folder_.path() / name;
        EXPECT_TRUE(test::writeTestOgg(file, rate, channels, seconds));
        return file;
    }
    // 1.5 seconds at 44100 give 66150 frames, or 132300 samples.
    fs::path stereoTone() { return tone("tone.ogg", 44100, 2, 1.5); }

    test::TempFolder folder_{"orvenna-stream"};
};

// Reads past the end of a stream that does not loop, which checks the content and the length in
// one comparison.
TEST_F(SdlMusicStreamTest, PiecesGiveTheSamplesOfAWholeDecode) {
    const fs::path file = stereoTone();
    const std::vector<int16_t> whole = decodeWhole(file);
    ASSERT_EQ(whole.size(), 2u * 66150);
    auto stream = MusicStream::open(file, kStereo);
    ASSERT_NE(stream, nullptr);
    EXPECT_NEAR(stream->seconds(), 1.5, 1e-9);

    stream->start(false);
    // 100000 frames are more than the 66150 in the file, so the read must stop by itself at the
    // end; vector equality would also fail on one extra or missing sample.
    EXPECT_EQ(readInPieces(*stream, 100000, 2), whole);
    int16_t after[8];
    EXPECT_EQ(stream->read(after, 4), 0) << "a stream that does not loop stays at its end";
}

// Checks the seam of a loop: a gap, a repeated sample or a dropped one would shift everything
// after it and fail at the first sample that differs.
TEST_F(SdlMusicStreamTest, ALoopGoesFromTheLastSampleStraightToTheFirst) {
    const fs::path file = stereoTone();
    const std::vector<int16_t> whole = decodeWhole(file);
    auto stream = MusicStream::open(file, kStereo);
    ASSERT_NE(stream, nullptr);

    stream->start(true);
    const int frames = static_cast<int>(whole.size() / 2);
    // Two and a half rounds make 165375 frames, so the seam is crossed twice, at frames 66150 and
    // 132300, and the read ends in the middle of the third round.
    const std::vector<int16_t> looped = readInPieces(*stream, frames * 5 / 2, 2);
    ASSERT_EQ(looped.size(), whole.size() * 5 / 2);
    for (size_t i = 0; i < looped.size(); ++i) {
        // The index wraps by samples, not frames; since the size is even, left stays on left and
        // right on right.
        ASSERT_EQ(looped[i], whole[i % whole.size()]) << "sample " << i;
    }
}

TEST_F(SdlMusicStreamTest, StartingAgainBeginsAtTheFirstSample) {
    const fs::path file = stereoTone();
    const std::vector<int16_t> whole = decodeWhole(file);
    auto stream = MusicStream::open(file, kStereo);
    ASSERT_NE(stream, nullptr);
    const std::vector<int16_t> opening(whole.begin(), whole.begin() + 2 * 5000);

    // The order covers a restart after a looping run and after a plain one. Each round reads 5000
    // + 40000 frames, short of the 66150 in the file, so the next start comes from the middle.
    for (const bool loop : {true, false, false}) {
        stream->start(loop);
        EXPECT_EQ(readInPieces(*stream, 5000, 2), opening) << "loop " << loop;
        readInPieces(*stream, 40000, 2);
    }
    readInPieces(*stream, 100000, 2);  // to the end
    stream->start(false);
    EXPECT_EQ(readInPieces(*stream, 5000, 2), opening) << "after the end";
}

// Covers conversion of both rate and channel count. Every source sample becomes two stereo frames:
// the sample itself, then a value lying between it and the next one.
TEST_F(SdlMusicStreamTest, AMonoFileAtHalfTheRateFillsBothSidesAtTheMixersRate) {
    const fs::path file = tone("mono.ogg", 22050, 1, 1.0);
    const std::vector<int16_t> source = decodeWhole(file);
    ASSERT_EQ(source.size(), 22050u);
    auto stream = MusicStream::open(file, kStereo);
    ASSERT_NE(stream, nullptr);

    stream->start(false);
    const std::vector<int16_t> out = readInPieces(*stream, 100000, 2);
    ASSERT_EQ(out.size(), 2u * 44100) << "two output frames for each source frame";
    for (size_t frame = 0; frame < out.size() / 2; ++frame) {
        const int16_t left = out[2 * frame], right = out[2 * frame + 1];
        ASSERT_EQ(left, right) << frame;
        // Frames 6 and 7 both map to source sample 3, with sample 4 as the neighbour. The last
        // sample has no neighbour, so the index is held at the end and the final odd frame must
        // equal the last sample.
        const int16_t before = source[frame / 2],
                      after = source[std::min(frame / 2 + 1, source.size() - 1)];
        if (frame % 2 == 0) {
            ASSERT_EQ(left, before) << frame;
        } else {
            ASSERT_GE(left, std::min(before, after)) << frame;
            ASSERT_LE(left, std::max(before, after)) << frame;
        }
    }
}

TEST_F(SdlMusicStreamTest, AStereoFileIsMixedDownForAMonoMixer) {
    const fs::path file = tone("fast.ogg", 48000, 2, 1.0);
    auto stream = MusicStream::open(file, {44100, 1});
    ASSERT_NE(stream, nullptr);
    stream->start(false);
    const std::vector<int16_t> out = readInPieces(*stream, 100000, 1);
    // With one channel the size is the frame count. One frame of tolerance leaves room for
    // rounding, as 48000 to 44100 is not a whole ratio.
    EXPECT_NEAR(static_cast<double>(out.size()), 44100.0, 1.0);
}

TEST_F(SdlMusicStreamTest, FilesThatAreNotOggVorbisAreRefused) {
    const fs::path good = stereoTone();
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Three ways to be no playable file: no bytes, bytes without Ogg structure, and a real
    // beginning that stops before the Vorbis headers are complete.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty.ogg", ""},
        {"noise.ogg", std::string(5000, '\x5a')},
        {"headers-only.ogg", bytes.substr(0, 60)},
    };
    for (const auto& c : cases) {
        std::ofstream(folder_.path() / c.name, std::ios::binary) << c.content;
        EXPECT_EQ(MusicStream::open((folder_.path() / c.name).string(), kStereo), nullptr)
            << c.name;
    }
    EXPECT_EQ(MusicStream::open((folder_.path() / "missing.ogg").string(), kStereo), nullptr);
    // Here the file is good and the format is left at its defaults, so the refusal has to come
    // from the format.
    EXPECT_EQ(MusicStream::open(good.string(), {}), nullptr) << "no mixer to play into";
}

TEST_F(SdlMusicStreamTest, ACutFilePlaysWhatItHoldsAndLoopsOnIt) {
    const fs::path good = tone("long.ogg", 44100, 2, 4.0);
    const std::vector<int16_t> whole = decodeWhole(good);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const fs::path cut = folder_.path() / "cut.ogg";
    // Half the byte count pays no heed to page borders, so the last Ogg page may be incomplete.
    // The stream closes at the end of the statement, so the file is fully written before it is
    // opened.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);

    auto stream = MusicStream::open(cut.string(), kStereo);
    ASSERT_NE(stream, nullptr);
    stream->start(false);
    const std::vector<int16_t> played = readInPieces(*stream, 100000, 2);
    ASSERT_GT(played.size(), 0u);
    EXPECT_LT(played.size(), whole.size());
    // This form of std::equal reads as many samples from whole as played has. That stays in
    // bounds: at most 200000 are asked for, and four seconds of stereo are 352800.
    EXPECT_TRUE(std::equal(played.begin(), played.end(), whole.begin()))
        << "the samples before the cut are the file's";

    stream->start(true);
    const std::vector<int16_t> looped = readInPieces(*stream, 100000, 2);
    EXPECT_EQ(looped.size(), 2u * 100000) << "a loop over what the file holds never runs out";
}

// The stream mixer, fed buffers as the mixer's thread would feed it.
class SdlStreamMixerTest : public SdlMusicStreamTest {
  protected:
    void SetUp() override {
        file_ = stereoTone();
        whole_ = decodeWhole(file_);
        mixer_.setFormat(kStereo);
        mixer_.resize(3);
        // Slots 0 and 2 each get a stream of their own on the same file, so their positions are
        // independent. Slot 1 stays empty for the test that plays a slot without a stream.
        for (int slot : {0, 2}) mixer_.attach(slot, MusicStream::open(file_.string(), kStereo));
    }
    // The next `frames` frames the mixer adds to silence.
    std::vector<int16_t> mix(int frames) {
        // The buffer starts as zeros because the mixer adds to what is there; the result is then
        // exactly what the streams contributed. The length is passed in bytes: 512 frames are
        // 2048.
        std::vector<int16_t> buffer(static_cast<size_t>(frames) * 2);
        mixer_.mixInto(reinterpret_cast<Uint8*>(buffer.data()),
                       static_cast<int>(buffer.size() * sizeof(int16_t)));
        return buffer;
    }
    // Both arguments count frames: wholeFrom(4000, 1000) is samples 8000 to 9999. The range must
    // lie inside the file, as nothing checks it here.
    std::vector<int16_t> wholeFrom(int frame, int frames) const {
        return {whole_.begin() + 2 * frame, whole_.begin() + 2 * (frame + frames)};
    }

    fs::path file_;
    std::vector<int16_t> whole_;
    StreamMixer mixer_;
};

// Follows one stream by its position: 3000 frames at full volume, 1000 muted, 1000 at full volume
// again, then the rest. Each expected slice starts where the previous mix stopped.
TEST_F(SdlStreamMixerTest, APlayingStreamIsAddedAtItsVolumeUntilItEnds) {
    EXPECT_EQ(mix(512), std::vector<int16_t>(1024, 0)) << "nothing plays yet";

    mixer_.play(0, false);
    EXPECT_TRUE(mixer_.playing(0));
    EXPECT_EQ(mix(3000), wholeFrom(0, 3000)) << "full volume adds the samples as they are";
    mixer_.setVolume(0, 0);
    EXPECT_EQ(mix(1000), std::vector<int16_t>(2000, 0));
    mixer_.setVolume(0, MIX_MAX_VOLUME);
    EXPECT_EQ(mix(1000), wholeFrom(4000, 1000)) << "a silent stream still moves on";

    // 66150 - 5000 leaves 61150 frames. Mixing 100 more makes the stream end inside a buffer, and
    // those last frames must stay zero.
    const int left = static_cast<int>(whole_.size() / 2) - 5000;
    std::vector<int16_t> tail = mix(left + 100);
    EXPECT_FALSE(mixer_.playing(0));
    std::vector<int16_t> expected = wholeFrom(5000, left);
    expected.resize(tail.size(), 0);
    EXPECT_EQ(tail, expected) << "silence after the end";
}

TEST_F(SdlStreamMixerTest, StreamsStopRestartAndSoundTogether) {
    mixer_.play(0, true);
    // Moves slot 0 away from its start, so that the second play below can be told from a call that
    // did nothing.
    mix(2000);
    mixer_.play(2, false);
    EXPECT_TRUE(mixer_.playing(0));
    EXPECT_TRUE(mixer_.playing(2));
    mixer_.play(0, true);  // again: back to the start
    std::vector<int16_t> both = mix(100);
    for (size_t i = 0; i < both.size(); ++i) {
        // Both streams are at frame 0 and carry the same samples, so the sum is twice one of them,
        // held to the 16-bit range: 20000 doubled gives 32767, not a wrapped negative.
        ASSERT_EQ(both[i], std::clamp(2 * whole_[i], -32768, 32767)) << i;
    }

    mixer_.stop(0);
    EXPECT_FALSE(mixer_.playing(0));
    // Slot 2 gave its frames 0 to 99 in the mix before, so it must continue at 100.
    EXPECT_EQ(mix(100), wholeFrom(100, 100)) << "the other one plays on";
    mixer_.stop(2);
    EXPECT_EQ(mix(100), std::vector<int16_t>(200, 0));

    mixer_.play(1, true);  // a slot without a stream
    EXPECT_FALSE(mixer_.playing(1));
    // Valid slots are 0 to 2. An index above or below that must be ignored rather than reach
    // outside the slots.
    mixer_.play(7, true);
    mixer_.setVolume(-1, 10);
    EXPECT_FALSE(mixer_.playing(7));
}

// Music through the window's back end, with SDL's silent audio driver.
class SdlMusicTest : public SdlMusicStreamTest {
  protected:
    void SetUp() override {
        // The tones and the broken file are written into this folder, and writing them does not
        // create it.
        fs::create_directories(folder_.path() / "BGM");
        platform_ = test::startOffscreenPlatform({}, folder_.path().string());
        ASSERT_NE(platform_, nullptr);
    }
    // Lets the platform go while the folder with its music files still exists.
    void TearDown() override { platform_.reset(); }

    SdlPlatform& p() { return *platform_; }

    std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlMusicTest, LongTracksPlayLoopRestartAndStop) {
    // Both lengths lie one second past kStreamedSeconds, and the two files differ in rate and
    // channels so that conversion is exercised as well.
    tone("BGM/long.ogg", 44100, 2, kStreamedSeconds + 1);
    tone("BGM/other.ogg", 22050, 1, kStreamedSeconds + 1);
    // The file was written with a forward slash and is asked for with a backslash, so the platform
    // has to translate the game's path.
    const SoundHandle track = p().loadSound("BGM\\long.ogg", 3);
    const SoundHandle other = p().loadSound("BGM\\other.ogg", 3);
    p().setVolume(track, 200);

    p().playSound(track, PlayType::Loop);
    p().playSound(other, PlayType::Once);
    EXPECT_TRUE(p().soundPlaying(track));
    EXPECT_TRUE(p().soundPlaying(other));
    p().waitMs(50);
    p().playSound(track, PlayType::Once);  // restarts
    EXPECT_TRUE(p().soundPlaying(track));
    // Stopping one handle must leave the other running, which the checks on both sides of each
    // stop show.
    p().stopSound(track);
    EXPECT_FALSE(p().soundPlaying(track));
    EXPECT_TRUE(p().soundPlaying(other));
    p().stopSound(other);
    EXPECT_FALSE(p().soundPlaying(other));
}

TEST_F(SdlMusicTest, ABrokenTrackStaysSilentWithOneLineOnStderr) {
    std::ofstream(folder_.path() / "BGM" / "broken.ogg", std::ios::binary)
        << std::string(4000, '\x33');
    ::testing::internal::CaptureStderr();
    // The load happens between the start and end of the capture, so the captured text is what this
    // one call printed.
    const SoundHandle broken = p().loadSound("BGM\\broken.ogg", 3);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("broken.ogg"), std::string::npos) << said;

    // A failed load still returns a handle, and playing or stopping it must do nothing, so the
    // game needs no check of its own.
    p().playSound(broken, PlayType::Loop);
    EXPECT_FALSE(p().soundPlaying(broken));
    p().stopSound(broken);
}

}  // namespace
}  // namespace orv
