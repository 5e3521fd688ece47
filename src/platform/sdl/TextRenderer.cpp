#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Cp932.h"

namespace orv {

namespace {

// The face every text uses until the game names one.
constexpr const char* kDefaultFace = "ＭＳ 明朝";

// Text textures come in steps of these sizes, so one let go of fits many later strings.
constexpr int kWidthStep = 128;
constexpr int kHeightStep = 16;

int roundUp(int size, int step) {
    return (size + step - 1) / step * step;
}

}  // namespace

size_t TextRenderer::KeyHash::operator()(const Key& key) const {
    const size_t text = std::hash<std::string>{}(key.text);
    return text ^ (std::hash<uint64_t>{}((uint64_t{key.colour} << 32) | uint32_t(key.font)) << 1);
}

void TextRenderer::setFace(const char* cp932Face) {
    useFace(cp932ToUtf8(cp932Face ? cp932Face : ""));
}

void TextRenderer::useFace(const std::string& utf8Face) {
    if (faceResolved_ && utf8Face == faceName_) return;
    faceName_ = utf8Face;
    face_ = resolveFontFace(utf8Face);
    faceResolved_ = true;
    current_ = -1;
}

void TextRenderer::setSize(int size) {
    if (size == size_) return;
    size_ = size;
    current_ = -1;
}

bool TextRenderer::open(SDL_Renderer* renderer) {
    if (TTF_Init() != 0) return false;
    renderer_ = renderer;
    spares_.attach(renderer);
    return true;
}

void TextRenderer::close() {
    cache_.clear();
    spares_.clear();
    fonts_.clear();
    current_ = -1;
    if (renderer_) TTF_Quit();
    renderer_ = nullptr;
}

void TextRenderer::followScale() {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const float scale = std::min(scaleX, scaleY);
    if (scale <= 0 || scale == scale_) return;
    scale_ = scale;
    cache_.clear();
    spares_.clear();
    fonts_.clear();
    current_ = -1;
}

int TextRenderer::currentFont() {
    if (current_ >= 0) return current_;
    if (!faceResolved_) useFace(kDefaultFace);
    if (face_.path.empty() || size_ <= 0) return -1;
    for (size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].file == face_ && fonts_[i].size == size_) {
            return current_ = static_cast<int>(i);
        }
    }
    // The size in points at a resolution that makes it the text's size in window pixels.
    const auto dpi = static_cast<unsigned>(std::lround(kPointsPerInch * scale_));
    FontPtr font(TTF_OpenFontIndexDPI(face_.path.c_str(), size_, face_.index, dpi, dpi));
    if (!font) return -1;
    // Full hinting snaps the thin horizontal strokes of Mincho faces away at menu sizes ("日"
    // keeps only its top stroke); light hinting keeps every stroke.
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    fonts_.push_back({face_, size_, std::move(font)});
    return current_ = static_cast<int>(fonts_.size()) - 1;
}

const TextRenderer::Rendered* TextRenderer::render(const char* cp932Text, Colour colour) {
    if (!renderer_ || !cp932Text || !*cp932Text) return nullptr;
    followScale();
    const int font = currentFont();
    if (font < 0) return nullptr;

    probe_.text.assign(cp932Text);
    probe_.font = font;
    probe_.colour = (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
    if (const Rendered* cached = cache_.find(probe_)) return cached;

    const std::string utf8 = cp932ToUtf8(cp932Text);
    SurfacePtr surface(TTF_RenderUTF8_Blended(fonts_[font].font.get(), utf8.c_str(),
                                              SDL_Color{colour.r, colour.g, colour.b, 255}));
    if (cache_.full()) spares_.give(std::move(cache_.takeOldest().texture));
    Rendered rendered;
    if (surface) {
        rendered.texture =
            spares_.take(roundUp(surface->w, kWidthStep), roundUp(surface->h, kHeightStep));
        if (rendered.texture && !spares_.fill(rendered.texture.get(), surface.get())) {
            rendered.texture.reset();
        }
        rendered.width = surface->w;
        rendered.height = surface->h;
        rendered.scale = scale_;
    }
    // A string that cannot be drawn is cached too, so it is not tried again every frame.
    const Rendered& stored = cache_.insert(probe_, std::move(rendered));
    return stored.texture ? &stored : nullptr;
}

long long TextRenderer::cachedBytes() const {
    long long bytes = spares_.bytes();
    cache_.forEachValue([&](const Rendered& rendered) {
        if (rendered.texture) {
            bytes +=
                4LL * roundUp(rendered.width, kWidthStep) * roundUp(rendered.height, kHeightStep);
        }
    });
    return bytes;
}

}  // namespace orv
