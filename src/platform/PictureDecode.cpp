#include "platform/PictureDecode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <limits>

#include "platform/BmpHeader.h"

namespace orv {

namespace {

constexpr uint32_t kAlphaMask = 0xff000000u;
constexpr uint32_t kCoreInfoSize = 12;  // the OS/2 layout
constexpr uint32_t kInfoSize = 40;      // the Windows layout; V4 and V5 add to it
constexpr uint32_t kOs2InfoSize = 64;   // OS/2 2.x, whose compression numbers mean other things
constexpr uint32_t kAlphaMaskInfoSize = 56;
constexpr size_t kFileHeaderSize = 14;
constexpr int kPaletteSize = 256;

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

struct Header {
    uint32_t pixelsAt = 0;
    uint32_t infoSize = 0;
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = kRgb;
    uint32_t coloursUsed = 0;
    std::array<uint32_t, 4> masks{};  // red, green, blue, alpha
};

// Reads up to `count` bytes from `offset` on and says how many there were.
size_t readAt(std::istream& in, uint64_t offset, uint8_t* into, size_t count) {
    in.clear();
    if (offset > static_cast<uint64_t>(std::numeric_limits<std::streamoff>::max()) ||
        !in.seekg(static_cast<std::streamoff>(offset))) {
        return 0;
    }
    in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
    const auto got = static_cast<size_t>(in.gcount());
    in.clear();
    return got;
}

bool paletted(int bits) {
    return bits <= 8;
}

std::optional<Header> readHeader(std::istream& in) {
    const std::optional<BmpSize> size = readBmpSize(in);
    if (!size) return std::nullopt;
    uint8_t bytes[kFileHeaderSize + kAlphaMaskInfoSize] = {};
    const size_t got = readAt(in, 0, bytes, sizeof bytes);
    Header header;
    header.pixelsAt = littleEndian(bytes + 10, 4);
    header.infoSize = littleEndian(bytes + 14, 4);
    header.width = size->width;
    header.height = size->height;
    if (header.infoSize == kCoreInfoSize) {
        header.bits = static_cast<int>(littleEndian(bytes + 24, 2));
    } else if (header.infoSize >= kInfoSize && got >= kFileHeaderSize + kInfoSize) {
        header.topDown = static_cast<int32_t>(littleEndian(bytes + 22, 4)) < 0;
        header.bits = static_cast<int>(littleEndian(bytes + 28, 2));
        header.compression = littleEndian(bytes + 30, 4);
        header.coloursUsed = littleEndian(bytes + 46, 4);
    } else {
        return std::nullopt;
    }
    if (header.compression == kBitFields) {
        // The masks follow the 40 bytes, inside the larger layouts and after the smaller one;
        // only the larger ones hold an alpha mask.
        const bool alpha = header.infoSize >= kAlphaMaskInfoSize;
        if (header.infoSize == kOs2InfoSize ||
            got < kFileHeaderSize + kInfoSize + (alpha ? 16 : 12)) {
            return std::nullopt;
        }
        for (int k = 0; k < (alpha ? 4 : 3); ++k) {
            header.masks[k] = littleEndian(bytes + kFileHeaderSize + kInfoSize + 4 * k, 4);
        }
    } else if (header.bits == 16) {
        header.masks = {0x7c00, 0x03e0, 0x001f, 0};
    } else if (header.bits >= 24) {
        header.masks = {0xff0000, 0xff00, 0xff, header.bits == 32 ? kAlphaMask : 0};
    }
    return header;
}

// One of a pixel's channels: where it lies in the pixel and how many bits it has.
struct Channel {
    int shift = 0;
    int width = 0;
    uint32_t mask = 0;

