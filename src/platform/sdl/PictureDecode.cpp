#include "platform/sdl/PictureDecode.h"

#include "platform/BmpHeader.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

namespace orv {

namespace {

constexpr uint32_t kAlphaMask = 0xff000000u;

uint32_t* row(const SDL_Surface* surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
}

// The pack's pictures are uncompressed 24-bit BMPs. Read straight into ARGB they take a fifth
// of the time of SDL_LoadBMP and a format conversion, which counts on the frame that first shows
// a large picture. Null for any other kind of file, which SDL then reads.
SurfacePtr loadUncompressed24(const std::string& file, BmpSize size) {
    constexpr size_t kHeadersEnd = 14 + 40;
    // Beyond the headers and a colour table, so a hostile offset is left to SDL's reader.
    constexpr uint32_t kLargestPixelOffset = 4096;
    std::ifstream in(file, std::ios::binary);
    unsigned char header[kHeadersEnd];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return nullptr;
    const uint32_t pixelsAt = littleEndian(header + 10, 4);
    const bool topDown = static_cast<int32_t>(littleEndian(header + 22, 4)) < 0;
    if (littleEndian(header + 14, 4) < 40 || littleEndian(header + 28, 2) != 24 ||
        littleEndian(header + 30, 4) != 0 || pixelsAt < kHeadersEnd ||
        pixelsAt > kLargestPixelOffset) {
        return nullptr;
    }
    // The header's size is within the picture limits, so this is too.
    const size_t rowBytes = (static_cast<size_t>(size.width) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> rows(rowBytes * size.height);
    if (!in.seekg(pixelsAt) ||
        !in.read(reinterpret_cast<char*>(rows.data()), static_cast<std::streamsize>(rows.size()))) {
        return nullptr;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    for (int y = 0; y < size.height; ++y) {
        const int stored = topDown ? y : size.height - 1 - y;
        const uint8_t* source = rows.data() + rowBytes * stored;
        uint32_t* target = row(surface.get(), y);
        for (int x = 0; x < size.width; ++x, source += 3) {
            target[x] =
                kAlphaMask | uint32_t{source[2]} << 16 | uint32_t{source[1]} << 8 | source[0];
        }
    }
    return surface;
}

SurfacePtr loadArgb(const std::string& file) {
    // The header is checked first, so a file claiming a giant picture is never allocated for.
    const std::optional<BmpSize> size = readBmpSize(file);
    if (!size) return nullptr;
    if (SurfacePtr direct = loadUncompressed24(file, *size)) return direct;
    SurfacePtr loaded(SDL_LoadBMP(file.c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void makeOpaque(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        uint32_t* pixels = row(surface, y);
        for (int x = 0; x < surface->w; ++x) pixels[x] |= kAlphaMask;
    }
}

// Gives each key-colour pixel the mean colour of its opaque neighbours (black where it has none),
// keeping it transparent. A picture drawn enlarged blends each pixel with its neighbours, and the
// key colour would otherwise show as a fringe around the shape.
void bleedIntoKeyPixels(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        uint32_t* pixels = row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            if (pixels[x] & kAlphaMask) continue;
            uint32_t red = 0, green = 0, blue = 0, count = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(surface->h - 1, y + 1); ++ny) {
                const uint32_t* near = row(surface, ny);
                for (int nx = std::max(0, x - 1); nx <= std::min(surface->w - 1, x + 1); ++nx) {
                    if ((near[nx] & kAlphaMask) != kAlphaMask) continue;
                    red += near[nx] >> 16 & 0xff;
                    green += near[nx] >> 8 & 0xff;
                    blue += near[nx] & 0xff;
                    ++count;
                }
            }
            pixels[x] = count == 0 ? 0 : (red / count) << 16 | (green / count) << 8 | blue / count;
        }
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
    if (picture.hasKeyPixels) bleedIntoKeyPixels(surface);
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
