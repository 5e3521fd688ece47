#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace orv {

// The size a BMP file's header claims; height counts rows whichever way they run.
struct BmpSize {
    int width = 0;
    int height = 0;
};

// A data folder may hold anything, so no picture is decoded whose header claims more than this:
// far beyond any picture of the game (the largest is 512 x 5120) and than a renderer can hold.
constexpr int kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;

// The unsigned little-endian number in the `count` bytes at `bytes`, as BMP headers store them.
uint32_t littleEndian(const unsigned char* bytes, int count);

// The size from the header of a BMP file (Windows or OS/2 layout). Nothing when the file cannot
// be read, is no BMP, or claims no pixels or more than the limits above.
std::optional<BmpSize> readBmpSize(const std::string& file);
std::optional<BmpSize> readBmpSize(std::istream& file);

}  // namespace orv
