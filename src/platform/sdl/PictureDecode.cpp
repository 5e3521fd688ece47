#include "platform/sdl/PictureDecode.h"

#include "platform/BmpHeader.h"

namespace orv {

namespace {

constexpr uint32_t kAlphaMask = 0xff000000u;

SurfacePtr loadArgb(const std::string& file) {
    // The header is checked first, so a file claiming a giant picture is never allocated for.
    if (!readBmpSize(file)) return nullptr;
    SurfacePtr loaded(SDL_LoadBMP(file.c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

uint32_t* row(const SDL_Surface* surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
}

void makeOpaque(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        uint32_t* pixels = row(surface, y);
        for (int x = 0; x < surface->w; ++x) pixels[x] |= kAlphaMask;
    }
}

}  // namespace

DecodedPicture decodeKeyedPicture(const std::string& file, Colour key) {
    DecodedPicture picture{loadArgb(file)};
    if (!picture.surface) return picture;
    const uint32_t keyRgb = (uint32_t{key.r} << 16) | (uint32_t{key.g} << 8) | key.b;
    SDL_Surface* surface = picture.surface.get();
    for (int y = 0; y < surface->h; ++y) {
        uint32_t* pixels = row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            const uint32_t rgb = pixels[x] & ~kAlphaMask;
            const bool keyed = rgb == keyRgb;
            picture.hasKeyPixels |= keyed;
            pixels[x] = keyed ? rgb : rgb | kAlphaMask;
        }
    }
    return picture;
}

DecodedPicture decodeSoftPicture(const std::string& file) {
    DecodedPicture picture{loadArgb(file)};
    if (picture.surface) makeOpaque(picture.surface.get());
    return picture;
}

Colour surfacePixel(const SDL_Surface* picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture->w || y >= picture->h) return {};
    const uint32_t argb = row(picture, y)[x];
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
            static_cast<uint8_t>(argb)};
}

}  // namespace orv
