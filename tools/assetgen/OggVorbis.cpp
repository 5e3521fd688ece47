/*
 * Encodes interleaved samples to a Vorbis stream in Ogg pages, writing as it goes. Data runs from
 * the analysis buffer through blocks and packets to pages, and drain must follow each hand-over of
 * samples so that nothing piles up. The three header packets go out before any sound, and a
 * closing call with zero samples releases what the encoder still holds back.
 */
#include "OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace orv::gen {

namespace {

// Quality for the variable bit rate mode, on libvorbis's scale of about -0.1 to 1.
constexpr float kQuality = 0.3f;
constexpr int kChunk = 4096;
// A fixed stream serial keeps every build of the pack byte for byte the same.
constexpr int kSerial = 0x4F72766E;

struct Encoder {
    // Zeroed so that clearing is safe whatever stage the set-up reached.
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
        // Taken down in the reverse order of set-up: the block and the analysis state refer to the
        // info, so it goes last. Early returns rely on this too.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

bool writePage(std::FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, out) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, out) == static_cast<size_t>(page.body_len);
}

// Moves every finished block into the stream and writes the pages that are complete.
bool drain(Encoder& e, std::FILE* out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        // No packet is taken here; with a null packet the result goes through the bitrate manager,
        // which hands packets out below.
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page))
                if (!writePage(out, page)) return false;
        }
    }
    return true;
}

}  // namespace

bool writeOggVorbis(const std::string& path, const std::vector<float>& samples, int rate,
                    int channels) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"),
                                                        std::fclose);
    if (!out) return false;
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, channels, rate, kQuality) != 0) return false;
    vorbis_comment_add_tag(&e.comment, "TITLE", "Orvenna");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kSerial);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    ogg_page page;
    // Flushing forces out part-filled pages, so that the sound starts on a fresh page as Vorbis in
    // Ogg requires.
    while (ogg_stream_flush(&e.stream, &page))
        if (!writePage(out.get(), page)) return false;

    const size_t frames = samples.size() / channels;
    // 10000 frames go in as 4096, 4096 and 1808. A trailing incomplete frame is dropped by the
    // division above.
    for (size_t done = 0; done < frames; done += kChunk) {
        const size_t n = std::min<size_t>(kChunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (int ch = 0; ch < channels; ++ch)
            for (size_t i = 0; i < n; ++i)
                buffer[ch][i] = std::clamp(samples[(done + i) * channels + ch], -1.0f, 1.0f);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        if (!drain(e, out.get())) return false;
    }
    // Zero samples mark the end of the stream, which lets the last blocks come out.
    vorbis_analysis_wrote(&e.dsp, 0);
    if (!drain(e, out.get())) return false;
    while (ogg_stream_flush(&e.stream, &page))
        if (!writePage(out.get(), page)) return false;
    return true;
}

}  // namespace orv::gen