    // The channel widened or narrowed to 8 bits; a channel of fewer is scaled to the full range,
    // rounding down.
    uint32_t read(uint32_t pixel) const {
        const uint32_t value = (pixel & mask) >> shift;
        if (width >= 8) return value >> (width - 8);
        return value * 255 / ((1u << width) - 1);
    }
};

std::optional<Channel> channel(uint32_t mask, int bits) {
    if (mask == 0) return Channel{};
    const int shift = std::countr_zero(mask);
    const int width = std::popcount(mask);
    // A mask must be one run of bits within the pixel.
    if (shift + width > bits || std::countl_zero(mask) + width + shift != 32) return std::nullopt;
    return Channel{shift, width, mask};
}

// 5-6-5 pixels are widened as SDL widens them, by halves of a table: the green's high three bits
// scaled to the full range, its low three only shifted up.
constexpr std::array<uint32_t, 4> k565Masks = {0xf800, 0x07e0, 0x001f, 0};

uint32_t greenOf565(uint32_t pixel) {
    const uint32_t green = pixel >> 5 & 0x3f;
    return (green & 0x38) * 255 / 63 + (green & 7) * 4;
}

bool validLayout(const Header& header) {
    switch (header.bits) {
        case 1:
        case 2:
        case 4:
        case 8:
            // Rows run-length coded are stored bottom-up only.
            if (header.compression == kRle8 || header.compression == kRle4) {
                return !header.topDown && header.bits == (header.compression == kRle8 ? 8 : 4);
            }
            return header.compression == kRgb;
        case 16:
        case 24:
        case 32: {
            if (header.compression != kRgb && header.compression != kBitFields) return false;
            // A picture without red, green or blue is damaged (SDL would read it with the
            // default masks instead).
            const auto& m = header.masks;
            if (m[0] == 0 || m[1] == 0 || m[2] == 0) return false;
            // No two channels share a bit.
            return (m[0] & m[1]) == 0 && (m[0] & m[2]) == 0 && (m[1] & m[2]) == 0 &&
                   ((m[0] | m[1] | m[2]) & m[3]) == 0;
        }
        default:
            return false;
    }
}

// The colour table as ARGB. Entries the file does not hold (its table cut short) stay white, and
// indexes past the table's count read as transparent black.
std::array<uint32_t, kPaletteSize> readPalette(std::istream& in, const Header& header, int& count) {
    count = header.coloursUsed == 0 || header.coloursUsed > kPaletteSize
                ? kPaletteSize
                : static_cast<int>(header.coloursUsed);
    const int entrySize = header.infoSize == kCoreInfoSize ? 3 : 4;
    std::array<uint8_t, kPaletteSize * 4> bytes;
    bytes.fill(0xff);
    readAt(in, kFileHeaderSize + uint64_t{header.infoSize}, bytes.data(),
           static_cast<size_t>(count) * entrySize);
    std::array<uint32_t, kPaletteSize> palette{};
    for (int k = 0; k < count; ++k) {
        const uint8_t* entry = bytes.data() + k * entrySize;
        palette[k] = kAlphaMask | uint32_t{entry[2]} << 16 | uint32_t{entry[1]} << 8 | entry[0];
    }
    return palette;
}

// Run-length coded indexes, as Windows draws them: rows from the bottom up, runs and literal
// stretches that may run on past a row's end into the next (an 8-bit row is padded to 4 bytes),
// escapes for the end of a row, the end of the picture and a jump ahead. Writes outside the
// picture are dropped; a stream that ends before its end mark is refused.
bool readRunLengths(std::istream& in, const Header& header, std::vector<uint8_t>& indexes,
                    size_t pitch) {
    in.clear();
    if (!in.seekg(header.pixelsAt)) return false;
    std::streambuf& source = *in.rdbuf();
    auto next = [&](uint8_t& byte) {
        const auto value = source.sbumpc();
        if (value == std::char_traits<char>::eof()) return false;
        byte = static_cast<uint8_t>(value);
        return true;
    };
    const bool rle8 = header.compression == kRle8;
    const auto size = static_cast<int64_t>(indexes.size());
    int64_t row = size - static_cast<int64_t>(pitch);
    int64_t column = 0;
    auto put = [&](uint8_t index) {
        const int64_t at = row + column++;
        if (at >= 0 && at < size) indexes[static_cast<size_t>(at)] = index;
    };
    for (;;) {
        uint8_t count = 0, value = 0;
        if (!next(count) || !next(value)) return false;
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                put(rle8 ? value : k % 2 == 0 ? value >> 4 : value & 15);
            continue;
        }
        switch (value) {
            case 0:  // end of the row
                column = 0;
                row -= static_cast<int64_t>(pitch);
                break;
            case 1:  // end of the picture
                return true;
            case 2: {  // jump right and up
                uint8_t right = 0, up = 0;
                if (!next(right) || !next(up)) return false;
                column += right;
                row -= int64_t{up} * static_cast<int64_t>(pitch);
                break;
            }
            default: {  // a stretch of indexes as they are, padded to an even count of bytes
                const int bytes = rle8 ? value : (value + 1) / 2;
                uint8_t packed = 0;
                for (int k = 0; k < value; ++k) {
                    if (rle8 || k % 2 == 0) {
                        if (!next(packed)) return false;
                    }
                    put(rle8 ? packed : k % 2 == 0 ? packed >> 4 : packed & 15);
                }
                if (bytes % 2 == 1 && !next(packed)) return false;
                break;
            }
        }
    }
}

bool readRunLengthPicture(std::istream& in, const Header& header, DecodedPicture& picture) {
    int count = 0;
    const std::array<uint32_t, kPaletteSize> palette = readPalette(in, header, count);
    const size_t pitch = (static_cast<size_t>(header.width) + 3) / 4 * 4;
    std::vector<uint8_t> indexes(pitch * header.height);
    if (!readRunLengths(in, header, indexes, pitch)) return false;
    for (int y = 0; y < header.height; ++y) {
        const uint8_t* source = indexes.data() + pitch * y;
        uint32_t* target = picture.pixels.data() + static_cast<size_t>(header.width) * y;
        for (int x = 0; x < header.width; ++x) target[x] = palette[source[x]];
    }
    return true;
}

bool readIndexedRows(std::istream& in, const Header& header, const std::vector<uint8_t>& rows,
                     size_t stride, DecodedPicture& picture) {
    int count = 0;
    const std::array<uint32_t, kPaletteSize> palette = readPalette(in, header, count);
    const int bits = header.bits;
    const int perByte = 8 / bits;
    const uint32_t indexMask = (1u << bits) - 1;
    for (int stored = 0; stored < header.height; ++stored) {
        const int y = header.topDown ? stored : header.height - 1 - stored;
        const uint8_t* source = rows.data() + stride * stored;
        uint32_t* target = picture.pixels.data() + static_cast<size_t>(header.width) * y;
        for (int x = 0; x < header.width; ++x) {
            const int shift = 8 - bits * (x % perByte + 1);
            const uint32_t index = source[x / perByte] >> shift & indexMask;
            // An index past the colour table means the file is damaged.
            if (index >= static_cast<uint32_t>(count)) return false;
            target[x] = palette[index];
        }
    }
    return true;
}

bool readMaskedRows(const Header& header, const std::vector<uint8_t>& rows, size_t stride,
                    DecodedPicture& picture) {
    std::array<Channel, 4> channels;
    for (int k = 0; k < 4; ++k) {
        const std::optional<Channel> read = channel(header.masks[k], header.bits);
        if (!read) return false;
        channels[k] = *read;
    }
    const int bytes = header.bits / 8;
    const bool plain24 = header.bits == 24 && header.compression == kRgb;
    const bool rgb565 = header.bits == 16 && header.masks == k565Masks;
    for (int stored = 0; stored < header.height; ++stored) {
        const int y = header.topDown ? stored : header.height - 1 - stored;
        const uint8_t* source = rows.data() + stride * stored;
        uint32_t* target = picture.pixels.data() + static_cast<size_t>(header.width) * y;
        if (plain24) {  // the pack's pictures: kept to a plain copy of the bytes
            for (int x = 0; x < header.width; ++x, source += 3) {
                target[x] =
                    kAlphaMask | uint32_t{source[2]} << 16 | uint32_t{source[1]} << 8 | source[0];
            }
            continue;
        }
        for (int x = 0; x < header.width; ++x, source += bytes) {
            const uint32_t pixel = littleEndian(source, bytes);
            const uint32_t alpha = channels[3].mask ? channels[3].read(pixel) : 0xff;
            const uint32_t green = rgb565 ? greenOf565(pixel) : channels[1].read(pixel);
            target[x] =
                alpha << 24 | channels[0].read(pixel) << 16 | green << 8 | channels[2].read(pixel);
        }
    }
    // A 32-bit picture without masks may or may not use its fourth byte for alpha; when every
    // pixel's is zero it does not, and the picture is opaque.
    if (header.bits == 32 && header.compression == kRgb &&
        std::none_of(picture.pixels.begin(), picture.pixels.end(),
                     [](uint32_t pixel) { return pixel & kAlphaMask; })) {
        for (uint32_t& pixel : picture.pixels) pixel |= kAlphaMask;
    }
    return true;
}

bool readRows(std::istream& in, const Header& header, DecodedPicture& picture) {
    // Rows are padded to 4 bytes; the last row of a picture of fewer than 8 bits a pixel may
    // leave its padding out.
    const size_t rowBits = static_cast<size_t>(header.width) * header.bits;
    const size_t stride = (rowBits + 31) / 32 * 4;
    const size_t lastRow = header.bits < 8 ? (rowBits + 7) / 8 : stride;
    std::vector<uint8_t> rows(stride * (header.height - 1) + lastRow);
    if (readAt(in, header.pixelsAt, rows.data(), rows.size()) != rows.size()) return false;
    if (paletted(header.bits)) return readIndexedRows(in, header, rows, stride, picture);
    return readMaskedRows(header, rows, stride, picture);
}

void makeOpaque(DecodedPicture& picture) {
    for (uint32_t& pixel : picture.pixels) pixel |= kAlphaMask;
}

// Gives each key-colour pixel the mean colour of its opaque neighbours (black where it has none),
// keeping it transparent. A picture drawn enlarged blends each pixel with its neighbours, and the
// key colour would otherwise show as a fringe around the shape.
void bleedIntoKeyPixels(DecodedPicture& picture) {
    const int width = picture.width;
    auto at = [&](int x, int y) -> uint32_t& {
        return picture.pixels[static_cast<size_t>(y) * width + x];
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) & kAlphaMask) continue;
            uint32_t red = 0, green = 0, blue = 0, count = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(picture.height - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
                    const uint32_t near = at(nx, ny);
                    if ((near & kAlphaMask) != kAlphaMask) continue;
                    red += near >> 16 & 0xff;
                    green += near >> 8 & 0xff;
                    blue += near & 0xff;
                    ++count;
                }
            }
            at(x, y) = count == 0 ? 0 : (red / count) << 16 | (green / count) << 8 | blue / count;
        }
    }
}

