#include "platform/sdl/SdlPlatform.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Cp932.h"
#include "platform/DataPath.h"
#include "platform/StopSignals.h"
#include "platform/UserFolders.h"
#include "platform/sdl/DesktopKeys.h"
#include "platform/sdl/KeyMap.h"
#include "platform/sdl/ScreenshotFile.h"
#include "platform/sdl/SdlMovie.h"

namespace orv {

namespace {

constexpr int kIconResource = 101;
constexpr const char* kIconFile = "icon.bmp";
// How long waitMs() sleeps at a time between looks at the window.
constexpr Uint64 kWaitSliceMs = 5;
// Buffers up to this size stay in the heap once loading is over: a still's file and pixels.
constexpr int kReusedBufferBytes = 8 << 20;

uint8_t channel(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// The player's key map, read once the keyboard's layout is known, since keys are named as it
// labels them. Each line that cannot be used is named on stderr and skipped.
KeyMap readKeyMap(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    KeyMap map = KeyMap::read(text.str(), problems);
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "orvenna: %s %s, skipped\n", file.c_str(), problem.c_str());
    }
    return map;
}

}  // namespace

SdlPlatform::SdlPlatform(SdlOptions options)
    : Platform(screen_), options_(std::move(options)), random_(options_.seed) {
    keys_.setScript(std::move(options_.script));
}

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
    renderQueue_.attach(window_.renderer());
    renderQueue_.setBatched(options_.batched);
    pictures_.attach(window_.renderer());
    if (!text_.open(window_.renderer())) {
        std::fprintf(stderr, "orvenna: no text (%s)\n", TTF_GetError());
    }
    sounds_.open();
    input_.open();
    input_.setKeyMap(readKeyMap(options_.keyMapFile));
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
    renderQueue_.flush();
    text_.close();
    pictures_.releaseAll();
    pictures_.attach(nullptr);
    renderQueue_.attach(nullptr);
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
    if (stopSignalled()) closed_ = true;
}

void SdlPlatform::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed_ = true;
    window_.handle(event);
    input_.handle(event);
    handleDesktopKey(event);
}

void SdlPlatform::handleDesktopKey(const SDL_Event& event) {
    switch (desktopKeyOf(event)) {
        case DesktopKey::FullScreen: {
            // The switch the settings screen makes, kept for the next start the same way.
            const int windowed = window_.fullScreen() ? 1 : 0;
            requestWindowMode(windowed);
            if (options_.windowModeSwitched) options_.windowModeSwitched(windowed);
            break;
        }
        case DesktopKey::Screenshot:
            // Taken when the next frame is complete.
            playerScreenshotAsked_ = true;
            break;
        case DesktopKey::None:
            break;
    }
}

bool SdlPlatform::pumpMessages() {
    processEvents();
    finishDecoded();
    ++iteration_;
    device_ = input_.sample();
    frameInput_.begin(keys_.keysAt(iteration_, device_));
    return closed_;
}

void SdlPlatform::clearScreen() {
    renderQueue_.clear();
}

void SdlPlatform::present() {
    renderQueue_.flush();
    if (!options_.screenshotPath.empty() && iteration_ == options_.screenshotIteration) {
        saveScreenshot();
    }
    if (playerScreenshotAsked_) {
        savePlayerScreenshot();
        playerScreenshotAsked_ = false;
    }
    window_.present();
    // Pictures let go together (a gallery page of stills) leave that much free in the heap;
    // hand it back to the system.
    if (pictures_.endFrame() >= kReusedBufferBytes) malloc_trim(0);
}

ScreenPixels SdlPlatform::readScreen() {
    renderQueue_.flush();
    return window_.readPixels();
}

void SdlPlatform::saveScreenshot() const {
    std::string error;
    if (!writeScreenshot(window_.readPixels(), options_.screenshotPath, error)) {
        std::fprintf(stderr, "orvenna: cannot write the screenshot %s (%s)\n",
                     options_.screenshotPath.c_str(), error.c_str());
    }
}

