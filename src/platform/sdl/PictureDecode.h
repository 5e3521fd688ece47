#pragma once

#include <string>

#include "platform/Platform.h"
#include "platform/sdl/SdlPtr.h"

namespace orv {

// A BMP file turned into 32-bit ARGB pixels, ready to upload. Safe to run on any thread.
struct DecodedPicture {
    SurfacePtr surface;  // null when the file is missing or not a picture
    bool hasKeyPixels = false;
};

// Pixels of the key colour get alpha 0 (their colour is kept), every other pixel alpha 255.
DecodedPicture decodeKeyedPicture(const std::string& file, Colour key);

// The file's own colours, all opaque, for pixel reads.
DecodedPicture decodeSoftPicture(const std::string& file);

// Colour of one pixel of a decoded picture; black outside it.
Colour surfacePixel(const SDL_Surface* picture, int x, int y);

}  // namespace orv
