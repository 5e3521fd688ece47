/*
 * Reads a picture's size from the start of a BMP without touching its pixels. The file overload
 * hands its stream to the other, where a file that did not open fails at the first read.
 */
#include "platform/BmpHeader.h"

#include <fstream>

namespace orv {

uint32_t littleEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int k = count - 1; k >= 0; --k) value = value << 8 | bytes[k];
    return value;
}

std::optional<BmpSize> readBmpSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return readBmpSize(in);
}

std::optional<BmpSize> readBmpSize(std::istream& in) {
    // Reaches the end of the longer layout's height field, 22 + 4 bytes.
    unsigned char header[26];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    if (header[0] != 'B' || header[1] != 'M') return std::nullopt;
    constexpr uint32_t kCoreHeaderSize = 12;  // the OS/2 layout: 16-bit width and height
    const bool core = littleEndian(header + 14, 4) == kCoreHeaderSize;
    // Widened to 64 bits so that negating the lowest 32-bit height cannot overflow.
    auto field = [&](int coreOffset, int offset) -> int64_t {
        if (core) return littleEndian(header + coreOffset, 2);
        return static_cast<int32_t>(littleEndian(header + offset, 4));
    };
    const int64_t width = field(18, 18);
    int64_t height = field(20, 22);
    if (height < 0) height = -height;  // rows stored top-down
    // Sides of 16384 each pass alone but multiply to 2^28, over the 2^26 pixel limit.
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxPicturePixels) {
        return std::nullopt;
    }
    return BmpSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace orv
