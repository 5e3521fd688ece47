// The game reads BMP pictures with its own decoder; what comes out must be what SDL's own reader
// gives after conversion to ARGB, for every kind of BMP SDL reads.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PictureDecode.h"
#include "platform/sdl/SdlPtr.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// The file as SDL reads it, in ARGB; empty when SDL cannot read it.
std::vector<uint32_t> readBySdl(const std::string& bytes) {
    SurfacePtr loaded(
        SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!loaded) return {};
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    std::vector<uint32_t> pixels;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        pixels.insert(pixels.end(), row, row + argb->w);
    }
    return pixels;
}

std::vector<uint32_t> readByGame(const std::string& bytes) {
    std::istringstream in(bytes);
    const std::optional<DecodedPicture> decoded = decodeBmp(in);
    return decoded ? decoded->pixels : std::vector<uint32_t>{};
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(std::string& bytes, uint32_t value, int size) {
    for (int k = 0; k < size; ++k) bytes += static_cast<char>(value >> 8 * k);
}

// How a generated BMP is laid out. `infoSize` 12 is the OS/2 layout, 40 the Windows one, 108 and
// 124 its V4 and V5; masks follow the first 40 bytes of the header.
struct Layout {
    int width = 5;
    int height = 3;  // below zero: rows stored top-down
    int bits = 24;
    uint32_t compression = 0;
    uint32_t infoSize = 40;
    uint32_t coloursUsed = 0;
    int paletteEntries = 0;
    std::vector<uint32_t> masks;
};

// A colour table of distinct colours, stored blue, green, red (and a reserved byte).
std::string palette(const Layout& layout) {
    std::string bytes;
    for (int k = 0; k < layout.paletteEntries; ++k) {
        bytes += {char(k * 37), char(255 - k * 11), char(k * 5 + 40)};
        if (layout.infoSize != 12) bytes += '\0';
    }
    return bytes;
}

std::string bmp(const Layout& layout, const std::string& pixels) {
    std::string info;
    put(info, layout.infoSize, 4);
    if (layout.infoSize == 12) {
        put(info, layout.width, 2);
        put(info, layout.height, 2);
        put(info, 1, 2);
        put(info, layout.bits, 2);
    } else {
        put(info, layout.width, 4);
        put(info, static_cast<uint32_t>(layout.height), 4);
        put(info, 1, 2);
        put(info, layout.bits, 2);
        put(info, layout.compression, 4);
        put(info, pixels.size(), 4);
        put(info, 2835, 4);
        put(info, 2835, 4);
        put(info, layout.coloursUsed, 4);
        put(info, 0, 4);
        for (const uint32_t mask : layout.masks) put(info, mask, 4);
        if (layout.infoSize > 40) info.resize(std::max<size_t>(info.size(), layout.infoSize), '\0');
    }
    const std::string colours = palette(layout);
    std::string bytes = "BM";
    const size_t pixelsAt = 14 + info.size() + colours.size();
    put(bytes, pixelsAt + pixels.size(), 4);
    put(bytes, 0, 4);
    put(bytes, pixelsAt, 4);
    return bytes + info + colours + pixels;
}

// Rows of `bits`-bit pixels as a BMP stores them, each padded to 4 bytes; pixels of fewer than 8
// bits fill a byte from its high bits. Pixel values come from `value(x, y)`.
template <typename Value>
std::string rows(const Layout& layout, Value value) {
    const int height = std::abs(layout.height);
    const size_t stride = (static_cast<size_t>(layout.width) * layout.bits + 31) / 32 * 4;
    std::string bytes;
    for (int stored = 0; stored < height; ++stored) {
        const int y = layout.height < 0 ? stored : height - 1 - stored;
        std::string row(stride, '\0');
        for (int x = 0; x < layout.width; ++x) {
            const uint32_t pixel = value(x, y);
            if (layout.bits < 8) {
                const int bit = x * layout.bits;
                row[bit / 8] =
                    static_cast<char>(row[bit / 8] | pixel << (8 - layout.bits - bit % 8));
                continue;
            }
            for (int k = 0; k < layout.bits / 8; ++k)
                row[x * layout.bits / 8 + k] = char(pixel >> 8 * k);
        }
        bytes += row;
    }
    return bytes;
}

std::string indexed(Layout layout, int colours) {
    layout.paletteEntries = colours;
    return bmp(layout,
               rows(layout, [&](int x, int y) { return uint32_t((x * 3 + y * 5) % colours); }));
}

// Pixels that walk every channel of the wider kinds through many values; only the bits of
// `kept` are set.
std::string masked(Layout layout, uint32_t kept = ~0u) {
    return bmp(layout, rows(layout, [&](int x, int y) {
                   return (uint32_t(x + 1) * 2654435761u ^ uint32_t(y + 7) * 40503u) & kept;
               }));
}

std::string runLengths(Layout layout, int colours, std::vector<int> stream) {
    layout.paletteEntries = colours;
    std::string bytes;
    for (const int byte : stream) bytes += static_cast<char>(byte);
    return bmp(layout, bytes);
}

// The file cut `missing` bytes short.
std::string cut(const std::string& bytes, size_t missing) {
    return bytes.substr(0, bytes.size() - missing);
}

// The file with its rows said to start at `offset`.
std::string rowsAt(std::string bytes, uint32_t offset) {
    for (int k = 0; k < 4; ++k) bytes[10 + k] = static_cast<char>(offset >> 8 * k);
    return bytes;
}

Layout with(int bits, uint32_t compression = 0, uint32_t infoSize = 40) {
    Layout layout;
    layout.bits = bits;
    layout.compression = compression;
    layout.infoSize = infoSize;
    return layout;
}

Layout withMasks(int bits, uint32_t infoSize, std::vector<uint32_t> masks) {
    Layout layout = with(bits, 3, infoSize);
    layout.masks = std::move(masks);
    return layout;
}

Layout sized(Layout layout, int width, int height, uint32_t coloursUsed = 0) {
    layout.width = width;
    layout.height = height;
    layout.coloursUsed = coloursUsed;
    return layout;
}

// Who reads a kind of BMP: SDL and the game alike; neither (a damaged file); the game only, for
// bit-field masks SDL has no pixel format for; or SDL only, for files the game takes for damage
// where SDL reads something else than the file says.
enum class Readers { Both, Neither, GameOnly, SdlOnly };

struct Kind {
    const char* name;
    std::string bytes;
    Readers readers = Readers::Both;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

constexpr uint32_t kRle8 = 1, kRle4 = 2;

std::vector<Kind> kinds() {
    const Layout rle8 = sized(with(8, kRle8), 6, 4, 8), rle4 = sized(with(4, kRle4), 7, 4, 6);
    return {
        {"Indexed1", indexed(sized(with(1), 13, 3, 2), 2)},
        {"Indexed1ImpliedPalette", indexed(sized(with(1), 9, 2), 2)},
        {"Indexed1Os2", indexed(sized(with(1, 0, 12), 11, 3), 2)},
        {"Indexed2", indexed(sized(with(2), 11, 3, 4), 4)},
        {"Indexed4", indexed(sized(with(4), 7, 3, 16), 16)},
        {"Indexed4ShortPalette", indexed(sized(with(4), 5, 4, 5), 5)},
        {"Indexed4Os2", indexed(sized(with(4, 0, 12), 6, 2), 16)},
        {"Indexed8", indexed(sized(with(8), 5, 3, 256), 256)},
        {"Indexed8ImpliedPalette", indexed(sized(with(8), 6, 2), 256)},
        {"Indexed8ShortPalette", indexed(sized(with(8), 7, 3, 20), 20)},
        {"Indexed8TopDown", indexed(sized(with(8), 5, -3, 12), 12)},
        {"Indexed8Os2", indexed(sized(with(8, 0, 12), 3, 3), 256)},
        {"Indexed8V5Header", indexed(sized(with(8, 0, 124), 5, 2, 9), 9)},
        {"Indexed1LastRowUnpadded", cut(indexed(sized(with(1), 13, 3, 2), 2), 2)},
        {"Indexed4CutShort", cut(indexed(sized(with(4), 7, 3, 16), 16), 5), Readers::Neither},
        {"Rgb24LastRowUnpadded", cut(masked(sized(with(24), 5, 3)), 1), Readers::Neither},
        {"Rgb24CutShort", cut(masked(sized(with(24), 5, 3)), 20), Readers::Neither},
        {"Rgb24RowsPastTheFileEnd", rowsAt(masked(sized(with(24), 5, 3)), 1u << 31),
         Readers::Neither},
        {"Rgb32RowsInsideTheHeader", rowsAt(masked(sized(with(32), 2, 2)), 10)},
        {"Indexed8PastItsPalette", indexed(sized(with(8), 5, 3, 4), 9), Readers::Neither},
        {"Indexed4PastItsPalette", indexed(sized(with(4), 5, 3, 3), 7), Readers::Neither},
        {"Rgb16", masked(sized(with(16), 5, 3))},
        {"Rgb16TopDown", masked(sized(with(16), 3, -4))},
        {"Rgb16V4Header", masked(with(16, 0, 108))},
        {"BitFields565", masked(withMasks(16, 40, {0xf800, 0x07e0, 0x001f}))},
        {"BitFields555", masked(withMasks(16, 40, {0x7c00, 0x03e0, 0x001f}))},
        {"BitFields444", masked(withMasks(16, 40, {0x0f00, 0x00f0, 0x000f})), Readers::GameOnly},
        {"BitFieldsWithoutRed", masked(withMasks(16, 40, {0, 0x07e0, 0x001f})), Readers::SdlOnly},
        {"BitFieldsBgr565", masked(withMasks(16, 40, {0x001f, 0x07e0, 0xf800}))},
        {"BitFieldsArgb4444V4", masked(withMasks(16, 108, {0x0f00, 0x00f0, 0x000f, 0xf000}))},
        {"BitFieldsArgb1555V5", masked(withMasks(16, 124, {0x7c00, 0x03e0, 0x001f, 0x8000}))},
        {"BitFieldsRgba5551V5", masked(withMasks(16, 124, {0xf800, 0x07c0, 0x003e, 0x0001}))},
        {"Rgb24", masked(sized(with(24), 5, 3))},
        {"Rgb24TopDown", masked(sized(with(24), 3, -2))},
        {"Rgb24Os2", masked(sized(with(24, 0, 12), 7, 2))},
        {"Rgb24V4Header", masked(with(24, 0, 108))},
        {"Rgb24V5Header", masked(with(24, 0, 124))},
        {"Rgb32WithoutAlpha", masked(with(32), 0x00ffffff)},
        {"Rgb32WithAlpha", masked(with(32))},
        {"Rgb32V5Header", masked(with(32, 0, 124))},
        {"BitFieldsXrgb32", masked(withMasks(32, 40, {0xff0000, 0xff00, 0xff}))},
        {"BitFieldsXbgr32", masked(withMasks(32, 40, {0xff, 0xff00, 0xff0000}))},
        {"BitFieldsArgb32V4", masked(withMasks(32, 108, {0xff0000, 0xff00, 0xff, 0xff000000}))},
        {"BitFieldsRgba32V5", masked(withMasks(32, 124, {0xff000000, 0xff0000, 0xff00, 0xff}))},
        {"BitFieldsAbgr32V5", masked(withMasks(32, 124, {0xff, 0xff00, 0xff0000, 0xff000000}))},
        {"BitFieldsXrgb32V5NoAlphaMask", masked(withMasks(32, 124, {0xff0000, 0xff00, 0xff, 0}))},
        {"BitFields2101010V5",
         masked(withMasks(32, 124, {0x3ff00000, 0x000ffc00, 0x000003ff, 0xc0000000}))},
        // Runs, an odd literal stretch and its padding, a jump, rows ended early, the end mark.
        {"Rle8", runLengths(rle8, 8, {3, 1, 2, 7, 0, 0, 0, 3, 4, 5, 6, 0, 0, 2,
                                      2, 1, 2, 3, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1})},
        {"Rle8RunPastTheRowEnd", runLengths(rle8, 8, {10, 5, 4, 6, 0, 0, 14, 3, 0, 1})},
        {"Rle8JumpPastThePicture", runLengths(rle8, 8, {2, 1, 0, 2, 200, 9, 3, 4, 0, 1})},
        {"Rle8IndexPastItsPalette", runLengths(rle8, 8, {3, 1, 2, 200, 0, 0, 4, 7, 0, 1})},
        // Windows stores run-length coded rows bottom-up only; SDL reads a file that says
        // otherwise as if it did not, the game takes it for damage.
        {"Rle8TopDown", runLengths(sized(with(8, kRle8), 6, -4, 8), 8, {3, 1, 0, 0, 2, 5, 0, 1}),
         Readers::SdlOnly},
        {"Rle8WithoutItsEndMark", runLengths(rle8, 8, {3, 1, 2, 7}), Readers::Neither},
        {"Rle4", runLengths(rle4, 6, {5, 0x12, 2, 0x34, 0, 0, 0, 3, 0x51, 0x20, 0, 2,
                                      1, 1,    4, 0x43, 0, 0, 0, 4, 0x12, 0x34, 0, 1})},
        {"Rle4RunPastTheRowEnd", runLengths(rle4, 6, {11, 0x25, 0, 0, 9, 0x31, 0, 1})},
    };
}

class PictureKinds : public ::testing::TestWithParam<Kind> {};

TEST_P(PictureKinds, ReadAsSdlReadsThem) {
    const std::vector<uint32_t> bySdl = readBySdl(GetParam().bytes);
    const std::vector<uint32_t> byGame = readByGame(GetParam().bytes);
    const Readers readers = GetParam().readers;
    ASSERT_EQ(!bySdl.empty(), readers == Readers::Both || readers == Readers::SdlOnly)
        << SDL_GetError();
    if (readers == Readers::GameOnly) {
        EXPECT_FALSE(byGame.empty());
    } else if (readers == Readers::SdlOnly) {
        EXPECT_TRUE(byGame.empty());
    } else {
        EXPECT_TRUE(byGame == bySdl);
    }
}

INSTANTIATE_TEST_SUITE_P(Bmp, PictureKinds, ::testing::ValuesIn(kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureDecode, EveryPictureOfThePackReadsAsSdlReadsIt) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ORVENNA_TEST_DATA_DIR)) {
        if (entry.path().extension() != ".bmp") continue;
        const std::string bytes = readFile(entry.path());
        const std::vector<uint32_t> expected = readBySdl(bytes);
        ASSERT_FALSE(expected.empty()) << entry.path();
        EXPECT_TRUE(readByGame(bytes) == expected) << entry.path();
        ++pictures;
    }
    EXPECT_GT(pictures, 50);
}

