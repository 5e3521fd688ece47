#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Drawing.h"

namespace orv {

// A picture as 32-bit ARGB pixels, row by row from the top. Safe to make on any thread.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // empty when the file is missing or not a picture
    bool hasKeyPixels = false;

    bool empty() const { return pixels.empty(); }
};

// Reads a BMP file of any kind SDL reads (Windows and OS/2 layouts; 1, 2, 4 and 8-bit colour
// tables, 16, 24 and 32 bits, bit-field masks, RLE8 and RLE4) into ARGB, its alpha as the file
// gives it. Nothing for a file that is no BMP, is cut short, is malformed or claims more than the
// picture limits of BmpHeader.h; no more is allocated than the header's checked size.
std::optional<DecodedPicture> decodeBmp(std::istream& file);

// Pixels of the key colour get alpha 0 (their colour is kept), every other pixel alpha 255.
DecodedPicture decodeKeyedPicture(const std::string& file, Colour key);

// The file's own colours, all opaque, for pixel reads.
DecodedPicture decodeSoftPicture(const std::string& file);

// Colour of one pixel of a decoded picture; black outside it.
Colour picturePixel(const DecodedPicture& picture, int x, int y);

}  // namespace orv
