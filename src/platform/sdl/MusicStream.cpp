#include "platform/sdl/MusicStream.h"

#include <SDL_endian.h>

namespace orv {

namespace {

constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
constexpr int kBytesPerSample = 2;
constexpr int kSigned = 1;
// Damaged pages skipped in a row before a stream is taken to have ended.
constexpr int kMostHolesInARow = 64;

bool handled(SampleFormat format) {
    return format.rate > 0 && format.channels >= 1 && format.channels <= MusicStream::kMaxChannels;
}

}  // namespace

std::unique_ptr<MusicStream> MusicStream::open(const std::string& file, SampleFormat output) {
    if (!handled(output)) return nullptr;
    // The stream holds pointers into itself once opened, so it never moves.
    std::unique_ptr<MusicStream> stream(new MusicStream());
    // A failed open leaves the file record cleared, so the destructor's ov_clear is harmless.
    if (ov_fopen(file.c_str(), &stream->file_) != 0) return nullptr;
    stream->output_ = output;
    if (const vorbis_info* info = ov_info(&stream->file_, -1)) {
        stream->source_ = {static_cast<int>(info->rate), info->channels};
    }
    if (!handled(stream->source_) || ov_seekable(&stream->file_) == 0) return nullptr;
    // Decoding the first samples here sets the decoder up, so the mixer's thread later finds
    // its memory allocated.
    stream->start(false);
    return stream;
}

MusicStream::~MusicStream() {
    ov_clear(&file_);
}

double MusicStream::seconds() const {
    // ov_time_total only reads, but is declared without const.
    const double total = ov_time_total(const_cast<OggVorbis_File*>(&file_), -1);
    return total > 0 ? total : 0.0;
}

void MusicStream::start(bool loop) {
    loop_ = loop;
    phase_ = 0;
    ended_ = !rewind() || !pull(previous_);
    haveNext_ = !ended_ && pull(next_);
}

int MusicStream::read(int16_t* out, int frames) {
    int written = 0;
    while (written < frames && !ended_) {
        Frame here{};
        for (int s = 0; s < source_.channels; ++s) {
            const int64_t from = previous_[s];
            const int64_t to = haveNext_ ? next_[s] : from;
            here[s] = static_cast<int16_t>(from + (to - from) * phase_ / output_.rate);
        }
        for (int c = 0; c < output_.channels; ++c) *out++ = outputSample(here, c);
        ++written;
        phase_ += source_.rate;
        while (phase_ >= output_.rate && !ended_) {
            phase_ -= output_.rate;
            ended_ = !advance();
        }
    }
    return written;
}

bool MusicStream::advance() {
    if (!haveNext_) return false;
    previous_ = next_;
    haveNext_ = pull(next_);
    return true;
}

bool MusicStream::pull(Frame& frame) {
    if (bufferNext_ == bufferFrames_ && !refill()) return false;
    const int16_t* from = buffer_.data() + bufferNext_ * source_.channels;
    for (int s = 0; s < source_.channels; ++s) frame[s] = from[s];
    ++bufferNext_;
    ++framesSinceWrap_;
    return true;
}

bool MusicStream::refill() {
    bufferFrames_ = bufferNext_ = 0;
    for (int holes = 0; holes < kMostHolesInARow;) {
        int link = 0;
        const long bytes = ov_read(&file_, reinterpret_cast<char*>(buffer_.data()),
                                   source_.channels * kBufferFrames * kBytesPerSample, kBigEndian,
                                   kBytesPerSample, kSigned, &link);
        if (bytes > 0) {
            // A chained file whose later part has another layout ends where that part begins.
            const vorbis_info* info = ov_info(&file_, link);
            if (!info || info->channels != source_.channels || info->rate != source_.rate) {
                return false;
            }
            bufferFrames_ = static_cast<int>(bytes / (kBytesPerSample * source_.channels));
            return bufferFrames_ > 0;
        }
        if (bytes == OV_HOLE) {
            ++holes;  // damaged data: the samples go on after the gap
        } else if (bytes == 0 && loop_ && framesSinceWrap_ > 0) {
            if (!rewind()) return false;
        } else {
            return false;
        }
    }
    return false;
}

bool MusicStream::rewind() {
    bufferFrames_ = bufferNext_ = 0;
    framesSinceWrap_ = 0;
    return ov_pcm_seek(&file_, 0) == 0;
}

int16_t MusicStream::outputSample(const Frame& frame, int channel) const {
    if (output_.channels == 1) {
        int sum = 0;
        for (int s = 0; s < source_.channels; ++s) sum += frame[s];
        return static_cast<int16_t>(sum / source_.channels);
    }
    if (channel < source_.channels) return frame[channel];
    // Mono goes to both sides; channels the file lacks stay silent.
    return source_.channels == 1 && channel < 2 ? frame[0] : 0;
}

}  // namespace orv
