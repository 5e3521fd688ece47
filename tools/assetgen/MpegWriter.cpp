/*
 * Encodes painted pictures and an optional mono soundtrack into an MPEG program stream through
 * FFmpeg. The free function at the end drives one encoder object: open it, then for each picture
 * add the sound due by its end and the picture itself, then add the remaining sound and finish.
 * Pictures go through a colour conversion and samples through a conversion to 16 bits, and both
 * then share one send-and-receive step that writes packets to the file. Every step returns false
 * on failure and leaves its message in the encoder, and the driver stops at the first one.
 */
#include "MpegWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/sdl/FfmpegPtr.h"

namespace orv::gen {

namespace {

// Fixed quantiser: a clean picture at a small size, and no rate control to vary between runs.
constexpr int kVideoQuantiser = 3;
// At 30 pictures a second, 12 to a group puts an intra picture at least every 0.4 seconds.
constexpr int kPicturesPerGroup = 12;
// What the stream may peak at and the decoder's buffer for it, in bits; the program stream
// is laid out by them.
constexpr int kVideoBitRate = 4'000'000;
constexpr int kVideoPeakBitRate = 8'000'000;
constexpr int kVideoBufferBits = 8 * 1024 * 1024;
constexpr int kSoundBitRate = 128000;

// The codec context is owned here, but the stream belongs to the output file's context. A null
// codec in the sound's entry is how the later steps know that the movie is silent.
struct EncodedStream {
    CodecPtr codec;
    AVStream* stream = nullptr;
};

class MovieEncoder {
  public:
    explicit MovieEncoder(const MovieLayout& layout) : layout_(layout) {}

    bool open(const std::string& path, bool withSound);
    bool addPicture(const BgrImage& image, int index);
    // Encodes the sound frames that begin before `until` seconds.
    bool addSoundUntil(const std::vector<float>& sound, double until);
    bool finish();
    const std::string& error() const { return error_; }

  private:
    bool fail(const std::string& what, int code);
    bool openVideo();
    bool openSound();
    // Opens the encoder `id`, set up by `configure`, and adds its stream to the file.
    bool addStream(EncodedStream& out, AVCodecID id,
                   const std::function<void(AVCodecContext&)>& configure);
    // A frame with buffers of its own, laid out by `describe`.
    bool allocate(FramePtr& frame, const std::function<void(AVFrame&)>& describe);
    // Hands a frame (null to drain) to the encoder and writes every packet it gives back.
    bool encode(EncodedStream& out, const AVFrame* frame);