DecodedPicture decodeFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::optional<DecodedPicture> decoded = decodeBmp(in);
    return decoded ? std::move(*decoded) : DecodedPicture{};
}

}  // namespace

std::optional<DecodedPicture> decodeBmp(std::istream& in) {
    // The header is checked first, so a file claiming a giant picture is never allocated for.
    const std::optional<Header> header = readHeader(in);
    if (!header || !validLayout(*header)) return std::nullopt;
    DecodedPicture picture;
    picture.width = header->width;
    picture.height = header->height;
    picture.pixels.resize(static_cast<size_t>(header->width) * header->height);
    const bool runLengths = header->compression == kRle8 || header->compression == kRle4;
    if (!(runLengths ? readRunLengthPicture(in, *header, picture)
                     : readRows(in, *header, picture))) {
        return std::nullopt;
    }
    return picture;
}

DecodedPicture decodeKeyedPicture(const std::string& file, Colour key) {
    DecodedPicture picture = decodeFile(file);
    const uint32_t keyRgb = (uint32_t{key.r} << 16) | (uint32_t{key.g} << 8) | key.b;
    for (uint32_t& pixel : picture.pixels) {
        const uint32_t rgb = pixel & ~kAlphaMask;
        const bool keyed = rgb == keyRgb;
        picture.hasKeyPixels |= keyed;
        pixel = keyed ? rgb : rgb | kAlphaMask;
    }
    if (picture.hasKeyPixels) bleedIntoKeyPixels(picture);
    return picture;
}

DecodedPicture decodeSoftPicture(const std::string& file) {
    DecodedPicture picture = decodeFile(file);
    makeOpaque(picture);
    return picture;
}

Colour picturePixel(const DecodedPicture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || picture.empty()) return {};
    const uint32_t argb = picture.pixels[static_cast<size_t>(y) * picture.width + x];
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
            static_cast<uint8_t>(argb)};
}

}  // namespace orv
