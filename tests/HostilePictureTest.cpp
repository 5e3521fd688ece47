#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/BmpHeader.h"
#include "platform/PictureDecode.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

// A 24-bit BMP whose header claims `width` x `height` over `rows` real rows of 2 pixels (a
// hostile file need not hold what it claims). `coreHeader` writes the OS/2 layout.
std::string bmp(int32_t width, int32_t height, int rows = 2, bool coreHeader = false) {
    std::string bytes = "BM";
    auto put = [&](uint32_t value, int size) {
        for (int k = 0; k < size; ++k) bytes += static_cast<char>(value >> 8 * k);
    };
    const uint32_t infoSize = coreHeader ? 12 : 40;
    const std::string pixels(static_cast<size_t>(rows) * 8, '\x7f');
    put(14 + infoSize + pixels.size(), 4);
    put(0, 4);
    put(14 + infoSize, 4);
    put(infoSize, 4);
    if (coreHeader) {
        put(width, 2);
        put(height, 2);
        put(1, 2);
        put(24, 2);
    } else {
        put(width, 4);
        put(height, 4);
        put(1, 2);
        put(24, 2);
        for (int k = 0; k < 6; ++k) put(0, 4);
    }
    return bytes + pixels;
}

struct HostilePicture {
    const char* name;
    std::string bytes;
    bool accepted;
};

void PrintTo(const HostilePicture& picture, std::ostream* out) {
    *out << picture.name;
}

class HostilePictures : public ::testing::TestWithParam<HostilePicture> {
  protected:
    std::string file() {
        const std::string path = (folder.path() / "pic.bmp").string();
        std::ofstream(path, std::ios::binary) << GetParam().bytes;
        return path;
    }
    TempSaveFolder folder;
};

// Both back ends read a picture's pixels only when its header makes sense; one that claims a
// giant or empty size is refused before anything is allocated for it, as a missing file is.
TEST_P(HostilePictures, AreReadOnlyWhenTheirHeaderMakesSense) {
    const std::string path = file();
    EXPECT_EQ(readBmpSize(path).has_value(), GetParam().accepted);
    EXPECT_EQ(!decodeSoftPicture(path).empty(), GetParam().accepted);

    HeadlessPlatform headless({folder.path().string(), 1, 0});
    const ImageHandle image = headless.loadSoftImage("pic.bmp");
    EXPECT_EQ(image != kInvalidHandle, GetParam().accepted);
    EXPECT_EQ(headless.loadImage("pic.bmp") != kInvalidHandle, GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_EQ(headless.softImagePixel(image, 1, 1), (Colour{127, 127, 127}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HostilePictures,
    ::testing::Values(HostilePicture{"Plain", bmp(2, 2), true},
                      HostilePicture{"TopDown", bmp(2, -2), true},
                      HostilePicture{"Os2Layout", bmp(2, 2, 2, true), true},
                      HostilePicture{"WidthZero", bmp(0, 2), false},
                      HostilePicture{"WidthBelowZero", bmp(-2, 2), false},
                      HostilePicture{"MostNegativeHeight", bmp(2, INT32_MIN), false},
                      HostilePicture{"GiantSide", bmp(2, 16385), false},
                      HostilePicture{"GiantArea", bmp(16384, 16384), false},
                      HostilePicture{"NotABmp", "GIF89a" + bmp(2, 2).substr(6), false},
                      HostilePicture{"CutShort", bmp(2, 2).substr(0, 20), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
