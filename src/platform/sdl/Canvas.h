#pragma once

#include <SDL.h>

#include "platform/Platform.h"

namespace orv {

// Draws textures and boxes on the renderer under the blend setting in force, which stays until
// the next setBlend() and applies to pictures, boxes and text alike.
class Canvas {
  public:
    void attach(SDL_Renderer* renderer) { renderer_ = renderer; }
    void setBlend(BlendMode mode, int param);
    void clear();
    // Copies `source` of `texture` onto `target`, turned clockwise by `degrees` about its centre.
    void copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
              double degrees = 0.0, SDL_RendererFlip flip = SDL_FLIP_NONE);
    // Covers x1 <= x < x2, y1 <= y < y2; an outline runs along the edge of that area.
    void box(int x1, int y1, int x2, int y2, Colour colour, bool filled);

  private:
    // Opacity 0..255 the setting gives a draw.
    int opacity() const;

    SDL_Renderer* renderer_ = nullptr;
    BlendMode mode_ = BLEND_NONE;
    int param_ = 255;
};

}  // namespace orv
