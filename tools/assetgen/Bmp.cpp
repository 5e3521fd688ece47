#include "Bmp.h"

#include <fstream>

namespace orv::gen {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

bool writeBmp(const std::string& path, const BgrImage& image) {
    const uint32_t rowBytes = (image.width * 3 + 3) / 4 * 4;
    const uint32_t dataBytes = rowBytes * image.height;
    const uint32_t headerBytes = 14 + 40;
    std::vector<uint8_t> out;
    out.reserve(headerBytes + dataBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, headerBytes + dataBytes);
    put32(out, 0);
    put32(out, headerBytes);
    put32(out, 40);
    put32(out, image.width);
    put32(out, image.height);  // positive: rows stored bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // no compression
    put32(out, dataBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        const auto row = image.bgr.begin() + static_cast<size_t>(y) * image.width * 3;
        out.insert(out.end(), row, row + image.width * 3);
        out.resize(out.size() + rowBytes - image.width * 3, 0);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), out.size());
    return static_cast<bool>(file);
}

}  // namespace orv::gen