void SdlPlatform::savePlayerScreenshot() const {
    const std::string folder = userPicturesFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "orvenna: no pictures folder for the screenshot (HOME is not set)\n");
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string error;
    const std::string path = saveScreenshotIn(window_.readPixels(), folder, local, error);
    if (path.empty()) {
        std::fprintf(stderr, "orvenna: cannot save the screenshot in %s (%s)\n", folder.c_str(),
                     error.c_str());
    } else {
        std::fprintf(stderr, "orvenna: screenshot saved as %s\n", path.c_str());
    }
}

void SdlPlatform::selectBackBuffer() {
    if (window_.renderer()) SDL_SetRenderTarget(window_.renderer(), nullptr);
}

void SdlPlatform::setAsyncLoading(bool enabled) {
    async_ = enabled;
}

int SdlPlatform::pendingLoads() {
    finishDecoded();
    const int pending = worker_.pending();
    if (pending == 0 && loadsToSettle_) {
        // Decoding left its buffers free inside the heap; give them back to the system rather
        // than hold them for the whole run.
        loadsToSettle_ = false;
        malloc_trim(0);
        // From here a large picture is read again on the frame that first shows it. Its
        // buffers, mapped afresh and handed back for every read, cost more to fault in than the
        // decoding itself (10 ms of 11 for a still): keep buffers of that size in the heap.
        mallopt(M_MMAP_THRESHOLD, kReusedBufferBytes);
        mallopt(M_TRIM_THRESHOLD, kReusedBufferBytes);
    }
    return pending;
}

void SdlPlatform::load(LoadJob job) {
    loadsToSettle_ = true;
    // A scripted run loads before its first frame, as the headless back end does, so that a
    // script or a recording means the same frames on both.
    if (async_ && initialised_ && !keys_.scripted()) {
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

int SdlPlatform::addPictureSheet(const char* path, PictureStore::SheetKind kind) {
    const std::string file = dataFilePath(options_.dataDir, path);
    const int sheet = pictures_.addSheet(kind, file, keyColour_);
    const bool soft = kind == PictureStore::SheetKind::Soft;
    load(
        {soft ? LoadJob::Kind::SoftPicture : LoadJob::Kind::KeyedPicture, sheet, file, keyColour_});
    return sheet;
}

ImageHandle SdlPlatform::loadImage(const char* path) {
    return pictures_.addWhole(addPictureSheet(path, PictureStore::SheetKind::Whole));
}

void SdlPlatform::loadDividedImage(const char* path, int count, int across, int down, int width,
                                   int height, ImageHandle* frames) {
    if (!frames || count <= 0) return;
    const int sheet = addPictureSheet(path, PictureStore::SheetKind::Divided);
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
    renderQueue_.flush();
    pictures_.releaseAll();
}

ImageHandle SdlPlatform::loadSoftImage(const char* path) {
    return pictures_.addWhole(addPictureSheet(path, PictureStore::SheetKind::Soft));
}

void SdlPlatform::expectImage(ImageHandle image, bool transparent) {
    pictures_.expect(image, transparent);
}

Colour SdlPlatform::softImagePixel(ImageHandle image, int x, int y) {
    return pictures_.softPixel(image, x, y);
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

void SdlPlatform::pauseSound(SoundHandle sound, bool paused) {
    sounds_.pause(sound, paused);
}

uint32_t SdlPlatform::readPad(InputSource source) {
    return frameInput_.readPad(source);
}

bool SdlPlatform::keyDown(int scanCode) {
    return frameInput_.keyDown(scanCode);
}

void SdlPlatform::assignKey(uint32_t bit, int scanCode) {
    frameInput_.assignKey(bit, scanCode);
}

void SdlPlatform::rumble(int strength, int durationMs) {
    input_.rumble(strength, durationMs);
}

void SdlPlatform::waitMs(int ms) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(options_.paced ? std::max(ms, 0) : 0);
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
    renderQueue_.flush();
    // A scripted run takes its keys from the script alone, so the movie plays through.
    lastMovie_ =
        playMovieFile(window_.renderer(), dataFilePath(options_.dataDir, path), !keys_.scripted(),
                      [this](const SDL_Event& event) { handleEvent(event); });
    input_.forgetPresses();
}

int SdlPlatform::random(int n) {
    return random_.upTo(n);
}

}  // namespace orv
