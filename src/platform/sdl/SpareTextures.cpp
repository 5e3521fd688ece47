/*
 * Keeps a shelf of released textures and hands them out again by exact size, making a new one when
 * no spare matches. A texture goes from take() through fill() to its user and comes back through
 * give(). Its old pixels survive that trip, so fill() overwrites the whole texture, not just the
 * part the new picture covers.
 */
#include "platform/sdl/SpareTextures.h"

#include <cstring>

namespace orv {

namespace {

void textureSize(SDL_Texture* texture, int& width, int& height) {
    width = height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
}

}  // namespace

TexturePtr SpareTextures::take(int width, int height) {
    for (auto spare = spare_.begin(); spare != spare_.end(); ++spare) {
        int w = 0, h = 0;
        textureSize(spare->get(), w, h);
        if (w == width && h == height) {
            TexturePtr taken = std::move(*spare);
            spare_.erase(spare);
            return taken;
        }
    }
    if (!renderer_) return nullptr;
    TexturePtr made(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      width, height));
    if (made) {
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        ++made_;
    }
    return made;
}

bool SpareTextures::give(TexturePtr texture) {
    // The texture is passed by value, so one turned away by a full shelf is destroyed on return.
    if (!texture || spare_.size() >= capacity_) return false;
    spare_.push_back(std::move(texture));
    return true;
}

bool SpareTextures::fill(SDL_Texture* texture, const SDL_Surface* surface) {
    int width = 0, height = 0;
    textureSize(texture, width, height);
    if (surface->w > width || surface->h > height) return false;
    if (surface->w == width && surface->h == height) {
        return SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0;
    }
    // Zero is fully transparent in ARGB8888. For a 100 x 20 surface in a 128 x 32 texture, row 1
    // starts at element 128, and its last 28 pixels stay zero.
    padded_.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are copied one by one because the surface's pitch may differ from the texture's row
        // length.
        std::memcpy(&padded_[static_cast<size_t>(y) * width],
                    static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                    static_cast<size_t>(surface->w) * sizeof(uint32_t));
    }
    return SDL_UpdateTexture(texture, nullptr, padded_.data(), width * sizeof(uint32_t)) == 0;
}

long long SpareTextures::bytes() const {
    long long total = 0;
    for (const TexturePtr& spare : spare_) {
        int width = 0, height = 0;
        textureSize(spare.get(), width, height);
        total += 4LL * width * height;
    }
    return total;
}

}  // namespace orv
