#pragma once

#include <vorbis/vorbisfile.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace orv {

// Rate and channel count of interleaved 16-bit samples.
struct SampleFormat {
    int rate = 0;
    int channels = 0;
};

// An Ogg Vorbis file decoded a little at a time as it plays, so a long track never sits in
// memory whole. Its samples come out in the mixer's rate and channel count (linear interpolation
// where the rates differ). A looping stream goes from its last sample straight to its first.
// Not thread-safe: one owner at a time reads it.
class MusicStream {
  public:
    // The most channels a streamed file may have (Vorbis allows up to 255).
    static constexpr int kMaxChannels = 8;
    // Source frames decoded at a time.
    static constexpr int kBufferFrames = 2048;

    // Null when `file` cannot be read as Ogg Vorbis, or either format is outside what is
    // handled here.
    static std::unique_ptr<MusicStream> open(const std::string& file, SampleFormat output);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    double seconds() const;

    // Goes back to the first sample, exactly; a looping stream never runs out.
    void start(bool loop);
    // Writes up to `frames` frames of interleaved samples in the output format; fewer only
    // when a stream that does not loop reaches its end (then 0 from there on).
    int read(int16_t* out, int frames);

  private:
    using Frame = std::array<int16_t, kMaxChannels>;

    MusicStream() = default;
    // Moves on by one source frame; false past the last one.
    bool advance();
    // The next source frame of the file, wrapping to the first one when looping.
    bool pull(Frame& frame);
    bool refill();
    bool rewind();
    int16_t outputSample(const Frame& frame, int channel) const;

    OggVorbis_File file_{};
    SampleFormat source_;
    SampleFormat output_;
    bool loop_ = false;
    bool ended_ = true;
    // Decoded source frames not yet pulled.
    std::array<int16_t, kBufferFrames * kMaxChannels> buffer_{};
    int bufferFrames_ = 0;
    int bufferNext_ = 0;
    // Frames pulled since the stream last went back to its start, so an empty file cannot
    // loop for ever.
    int64_t framesSinceWrap_ = 0;
    // The output lies between `previous_` and `next_`, `phase_` / output rate of the way on.
    Frame previous_{};
    Frame next_{};
    bool haveNext_ = false;
    int64_t phase_ = 0;
};

}  // namespace orv
