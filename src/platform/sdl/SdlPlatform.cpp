#include "platform/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <numbers>

#include "platform/Cp932.h"
#include "platform/DataPath.h"
#include "platform/sdl/SdlMovie.h"

namespace orv {

namespace {

constexpr int kIconResource = 101;
constexpr const char* kIconFile = "icon.bmp";
// How long waitMs() sleeps at a time between looks at the window.
constexpr Uint64 kWaitSliceMs = 5;

uint8_t channel(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

SdlPlatform::SdlPlatform(SdlOptions options)
    : options_(std::move(options)), random_(options_.seed) {}

SdlPlatform::~SdlPlatform() {
    shutdown();
}

void SdlPlatform::setWindowTitle(const char* title) {
    window_.setTitle(cp932ToUtf8(title ? title : ""));
}

void SdlPlatform::requestWindowMode(int windowed) {
    window_.setMode(windowed);
}

void SdlPlatform::setGraphicsMode(int width, int height, int /*bitsPerPixel*/, int refreshHz) {
    window_.setSize(width, height, refreshHz);
}

void SdlPlatform::setWindowIcon(int resourceId) {
    if (resourceId == kIconResource) window_.setIcon(dataFilePath(options_.dataDir, kIconFile));
}

int SdlPlatform::initialise() {
    if (initialised_) return 0;
    if (options_.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "orvenna: cannot start the video (%s)\n", SDL_GetError());
        return -1;
    }
    if (!window_.open(options_.offscreen)) {
        std::fprintf(stderr, "orvenna: cannot open the window (%s)\n", SDL_GetError());
        SDL_Quit();
        return -1;
    }
    window_.setPaced(options_.paced);
    canvas_.attach(window_.renderer());
    pictures_.attach(window_.renderer());
    if (!text_.open(window_.renderer())) {
        std::fprintf(stderr, "orvenna: no text (%s)\n", TTF_GetError());
    }
    sounds_.open();
    input_.open();
    closed_ = false;
    initialised_ = true;
    return 0;
}

std::string SdlPlatform::rendererName() const {
    SDL_RendererInfo info{};
    if (!window_.renderer() || SDL_GetRendererInfo(window_.renderer(), &info) != 0) return {};
    return info.name;
}

void SdlPlatform::shutdown() {
    worker_.stop();
    if (!initialised_) return;
    text_.close();
    pictures_.releaseAll();
    pictures_.attach(nullptr);
    canvas_.attach(nullptr);
    sounds_.close();
    input_.close();
    window_.close();
    SDL_Quit();  // also forgets the driver hints
    initialised_ = false;
}

void SdlPlatform::processEvents() {
    if (!initialised_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void SdlPlatform::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed_ = true;
    window_.handle(event);
    input_.handle(event);
}

bool SdlPlatform::pumpMessages() {
    processEvents();
    finishDecoded();
    ++iteration_;
    device_ = input_.sample();
    held_ = options_.script.empty() ? keysInstead_.value_or(device_)
                                    : options_.script.keysAt(iteration_);
    return closed_;
}

void SdlPlatform::clearScreen() {
    canvas_.clear();
}

void SdlPlatform::present() {
    if (!options_.screenshotPath.empty() && iteration_ == options_.screenshotIteration) {
        saveScreenshot();
    }
    window_.present();
}

void SdlPlatform::saveScreenshot() const {
    ScreenPixels screen = window_.readPixels();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(screen.argb.data(), screen.width, screen.height, 32,
                                           screen.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface || IMG_SavePNG(surface, options_.screenshotPath.c_str()) != 0) {
        std::fprintf(stderr, "orvenna: cannot write the screenshot %s (%s)\n",
                     options_.screenshotPath.c_str(), SDL_GetError());
    }
    SDL_FreeSurface(surface);
}

void SdlPlatform::selectBackBuffer() {
    if (window_.renderer()) SDL_SetRenderTarget(window_.renderer(), nullptr);
}

void SdlPlatform::setAsyncLoading(bool enabled) {
    async_ = enabled;
}

int SdlPlatform::pendingLoads() {
    finishDecoded();
    return worker_.pending();
}

void SdlPlatform::load(LoadJob job) {
    // A scripted run loads before its first frame, as the headless back end does, so that a
    // script or a recording means the same frames on both.
    if (async_ && initialised_ && options_.script.empty()) {
        worker_.submit(std::move(job));
    } else {
        finish(decodeLoadJob(job));
    }
}

void SdlPlatform::finishDecoded() {
    for (LoadResult& result : worker_.takeFinished()) finish(std::move(result));
}

void SdlPlatform::finish(LoadResult result) {
    if (result.kind == LoadJob::Kind::Sound) {
        sounds_.complete(result.target, std::move(result.sound));
    } else {
        pictures_.complete(result.target, std::move(result.picture));
    }
}

void SdlPlatform::setTransparentColour(int r, int g, int b) {
    keyColour_ = {channel(r), channel(g), channel(b)};
}

int SdlPlatform::addPictureSheet(const char* path, bool soft) {
    const std::string file = dataFilePath(options_.dataDir, path);
    const int sheet = pictures_.addSheet(soft, file);
    load(
        {soft ? LoadJob::Kind::SoftPicture : LoadJob::Kind::KeyedPicture, sheet, file, keyColour_});
    return sheet;
}

ImageHandle SdlPlatform::loadImage(const char* path) {
    return pictures_.addWhole(addPictureSheet(path, false));
}

void SdlPlatform::loadDividedImage(const char* path, int count, int across, int down, int width,
                                   int height, ImageHandle* frames) {
    if (!frames || count <= 0) return;
    const int sheet = addPictureSheet(path, false);
    for (int i = 0; i < count; ++i) {
        // Frames beyond the layout have no pixels and draw nothing.
        const bool inLayout = across > 0 && down > 0 && i < across * down;
        const SDL_Rect rect = inLayout
                                  ? SDL_Rect{i % across * width, i / across * height, width, height}
                                  : SDL_Rect{};
        frames[i] = pictures_.addFrame(sheet, rect);
    }
}

void SdlPlatform::releaseImages() {
    pictures_.releaseAll();
}

ImageHandle SdlPlatform::loadSoftImage(const char* path) {
    return pictures_.addWhole(addPictureSheet(path, true));
}

Colour SdlPlatform::softImagePixel(ImageHandle image, int x, int y) {
    return pictures_.softPixel(image, x, y);
}

void SdlPlatform::setBlend(BlendMode mode, int param) {
    canvas_.setBlend(mode, param);
}

void SdlPlatform::drawImage(int x, int y, ImageHandle image, bool transparent) {
    const auto source = pictures_.source(image, transparent);
    if (!source) return;
    const SDL_FRect target{float(x), float(y), float(source->rect.w), float(source->rect.h)};
    canvas_.copy(source->texture, source->rect, target);
}

void SdlPlatform::drawStretched(int x1, int y1, int x2, int y2, ImageHandle image,
                                bool transparent) {
    const auto source = pictures_.source(image, transparent);
    if (!source) return;
    // Corners given right to left or bottom to top mirror the picture.
    const int flip = (x2 < x1 ? SDL_FLIP_HORIZONTAL : 0) | (y2 < y1 ? SDL_FLIP_VERTICAL : 0);
    const SDL_FRect target{float(std::min(x1, x2)), float(std::min(y1, y2)),
                           float(std::abs(x2 - x1)), float(std::abs(y2 - y1))};
    canvas_.copy(source->texture, source->rect, target, 0.0, static_cast<SDL_RendererFlip>(flip));
}

void SdlPlatform::drawRotated(int x, int y, double scale, double angle, ImageHandle image,
                              bool transparent, bool mirrored) {
    const auto source = pictures_.source(image, transparent);
    if (!source) return;
    const double width = source->rect.w * scale;
    const double height = source->rect.h * scale;
    const SDL_FRect target{float(x - width / 2), float(y - height / 2), float(width),
                           float(height)};
    // With y pointing down, SDL's clockwise degrees match the game's radians.
    canvas_.copy(source->texture, source->rect, target, angle * 180.0 / std::numbers::pi,
                 mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlPlatform::drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) {
    canvas_.box(x1, y1, x2, y2, colour, filled);
}

void SdlPlatform::setFontSize(int size) {
    text_.setSize(size);
}

void SdlPlatform::setFontFace(const char* cp932Name) {
    text_.setFace(cp932Name);
}

void SdlPlatform::drawText(int x, int y, const char* cp932Text, Colour colour) {
    const TextRenderer::Rendered* rendered = text_.render(cp932Text, colour);
    if (!rendered) return;
    const SDL_Rect source{0, 0, rendered->width, rendered->height};
    const SDL_FRect target{float(x), float(y), float(rendered->width), float(rendered->height)};
    canvas_.copy(rendered->texture.get(), source, target);
}

SoundHandle SdlPlatform::loadSound(const char* path, int /*buffers*/) {
    const SoundHandle sound = sounds_.add();
    load({LoadJob::Kind::Sound, sound, dataFilePath(options_.dataDir, path), {}});
    return sound;
}

void SdlPlatform::setVolume(SoundHandle sound, int volume) {
    sounds_.setVolume(sound, volume);
}

void SdlPlatform::playSound(SoundHandle sound, PlayType type) {
    sounds_.play(sound, type);
}

void SdlPlatform::stopSound(SoundHandle sound) {
    sounds_.stop(sound);
}

uint32_t SdlPlatform::readPad(InputSource source) {
    return mapper_.readPad(held_, source);
}

bool SdlPlatform::keyDown(int scanCode) {
    return mapper_.keyDown(held_, scanCode);
}

void SdlPlatform::assignKey(uint32_t bit, int scanCode) {
    mapper_.assignKey(bit, scanCode);
}

void SdlPlatform::rumble(int strength, int durationMs) {
    input_.rumble(strength, durationMs);
}

void SdlPlatform::waitMs(int ms) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::max(ms, 0));
    while (true) {
        processEvents();
        const Uint64 now = SDL_GetTicks64();
        if (closed_ || now >= end) return;
        SDL_Delay(static_cast<Uint32>(std::min(end - now, kWaitSliceMs)));
    }
}

void SdlPlatform::playMovie(const char* path) {
    // A window closed earlier in this frame ends the game before the movie could begin.
    if (closed_) {
        lastMovie_ = {MovieEnd::Closed, 0};
        return;
    }
    // A scripted run takes its keys from the script alone, so the movie plays through.
    lastMovie_ = playMovieFile(window_.renderer(), dataFilePath(options_.dataDir, path),
                               options_.script.empty(),
                               [this](const SDL_Event& event) { handleEvent(event); });
}

int SdlPlatform::random(int n) {
    return random_.upTo(n);
}

}  // namespace orv
