#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/FfmpegPtr.h"

namespace orv {

// Where the movie's sound goes: packed samples in the mixer's own format.
struct SoundOutput {
    int rate = 0;
    int channels = 0;
    AVSampleFormat sampleFormat = AV_SAMPLE_FMT_NONE;
    std::function<void(const uint8_t* bytes, size_t count)> write;
};

// One picture of a movie as YUV 4:2:0 planes of the movie's size, and when it is due.
struct MoviePicture {
    double time = 0;  // seconds from the start of the movie
    FramePtr frame;
};

// Reads a movie file through FFmpeg: its pictures in order with their times, and its sound,
// resampled, handed to a SoundOutput as it is read.
class MovieDecoder {
  public:
    // Opens the file and decodes up to its first picture. False, with the reason in `error`, when
    // the file cannot be read or holds no picture that decodes. Without `sound` the movie's sound
    // is left out.
    bool open(const std::string& file, const SoundOutput* sound, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }

    // Reads on until a picture is waiting and the sound has been handed out up to `soundUntil`
    // seconds, or the file has ended.
    void readAhead(double soundUntil);
    bool hasPicture() const { return !pictures_.empty(); }
    double nextPictureTime() const { return pictures_.front().time; }
    MoviePicture takePicture();

    // True once the whole file has been read and every picture taken.
    bool finished() const { return ended_ && pictures_.empty(); }
    // When the last picture and the last sound end, in seconds from the start; final once the
    // whole file has been read.
    double endTime() const;

  private:
    bool openVideo(std::string& error);
    void openSound(const SoundOutput& sound);
    void readPacket();
    void decodeVideo(const AVPacket* packet);
    void decodeSound(const AVPacket* packet);
    void addPicture(const AVFrame& decoded);
    void addSilence(double seconds);
    // Resamples a decoded frame, or with null what the resampler still holds, and writes it out.
    void addSound(const AVFrame* decoded);
    bool makeResampler(const AVFrame& decoded);
    // Hands out the first `samples` samples of `resampled_`.
    void write(int samples);
    size_t bytesPerSample() const;
    bool soundFlowing() const { return sound_ && !soundFailed_; }
    double secondsOf(int64_t timestamp, const AVStream& stream) const;

    InputPtr input_;
    CodecPtr video_, sound_;
    const AVStream* videoStream_ = nullptr;
    const AVStream* soundStream_ = nullptr;
    ScalerPtr scaler_;
    ResamplerPtr resampler_;
    PacketPtr packet_;
    FramePtr decoded_;
    SoundOutput output_;
    std::vector<uint8_t> resampled_;
    std::deque<MoviePicture> pictures_;
    int width_ = 0, height_ = 0;
    double startSeconds_ = 0;
    double pictureSeconds_ = 0;  // how long one picture stays
    double lastPictureTime_ = -1;
    double soundSeconds_ = 0;  // sound handed out so far, from the start of the movie
    bool soundStarted_ = false;
    bool soundFailed_ = false;
    bool ended_ = false;
};

}  // namespace orv
