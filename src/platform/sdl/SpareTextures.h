#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/SdlPtr.h"

namespace orv {

// Textures let go of, kept to be filled again rather than destroyed: Mesa's software driver
// keeps memory for every texture destroyed, so a texture made and destroyed again and again (a
// line typed out a letter a frame, a story still shown and let go) makes the game grow for as
// long as it runs.
class SpareTextures {
  public:
    explicit SpareTextures(std::size_t capacity) : capacity_(capacity) {}

    void attach(SDL_Renderer* renderer) { renderer_ = renderer; }
    // A static ARGB8888 texture of exactly width x height, blended: a spare one when there is
    // one, else a new one. Its pixels are whatever it held before; null if none can be made.
    TexturePtr take(int width, int height);
    // Keeps `texture` for a later take() and returns true, or destroys it when the shelf is full.
    bool give(TexturePtr texture);
    // Writes the pixels of `surface` (ARGB8888) into the top-left corner of `texture` and makes
    // the rest of it transparent, so nothing it held before shows at the edges.
    bool fill(SDL_Texture* texture, const SDL_Surface* surface);
    void clear() { spare_.clear(); }
    // What the spare textures take, at 32 bits a pixel.
    long long bytes() const;
    // Textures made so far, not taken from the spares.
    int made() const { return made_; }

  private:
    SDL_Renderer* renderer_ = nullptr;
    std::size_t capacity_;
    int made_ = 0;
    std::vector<TexturePtr> spare_;
    std::vector<uint32_t> padded_;  // reused for fills smaller than their texture
};

}  // namespace orv
