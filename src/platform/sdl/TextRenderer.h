#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/FontResolver.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/SpareTextures.h"

namespace orv {

// Draws the game's code page 932 strings with SDL2_ttf. Rendered strings are kept in a bounded
// cache, so a frame that shows the same text as the last one renders nothing anew. A string
// the cache lets go of hands its texture on to a later one of about the same size: a page being
// typed out is a new string every frame.
//
// Text is rendered at the size it has on the window, not at the game's 800 x 600: scaling
// finished letters down to a smaller window would drop the thin strokes of the Mincho face, and
// scaling them up would blur them.
class TextRenderer {
  public:
    struct Rendered {
        TexturePtr texture;         // the text in its top-left corner, transparent around it
        int width = 0, height = 0;  // of the text, in the window's pixels
        float scale = 1;            // window pixels per pixel of the game's screen
        // Where the text lies on the game's screen when drawn with its top-left corner at (x, y).
        SDL_FRect placedAt(int x, int y) const {
            return {float(x), float(y), width / scale, height / scale};
        }
    };

    // Face name as the game gives it (code page 932).
    void setFace(const char* cp932Face);
    void setSize(int size);
    // Needs an open renderer; false leaves text undrawn.
    bool open(SDL_Renderer* renderer);
    void close();
    // The texture showing `cp932Text` in the current face, size and colour; null when there is
    // nothing to draw.
    const Rendered* render(const char* cp932Text, Colour colour);
    // What the cached strings' textures and the spare ones take, at 32 bits a pixel.
    long long cachedBytes() const;
    // Text textures made so far; the others were spare ones filled again.
    int texturesMade() const { return spares_.made(); }

  private:
    struct Key {
        std::string text;  // as code page 932
        int font = 0;
        uint32_t colour = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct OpenFont {
        FontFile file;
        int size = 0;
        FontPtr font;
    };
    static constexpr int kPointsPerInch = 72;
    static constexpr size_t kCacheSize = 128;
    static constexpr size_t kSpareTextures = 32;

    void useFace(const std::string& utf8Face);
    // Follows the renderer's scale; a new scale forgets the fonts and texts made for the old one.
    void followScale();
    // Index of the open font for the current face and size, opening it if needed; -1 if none.
    int currentFont();

    SDL_Renderer* renderer_ = nullptr;
    std::string faceName_;
    FontFile face_;
    bool faceResolved_ = false;
    int size_ = 16;
    float scale_ = 1;
    int current_ = -1;
    std::vector<OpenFont> fonts_;
    LruCache<Key, Rendered, KeyHash> cache_{kCacheSize};
    SpareTextures spares_{kSpareTextures};
    Key probe_;  // reused for lookups so a cached draw allocates nothing
};

}  // namespace orv
