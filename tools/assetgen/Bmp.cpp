#include "Bmp.h"

#include <SDL.h>

namespace orv::gen {

bool writeBmp(const std::string& path, const BgrImage& image) {
    // SDL's BGR24 holds bytes in the order blue, green, red, as the image does.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.bgr.data()), image.width, image.height, 24, image.width * 3,
        SDL_PIXELFORMAT_BGR24);
    if (!surface) return false;
    const bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace orv::gen
