#pragma once

#include <SDL.h>

#include "platform/Platform.h"
#include "platform/sdl/SpriteBatch.h"

namespace orv {

// The queue of copies and boxes on their way to the renderer, under the blend setting in force,
// which stays until the next setBlend() and applies to pictures, boxes and text alike. Pictures
// are collected in batches (see SpriteBatch) and reach the renderer at the next flush(), in the
// order drawn.
class RenderQueue {
  public:
    void attach(SDL_Renderer* renderer) { renderer_ = renderer; }
    // Off: every picture is its own copy call, as the batches are compared against.
    void setBatched(bool batched) { batched_ = batched; }
    void setBlend(BlendMode mode, int param);
    // Starts a frame: clears the screen and the count of render calls.
    void clear();
    // Copies `source` of `texture` onto `target`, turned clockwise by `degrees` about its centre.
    // A `smooth` copy blends neighbouring pixels where it enlarges; any other shows each pixel
    // as a sharp block.
    void copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
              double degrees = 0.0, SDL_RendererFlip flip = SDL_FLIP_NONE, bool smooth = false);
    // Covers x1 <= x < x2, y1 <= y < y2; an outline runs along the edge of that area.
    void box(int x1, int y1, int x2, int y2, Colour colour, bool filled);
    // Hands the pictures collected so far to the renderer. Needed before the screen is read or
    // shown, and before a texture that may have been drawn is destroyed.
    void flush();
    // Draw calls made on the renderer since the frame began.
    int renderCalls() const { return renderCalls_; }

  private:
    // Opacity 0..255 the setting gives a draw.
    int opacity() const;

    SDL_Renderer* renderer_ = nullptr;
    BlendMode mode_ = BLEND_NONE;
    int param_ = 255;
    bool batched_ = true;
    SpriteBatch batch_;
    int renderCalls_ = 0;
};

}  // namespace orv