    MovieLayout layout_;
    OutputPtr file_;
    EncodedStream video_, sound_;
    FramePtr picture_, soundFrame_;
    ScalerPtr scaler_;
    // One packet serves every write; a failed allocation here is only noticed in open().
    PacketPtr packet_{av_packet_alloc()};
    // Counted in samples, so it is also the next sound frame's timestamp in the codec's time base
    // of 1 / sampleRate. Padding of the last frame can carry it past the sound's length.
    int64_t soundSamplesDone_ = 0;
    std::string error_;
};

// Always returns false, so a caller can end with "good || fail(...)". Only a negative code has
// FFmpeg's own text appended; pass 0 where there is none.
bool MovieEncoder::fail(const std::string& what, int code) {
    error_ = code < 0 ? what + ": " + ffmpegError(code) : what;
    return false;
}

// The order matters: streams are added to an existing format context, and the header can be
// written only once all streams are known and the file is open. Naming the muxer keeps the path's
// extension from choosing the format.
bool MovieEncoder::open(const std::string& path, bool withSound) {
    AVFormatContext* format = nullptr;
    const int made = avformat_alloc_output_context2(&format, nullptr, "mpeg", path.c_str());
    if (made < 0 || !format) return fail("no MPEG program stream muxer", made);
    file_.reset(format);
    file_->flags |= AVFMT_FLAG_BITEXACT;
    if (!packet_ || !openVideo() || (withSound && !openSound())) return false;
    const int opened = avio_open(&file_->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (opened < 0) return fail("cannot create the file", opened);
    const int header = avformat_write_header(file_.get(), nullptr);
    return header >= 0 || fail("cannot start the file", header);
}

bool MovieEncoder::addStream(EncodedStream& out, AVCodecID id,
                             const std::function<void(AVCodecContext&)>& configure) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) return fail(std::string("no encoder for ") + avcodec_get_name(id), 0);
    out.codec.reset(avcodec_alloc_context3(codec));
    if (!out.codec) return fail("out of memory", 0);
    // Settings and flags must be in place before avcodec_open2, which reads them. The stream's
    // parameters are copied only afterwards, since opening fills in some of them.
    configure(*out.codec);
    if (file_->oformat->flags & AVFMT_GLOBALHEADER) out.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    out.codec->flags |= AV_CODEC_FLAG_BITEXACT;
    out.codec->thread_count = 1;
    const int opened = avcodec_open2(out.codec.get(), codec, nullptr);
    if (opened < 0) return fail(std::string("cannot open the encoder ") + codec->name, opened);
    out.stream = avformat_new_stream(file_.get(), nullptr);
    if (!out.stream) return fail("cannot add a stream", 0);
    // Only a hint: writing the header may replace it with the muxer's own time base, which is why
    // encode() rescales each packet.
    out.stream->time_base = out.codec->time_base;
    // The encoder's buffer size travels as side data, which the muxer reads from the stream.
    for (int i = 0; i < out.codec->nb_coded_side_data; ++i) {
        const AVPacketSideData& data = out.codec->coded_side_data[i];
        uint8_t* copy = av_stream_new_side_data(out.stream, data.type, data.size);
        if (!copy) return fail("out of memory", 0);
        std::copy_n(data.data, data.size, copy);
    }
    return avcodec_parameters_from_context(out.stream->codecpar, out.codec.get()) >= 0 ||
           fail("cannot describe a stream", 0);
}

// `describe` must set the format and the size, or the sample count and channel layout, because
// av_frame_get_buffer works out the buffers from them.
bool MovieEncoder::allocate(FramePtr& frame, const std::function<void(AVFrame&)>& describe) {
    frame.reset(av_frame_alloc());
    if (!frame) return fail("out of memory", 0);
    describe(*frame);
    const int buffer = av_frame_get_buffer(frame.get(), 0);
    return buffer >= 0 || fail("out of memory", buffer);
}

bool MovieEncoder::openVideo() {
    const auto configure = [this](AVCodecContext& c) {
        c.width = layout_.width;
        c.height = layout_.height;
        c.time_base = {1, layout_.framesPerSecond};
        c.framerate = {layout_.framesPerSecond, 1};
        c.pix_fmt = AV_PIX_FMT_YUV420P;
        c.gop_size = kPicturesPerGroup;
        c.flags |= AV_CODEC_FLAG_QSCALE;
        // The quantiser is given in FFmpeg's lambda units, hence the factor.
        c.global_quality = FF_QP2LAMBDA * kVideoQuantiser;
        c.bit_rate = kVideoBitRate;
        c.rc_max_rate = kVideoPeakBitRate;
        c.rc_buffer_size = kVideoBufferBits;
    };
    const auto describe = [this](AVFrame& f) {
        f.format = AV_PIX_FMT_YUV420P;
        f.width = layout_.width;
        f.height = layout_.height;
    };
    if (!addStream(video_, AV_CODEC_ID_MPEG1VIDEO, configure) || !allocate(picture_, describe)) {
        return false;
    }
    // Source and target have the same size, so only the colour format changes; the two colour
    // planes come out at half the width and height.
    scaler_.reset(sws_getContext(layout_.width, layout_.height, AV_PIX_FMT_BGR24, layout_.width,
                                 layout_.height, AV_PIX_FMT_YUV420P,
                                 SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr,
                                 nullptr));
    return scaler_ || fail("no colour converter", 0);
}

bool MovieEncoder::openSound() {
    const auto configure = [this](AVCodecContext& c) {
        c.sample_fmt = AV_SAMPLE_FMT_S16;
        c.sample_rate = layout_.sampleRate;
        c.ch_layout = AV_CHANNEL_LAYOUT_MONO;
        c.bit_rate = kSoundBitRate;
        c.time_base = {1, layout_.sampleRate};
    };
    // The encoder has to be open before the frame is allocated, because it sets frame_size, the
    // number of samples it takes at a time.
    if (!addStream(sound_, AV_CODEC_ID_MP2, configure)) return false;
    const AVCodecContext& c = *sound_.codec;
    return allocate(soundFrame_, [&c](AVFrame& f) {
        f.format = c.sample_fmt;
        f.nb_samples = c.frame_size;
        f.sample_rate = c.sample_rate;
        av_channel_layout_copy(&f.ch_layout, &c.ch_layout);
    });
}

// One frame in may give no packet or several, so packets are read until the encoder asks for more
// input (EAGAIN) or is drained (EOF); both count as success. After a null frame the encoder
// accepts no more.
bool MovieEncoder::encode(EncodedStream& out, const AVFrame* frame) {
    int result = avcodec_send_frame(out.codec.get(), frame);
    if (result < 0) return fail("cannot encode", result);
    while ((result = avcodec_receive_packet(out.codec.get(), packet_.get())) >= 0) {
        av_packet_rescale_ts(packet_.get(), out.codec->time_base, out.stream->time_base);
        packet_->stream_index = out.stream->index;
        // The muxer takes over the packet's data and leaves the packet blank, ready for the next
        // turn. It may hold packets back to order the two streams by time.
        result = av_interleaved_write_frame(file_.get(), packet_.get());
        if (result < 0) return fail("cannot write", result);
    }
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF || fail("cannot encode", result);
}

bool MovieEncoder::addPicture(const BgrImage& image, int index) {
    // The converter reads height rows of width * 3 bytes with no padding between them, so a
    // smaller buffer would be read past its end.
    if (image.width != layout_.width || image.height != layout_.height ||
        image.bgr.size() != static_cast<size_t>(image.width) * image.height * 3) {
        return fail("picture " + std::to_string(index) + " has the wrong size", 0);
    }
    // The encoder may still hold a reference to the last picture's buffers; this gives the frame
    // new ones in that case, so a waiting picture isn't overwritten.
    const int writable = av_frame_make_writable(picture_.get());
    if (writable < 0) return fail("out of memory", writable);
    const uint8_t* source[] = {image.bgr.data()};
    const int stride[] = {image.width * 3};
    sws_scale(scaler_.get(), source, stride, 0, image.height, picture_->data, picture_->linesize);
    // The time base is one picture, so the index is the timestamp and must rise from call to call.
    picture_->pts = index;
    picture_->quality = video_.codec->global_quality;
    return encode(video_, picture_.get());
}

// Works in whole frames, so sound runs slightly ahead. With 1152-sample frames at 44100 Hz and 30
// pictures a second, the first picture ends at sample 1470: frames starting at 0 and 1152 are
// sent, and 2304 waits for the next picture. Without a sound stream it does nothing and succeeds.
bool MovieEncoder::addSoundUntil(const std::vector<float>& sound, double until) {
    if (!sound_.codec) return true;
    const int64_t total = static_cast<int64_t>(sound.size());
    const int frameSize = soundFrame_->nb_samples;
    while (soundSamplesDone_ < total && soundSamplesDone_ < until * layout_.sampleRate) {
        const int writable = av_frame_make_writable(soundFrame_.get());
        if (writable < 0) return fail("out of memory", writable);
        auto* out = reinterpret_cast<int16_t*>(soundFrame_->data[0]);
        // The last frame is filled up with silence.
        for (int i = 0; i < frameSize; ++i) {
            const int64_t at = soundSamplesDone_ + i;
            const float sample = at < total ? std::clamp(sound[at], -1.0f, 1.0f) : 0.0f;
            // After clamping, the product stays within -32767 to 32767, so the cast can't
            // overflow.
            out[i] = static_cast<int16_t>(std::lround(sample * 32767));
        }
        soundFrame_->pts = soundSamplesDone_;
        soundSamplesDone_ += frameSize;
        if (!encode(sound_, soundFrame_.get())) return false;
    }
    return true;
}

// Both encoders are drained before the trailer, since no packet may follow it; the trailer also
// writes out what the muxer still holds.
bool MovieEncoder::finish() {
    if (!encode(video_, nullptr)) return false;
    if (sound_.codec && !encode(sound_, nullptr)) return false;
    const int trailer = av_write_trailer(file_.get());
    return trailer >= 0 || fail("cannot finish the file", trailer);
}

}  // namespace

// Empty `sound` makes a file with no sound stream. `picture` is called once for each index, in
// rising order from 0, and no more after a failure.
bool writeMpegMovie(const std::string& path, const MovieLayout& layout, const MoviePainter& picture,
                    const std::vector<float>& sound) {
    MovieEncoder encoder(layout);
    bool ok = encoder.open(path, !sound.empty());
    for (int i = 0; ok && i < layout.frames; ++i) {
        // Sound up to the end of this picture goes first, so the two stay interleaved.
        ok = encoder.addSoundUntil(sound, double(i + 1) / layout.framesPerSecond) &&
             encoder.addPicture(picture(i), i);
    }
    // An infinite limit sends whatever sound lies beyond the last picture, so a longer soundtrack
    // isn't cut off.
    ok = ok && encoder.addSoundUntil(sound, INFINITY) && encoder.finish();
    if (!ok) std::fprintf(stderr, "%s: %s\n", path.c_str(), encoder.error().c_str());
    return ok;
}

}  // namespace orv::gen
