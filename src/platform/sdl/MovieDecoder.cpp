#include "platform/sdl/MovieDecoder.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// A picture larger than this on either side is refused rather than given memory.
constexpr int kLargestSide = 4096;
// How many pictures may be decoded ahead of their time while the sound is read on.
constexpr size_t kMostPicturesAhead = 30;
constexpr double kUsualPictureSeconds = 1.0 / 25;
// Sound said to begin later than this after the pictures is taken to have a damaged stamp and
// starts with them instead.
constexpr double kLongestSoundDelay = 10.0;

CodecPtr openDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) return nullptr;
    CodecPtr context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0 ||
        avcodec_open2(context.get(), codec, nullptr) < 0) {
        return nullptr;
    }
    return context;
}

}  // namespace

bool MovieDecoder::open(const std::string& file, const SoundOutput* sound, std::string& error) {
    // FFmpeg's own messages would be many lines for one bad file; the caller reports failures.
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* format = nullptr;
    const int opened = avformat_open_input(&format, file.c_str(), nullptr, nullptr);
    if (opened < 0) {
        error = ffmpegError(opened);
        return false;
    }
    input_.reset(format);
    const int found = avformat_find_stream_info(format, nullptr);
    if (found < 0) {
        error = ffmpegError(found);
        return false;
    }
    packet_.reset(av_packet_alloc());
    decoded_.reset(av_frame_alloc());
    if (!packet_ || !decoded_) {
        error = "out of memory";
        return false;
    }
    if (!openVideo(error)) return false;
    if (sound) openSound(*sound);
    if (format->start_time != AV_NOPTS_VALUE) {
        startSeconds_ = static_cast<double>(format->start_time) / AV_TIME_BASE;
    }
    readAhead(0);
    if (!hasPicture()) {
        error = "no picture decodes";
        return false;
    }
    return true;
}

bool MovieDecoder::openVideo(std::string& error) {
    const int index = av_find_best_stream(input_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        error = "no video";
        return false;
    }
    videoStream_ = input_->streams[index];
    video_ = openDecoder(*videoStream_);
    if (!video_) {
        error = "no decoder for its video";
        return false;
    }
    width_ = video_->width;
    height_ = video_->height;
    if (width_ <= 0 || height_ <= 0 || width_ > kLargestSide || height_ > kLargestSide) {
        error = "unusable picture size " + std::to_string(width_) + " x " + std::to_string(height_);
        return false;
    }
    AVRational rate = videoStream_->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) rate = videoStream_->r_frame_rate;
    pictureSeconds_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : kUsualPictureSeconds;
    return true;
}

