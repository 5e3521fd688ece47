// Pictures are read straight from their files when they are plain 24-bit BMPs; what comes out
// must be what SDL's own reader gives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/PictureDecode.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// The file as SDL reads it, in opaque ARGB; empty when SDL cannot read it.
std::vector<uint32_t> readBySdl(const std::string& file) {
    SurfacePtr loaded(SDL_LoadBMP(file.c_str()));
    if (!loaded) return {};
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    std::vector<uint32_t> pixels;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) pixels.push_back(row[x] | 0xff000000u);
    }
    return pixels;
}

std::vector<uint32_t> readByGame(const std::string& file) {
    const DecodedPicture decoded = decodeSoftPicture(file);
    std::vector<uint32_t> pixels;
    if (!decoded.surface) return pixels;
    for (int y = 0; y < decoded.surface->h; ++y) {
        for (int x = 0; x < decoded.surface->w; ++x) {
            const Colour c = surfacePixel(decoded.surface.get(), x, y);
            pixels.push_back(0xff000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
        }
    }
    return pixels;
}

// A 24-bit BMP of 3 x 2 distinct colours, its rows stored bottom-up or top-down, each padded
// to 4 bytes.
std::string smallBmp(bool topDown) {
    std::string bytes = "BM";
    auto put = [&](uint32_t value, int size) {
        for (int k = 0; k < size; ++k) bytes += static_cast<char>(value >> 8 * k);
    };
    constexpr int kRowBytes = 12;
    put(54 + 2 * kRowBytes, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(3, 4);
    put(topDown ? uint32_t(-2) : 2u, 4);
    put(1, 2);
    put(24, 2);
    for (int k = 0; k < 6; ++k) put(0, 4);
    for (int stored = 0; stored < 2; ++stored) {
        const int y = topDown ? stored : 1 - stored;
        for (int x = 0; x < 3; ++x) {
            bytes += {char(10 * x + y), char(60 + x), char(120 + 50 * y)};  // blue, green, red
        }
        bytes.append(kRowBytes - 9, '\0');
    }
    return bytes;
}

TEST(PictureDecode, EveryPictureOfThePackReadsAsSdlReadsIt) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ORVENNA_TEST_DATA_DIR)) {
        if (entry.path().extension() != ".bmp") continue;
        const std::string file = entry.path().string();
        const std::vector<uint32_t> expected = readBySdl(file);
        ASSERT_FALSE(expected.empty()) << file;
        EXPECT_TRUE(readByGame(file) == expected) << file;
        ++pictures;
    }
    EXPECT_GT(pictures, 50);
}

TEST(PictureDecode, RowsStoredEitherWayReadAsSdlReadsThem) {
    TempSaveFolder folder;
    for (const bool topDown : {false, true}) {
        const std::string file = (folder.path() / "small.bmp").string();
        std::ofstream(file, std::ios::binary) << smallBmp(topDown);
        const std::vector<uint32_t> expected = readBySdl(file);
        ASSERT_EQ(expected.size(), 6u);
        EXPECT_EQ(expected[0], 0xff783c00u);  // red 120, green 60, blue 0 at the top left
        EXPECT_TRUE(readByGame(file) == expected) << (topDown ? "top-down" : "bottom-up");
    }
}

// A sprite drawn enlarged blends each pixel with its neighbours, so the transparent pixels must not
// keep the key colour, or the shape would show a fringe of it.
TEST(PictureDecode, KeyPixelsAreTransparentInTheColourOfTheirNeighbours) {
    TempSaveFolder folder;
    const std::string file = (folder.path() / "small.bmp").string();
    std::ofstream(file, std::ios::binary) << smallBmp(false);
    const Colour key{120, 61, 10};  // the top row's middle pixel
    const DecodedPicture decoded = decodeKeyedPicture(file, key);
    ASSERT_TRUE(decoded.surface);
    EXPECT_TRUE(decoded.hasKeyPixels);
    const auto* top = static_cast<const uint32_t*>(decoded.surface->pixels);
    EXPECT_EQ(top[0], 0xff783c00u);
    // The mean of its five neighbours: red (120 + 120 + 3 x 170) / 5, green 305 / 5, blue 53 / 5.
    EXPECT_EQ(top[1], 0x00963d0au);
    EXPECT_EQ(top[2] >> 24, 0xffu);
}

}  // namespace
}  // namespace orv::test
