#include "support/TestOgg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

namespace orv::test {

namespace {

constexpr int kBlockFrames = 1024;

struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

bool writePages(std::FILE* out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, out) != size_t(page.header_len) ||
            std::fwrite(page.body, 1, page.body_len, out) != size_t(page.body_len)) {
            return false;
        }
    }
    return true;
}

bool encodeBlocks(Encoder& e, std::FILE* out) {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            if (!writePages(out, e.stream, false)) return false;
        }
    }
    return true;
}

}  // namespace

bool writeTestOgg(const std::filesystem::path& file, int rate, int channels, double seconds) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"),
                                                        std::fclose);
    Encoder e;
    if (!out || vorbis_encode_init_vbr(&e.info, channels, rate, 0.4f) != 0) return false;
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, 1);
    ogg_packet header, comment, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comment, &codebooks);
    for (ogg_packet* packet : {&header, &comment, &codebooks}) {
        ogg_stream_packetin(&e.stream, packet);
    }
    if (!writePages(out.get(), e.stream, true)) return false;

    const long total = std::lround(seconds * rate);
    for (long done = 0; done < total;) {
        const int frames = static_cast<int>(std::min<long>(kBlockFrames, total - done));
        float** buffer = vorbis_analysis_buffer(&e.dsp, frames);
        for (int c = 0; c < channels; ++c) {
            const double pitch = 220.0 * (c + 2);
            for (int i = 0; i < frames; ++i) {
                buffer[c][i] = static_cast<float>(
                    0.3 * std::sin(2 * std::numbers::pi * pitch * double(done + i) / rate));
            }
        }
        vorbis_analysis_wrote(&e.dsp, frames);
        if (!encodeBlocks(e, out.get())) return false;
        done += frames;
    }
    vorbis_analysis_wrote(&e.dsp, 0);
    return encodeBlocks(e, out.get()) && writePages(out.get(), e.stream, true);
}

}  // namespace orv::test
