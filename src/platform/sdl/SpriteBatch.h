#pragma once

#include <SDL.h>

#include <vector>

namespace orv {

// Pictures drawn one after another from the same texture under the same blend mode and sampling,
// collected as textured triangles and handed to the renderer in one call. Each sprite's opacity
// rides on its vertices, so a run goes on across changes of the blend parameter; turning and
// scaling are done here on the corners, with the same source rectangles and flips a single copy
// would use.
class SpriteBatch {
  public:
    // True when a sprite of `texture` under `blend` and `sampling` can join the run being
    // collected.
    bool continues(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode sampling) const {
        return texture == texture_ && blend == blend_ && sampling == sampling_;
    }
    // Starts a new run; the one collected so far must have been drawn.
    void begin(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode sampling);
    // `source` of the run's texture onto `target`, turned clockwise by `degrees` about its
    // centre, at opacity `alpha`.
    void add(const SDL_Rect& source, const SDL_FRect& target, double degrees, SDL_RendererFlip flip,
             Uint8 alpha);
    // Draws the run and empties it; false when there was nothing to draw.
    bool flush(SDL_Renderer* renderer);

  private:
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    SDL_ScaleMode sampling_ = SDL_ScaleModeNearest;
    float textureWidth_ = 1.0f, textureHeight_ = 1.0f;
    std::vector<SDL_Vertex> vertices_;  // four corners a sprite
    std::vector<int> indices_;          // two triangles a sprite; grows, never shrinks
};

}  // namespace orv