void MovieDecoder::openSound(const SoundOutput& sound) {
    if (sound.rate <= 0 || sound.channels <= 0 || !sound.write) return;
    const int index = av_find_best_stream(input_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return;
    // A movie whose sound does not decode plays without it.
    sound_ = openDecoder(*input_->streams[index]);
    if (!sound_) return;
    soundStream_ = input_->streams[index];
    output_ = sound;
}

void MovieDecoder::readAhead(double soundUntil) {
    while (!ended_ && pictures_.size() < kMostPicturesAhead &&
           (pictures_.empty() || (soundFlowing() && soundSeconds_ < soundUntil))) {
        readPacket();
    }
}

MoviePicture MovieDecoder::takePicture() {
    MoviePicture picture = std::move(pictures_.front());
    pictures_.pop_front();
    return picture;
}

double MovieDecoder::endTime() const {
    return std::max(lastPictureTime_ + pictureSeconds_, soundSeconds_);
}

void MovieDecoder::readPacket() {
    if (av_read_frame(input_.get(), packet_.get()) < 0) {
        ended_ = true;
        decodeVideo(nullptr);
        if (soundFlowing()) {
            decodeSound(nullptr);
            addSound(nullptr);
        }
        return;
    }
    if (packet_->stream_index == videoStream_->index) {
        decodeVideo(packet_.get());
    } else if (soundFlowing() && packet_->stream_index == soundStream_->index) {
        decodeSound(packet_.get());
    }
    av_packet_unref(packet_.get());
}

double MovieDecoder::secondsOf(int64_t timestamp, const AVStream& stream) const {
    return static_cast<double>(timestamp) * av_q2d(stream.time_base) - startSeconds_;
}

void MovieDecoder::decodeVideo(const AVPacket* packet) {
    // A damaged packet is passed over; the pictures around it still show. A null packet drains
    // the pictures the decoder still holds.
    if (avcodec_send_packet(video_.get(), packet) < 0) return;
    while (avcodec_receive_frame(video_.get(), decoded_.get()) >= 0) {
        addPicture(*decoded_);
        av_frame_unref(decoded_.get());
    }
}

void MovieDecoder::addPicture(const AVFrame& decoded) {
    double time = lastPictureTime_ < 0 ? 0 : lastPictureTime_ + pictureSeconds_;
    if (decoded.best_effort_timestamp != AV_NOPTS_VALUE) {
        // Times never run backwards, so a damaged stamp cannot make later pictures overdue.
        time = std::max(secondsOf(decoded.best_effort_timestamp, *videoStream_), lastPictureTime_);
    }
    // Whatever the movie's pixel layout, pictures come out as YUV 4:2:0 of the opening size.
    scaler_.reset(sws_getCachedContext(scaler_.release(), decoded.width, decoded.height,
                                       static_cast<AVPixelFormat>(decoded.format), width_, height_,
                                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr));
    FramePtr picture(av_frame_alloc());
    if (!scaler_ || !picture) return;
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = width_;
    picture->height = height_;
    if (av_frame_get_buffer(picture.get(), 0) < 0) return;
    sws_scale(scaler_.get(), decoded.data, decoded.linesize, 0, decoded.height, picture->data,
              picture->linesize);
    lastPictureTime_ = time;
    pictures_.push_back({time, std::move(picture)});
}

void MovieDecoder::decodeSound(const AVPacket* packet) {
    if (avcodec_send_packet(sound_.get(), packet) < 0) return;
    while (avcodec_receive_frame(sound_.get(), decoded_.get()) >= 0) {
        if (!soundStarted_) {
            soundStarted_ = true;
            // Sound that begins after the first picture is preceded by as much silence.
            if (decoded_->pts != AV_NOPTS_VALUE)
                addSilence(secondsOf(decoded_->pts, *soundStream_));
        }
        addSound(decoded_.get());
        av_frame_unref(decoded_.get());
    }
}

size_t MovieDecoder::bytesPerSample() const {
    return static_cast<size_t>(av_get_bytes_per_sample(output_.sampleFormat)) * output_.channels;
}

void MovieDecoder::addSilence(double seconds) {
    if (!(seconds > 0 && seconds <= kLongestSoundDelay)) return;
    const int samples = static_cast<int>(std::lround(seconds * output_.rate));
    resampled_.resize(samples * bytesPerSample());
    uint8_t* out = resampled_.data();
    av_samples_set_silence(&out, 0, samples, output_.channels, output_.sampleFormat);
    write(samples);
}

void MovieDecoder::addSound(const AVFrame* decoded) {
    if (decoded && !resampler_ && !makeResampler(*decoded)) return;
    if (!resampler_) return;
    // A null frame takes out what the resampler still holds.
    const int inSamples = decoded ? decoded->nb_samples : 0;
    const int most = swr_get_out_samples(resampler_.get(), inSamples);
    if (most <= 0) return;
    resampled_.resize(most * bytesPerSample());
    uint8_t* out = resampled_.data();
    const auto** in = decoded ? const_cast<const uint8_t**>(decoded->extended_data) : nullptr;
    write(swr_convert(resampler_.get(), &out, most, in, inSamples));
}

bool MovieDecoder::makeResampler(const AVFrame& decoded) {
    AVChannelLayout out{}, in{};
    av_channel_layout_default(&out, output_.channels);
    SwrContext* made = nullptr;
    const bool ok = av_channel_layout_copy(&in, &decoded.ch_layout) >= 0 &&
                    swr_alloc_set_opts2(&made, &out, output_.sampleFormat, output_.rate, &in,
                                        static_cast<AVSampleFormat>(decoded.format),
                                        decoded.sample_rate, 0, nullptr) >= 0 &&
                    swr_init(made) >= 0;
    av_channel_layout_uninit(&out);
    av_channel_layout_uninit(&in);
    resampler_.reset(made);
    if (!ok) {
        // Sound the mixer cannot be given is left out; the pictures go on.
        resampler_.reset();
        soundFailed_ = true;
    }
    return ok;
}

void MovieDecoder::write(int samples) {
    if (samples <= 0) return;
    output_.write(resampled_.data(), samples * bytesPerSample());
    soundSeconds_ += static_cast<double>(samples) / output_.rate;
}

}  // namespace orv
