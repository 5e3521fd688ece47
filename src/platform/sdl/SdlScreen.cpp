#include "platform/sdl/SdlScreen.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

namespace orv {

void SdlScreen::setBlend(BlendMode mode, int param) {
    renderQueue_.setBlend(mode, param);
}

void SdlScreen::drawImage(int x, int y, ImageHandle image, bool transparent) {
    const auto source = pictures_.source(image, transparent);
    if (!source) return;
    const SDL_FRect target{float(x), float(y), float(source->rect.w), float(source->rect.h)};
    renderQueue_.copy(source->texture, source->rect, target);
}

void SdlScreen::drawStretched(int x1, int y1, int x2, int y2, ImageHandle image, bool transparent) {
    const auto source = pictures_.source(image, transparent);
    if (!source) return;
    // Corners given right to left or bottom to top mirror the picture.
    const int flip = (x2 < x1 ? SDL_FLIP_HORIZONTAL : 0) | (y2 < y1 ? SDL_FLIP_VERTICAL : 0);
    const SDL_FRect target{float(std::min(x1, x2)), float(std::min(y1, y2)),
                           float(std::abs(x2 - x1)), float(std::abs(y2 - y1))};
    renderQueue_.copy(source->texture, source->rect, target, 0.0,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlScreen::drawRotated(int x, int y, double scale, double angle, ImageHandle image,
                            bool transparent, bool mirrored) {
    const auto source = pictures_.source(image, transparent);
    if (!source) return;
    const double width = source->rect.w * scale;
    const double height = source->rect.h * scale;
    const SDL_FRect target{float(x - width / 2), float(y - height / 2), float(width),
                           float(height)};
    // With y pointing down, SDL's clockwise degrees match the game's radians. A sprite grown
    // several times over (an enemy or a bullet flaring in) would show its pixels as blocks.
    renderQueue_.copy(source->texture, source->rect, target, angle * 180.0 / std::numbers::pi,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, scale > 1.0);
}

void SdlScreen::drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) {
    renderQueue_.box(x1, y1, x2, y2, colour, filled);
}

void SdlScreen::setFontSize(int size) {
    text_.setSize(size);
}

void SdlScreen::setFontFace(const char* cp932Name) {
    text_.setFace(cp932Name);
}

void SdlScreen::drawText(int x, int y, const char* cp932Text, Colour colour) {
    // Rendering may let an older text's texture go, which the pictures drawn so far may use.
    renderQueue_.flush();
    const TextRenderer::Rendered* rendered = text_.render(cp932Text, colour);
    if (!rendered) return;
    const SDL_Rect source{0, 0, rendered->width, rendered->height};
    renderQueue_.copy(rendered->texture.get(), source, rendered->placedAt(x, y));
}

}  // namespace orv
