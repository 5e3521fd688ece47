/*
 * Collects sprites that share a texture, blend mode and sampling, and draws them with one
 * SDL_RenderGeometry call. begin() fixes the shared state and the texture's size, add() appends
 * four finished corners, and flush() draws and empties the run. add() relies on the size begin()
 * read, so begin() has to come first.
 */
#include "platform/sdl/SpriteBatch.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace orv {

void SpriteBatch::begin(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode sampling) {
    texture_ = texture;
    blend_ = blend;
    sampling_ = sampling;
    vertices_.clear();
    // Stays 1 x 1 if the query fails, so add() never divides by an unset size.
    int width = 1, height = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    textureWidth_ = static_cast<float>(width);
    textureHeight_ = static_cast<float>(height);
}

void SpriteBatch::add(const SDL_Rect& source, const SDL_FRect& target, double degrees,
                      SDL_RendererFlip flip, Uint8 alpha) {
    float left = source.x / textureWidth_, right = (source.x + source.w) / textureWidth_;
    float top = source.y / textureHeight_, bottom = (source.y + source.h) / textureHeight_;
    // A flip swaps texture coordinates and leaves the corners in place, so it happens before the
    // turn, within the sprite's own axes.
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(left, right);
    if (flip & SDL_FLIP_VERTICAL) std::swap(top, bottom);

    // Corners about the centre, turned clockwise (y points down).
    const double centreX = target.x + target.w / 2.0, centreY = target.y + target.h / 2.0;
    const double halfWidth = target.w / 2.0, halfHeight = target.h / 2.0;
    double cosine = 1.0, sine = 0.0;
    if (degrees != 0.0) {
        const double radians = degrees * std::numbers::pi / 180.0;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    const SDL_Color colour{255, 255, 255, alpha};
    const auto corner = [&](double dx, double dy, float u, float v) {
        // At 90 degrees the sine is 1 and the cosine 0, so a corner at (-10, -5) from the centre
        // moves to (5, -10): top left becomes top right.
        const SDL_FPoint position{static_cast<float>(centreX + dx * cosine - dy * sine),
                                  static_cast<float>(centreY + dx * sine + dy * cosine)};
        vertices_.push_back({position, colour, {u, v}});
    };
    corner(-halfWidth, -halfHeight, left, top);
    corner(halfWidth, -halfHeight, right, top);
    corner(-halfWidth, halfHeight, left, bottom);
    corner(halfWidth, halfHeight, right, bottom);
}

bool SpriteBatch::flush(SDL_Renderer* renderer) {
    const int sprites = static_cast<int>(vertices_.size() / 4);
    if (sprites == 0) return false;
    // Indices depend only on a sprite's position in the run, so those from earlier runs are
    // reused. Sprite 1 gets 4, 5, 6, 6, 5, 7, matching the corner order in add().
    for (int k = static_cast<int>(indices_.size() / 6); k < sprites; ++k) {
        for (int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(4 * k + corner);
    }
    SDL_SetTextureBlendMode(texture_, blend_);
    SDL_SetTextureScaleMode(texture_, sampling_);
    // The index count comes from this run, since indices_ may still hold more from a longer one.
    SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), 6 * sprites);
    vertices_.clear();
    texture_ = nullptr;  // a texture made later may reuse the address
    return true;
}

}  // namespace orv
