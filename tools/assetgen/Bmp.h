#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv::gen {

// 24-bit pixels, rows top to bottom, each pixel blue, green, red.
struct BgrImage {
    int width = 0, height = 0;
    std::vector<uint8_t> bgr;
};

// Writes an uncompressed 24-bit Windows bitmap through SDL. False if the file cannot be written.
bool writeBmp(const std::string& path, const BgrImage& image);

}  // namespace orv::gen