// A sprite drawn enlarged blends each pixel with its neighbours, so the transparent pixels must not
// keep the key colour, or the shape would show a fringe of it.
TEST(PictureDecode, KeyPixelsAreTransparentInTheColourOfTheirNeighbours) {
    TempSaveFolder folder;
    const std::string file = (folder.path() / "small.bmp").string();
    // 3 x 2: the top row red 120, green 60 + x, blue 10 x; the bottom row red 170, blue 10 x + 1.
    Layout layout = sized(with(24), 3, 2);
    std::ofstream(file, std::ios::binary) << bmp(
        layout, rows(layout, [](int x, int y) {
            return uint32_t(120 + 50 * y) << 16 | uint32_t(60 + x) << 8 | uint32_t(10 * x + y);
        }));
    const Colour key{120, 61, 10};  // the top row's middle pixel
    const DecodedPicture decoded = decodeKeyedPicture(file, key);
    ASSERT_FALSE(decoded.empty());
    EXPECT_TRUE(decoded.hasKeyPixels);
    EXPECT_EQ(decoded.pixels[0], 0xff783c00u);
    // The mean of its five neighbours: red (120 + 120 + 3 x 170) / 5, green 305 / 5, blue 53 / 5.
    EXPECT_EQ(decoded.pixels[1], 0x00963d0au);
    EXPECT_EQ(decoded.pixels[2] >> 24, 0xffu);
}

}  // namespace
}  // namespace orv::test
