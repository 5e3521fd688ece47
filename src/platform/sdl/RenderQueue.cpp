/*
 * Turns picture copies and boxes into SDL render calls, gathering consecutive copies in a batch
 * while texture, blend and sampling stay the same. A box or a clear flushes that batch first, so
 * it lands after the pictures queued before it. Blend and opacity are taken when a draw is queued,
 * so a later setBlend() does not touch waiting pictures.
 */
#include "platform/sdl/RenderQueue.h"

#include <algorithm>

namespace orv {

void RenderQueue::setBlend(BlendMode mode, int param) {
    mode_ = mode;
    param_ = param;
}

// Outside BLEND_NONE the parameter is clamped: 300 gives 255 and -5 gives 0, at which copy() and
// box() draw nothing.
int RenderQueue::opacity() const {
    if (mode_ == BLEND_NONE) return 255;
    return std::clamp(param_, 0, 255);
}

void RenderQueue::clear() {
    if (!renderer_) return;
    // Pictures still waiting go out before the clear; left in the batch, they would be drawn over
    // the new frame.
    flush();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    renderCalls_ = 0;
}

void RenderQueue::copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                       double degrees, SDL_RendererFlip flip, bool smooth) {
    const int alpha = opacity();
    if (!renderer_ || alpha == 0) return;
    // Pictures always blend by their own alpha so that key-colour pixels (alpha 0) stay out
    // even in the unblended mode; all their other pixels are opaque.
    const SDL_BlendMode blend = mode_ == BLEND_ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_ScaleMode sampling = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (batched_) {
        // Opacity is not compared, since each picture carries its own: a fade does not split a
        // batch.
        if (!batch_.continues(texture, blend, sampling)) {
            flush();
            batch_.begin(texture, blend, sampling);
        }
        batch_.add(source, target, degrees, flip, static_cast<Uint8>(alpha));
        return;
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, sampling);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(alpha));
    SDL_RenderCopyExF(renderer_, texture, &source, &target, degrees, nullptr, flip);
    ++renderCalls_;
}

void RenderQueue::box(int x1, int y1, int x2, int y2, Colour colour, bool filled) {
    const int alpha = opacity();
    if (!renderer_ || alpha == 0 || x2 <= x1 || y2 <= y1) return;
    flush();
    const SDL_BlendMode blend = mode_ == BLEND_ADD     ? SDL_BLENDMODE_ADD
                                : mode_ == BLEND_ALPHA ? SDL_BLENDMODE_BLEND
                                                       : SDL_BLENDMODE_NONE;
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, static_cast<Uint8>(alpha));
    // The far edges are exclusive: x1 = 10 and x2 = 14 give a width of 4, columns 10 to 13.
    const SDL_Rect area{x1, y1, x2 - x1, y2 - y1};
    if (filled) {
        SDL_RenderFillRect(renderer_, &area);
    } else {
        SDL_RenderDrawRect(renderer_, &area);
    }
    ++renderCalls_;
}

void RenderQueue::flush() {
    if (renderer_ && batch_.flush(renderer_)) ++renderCalls_;
}

}  // namespace orv
