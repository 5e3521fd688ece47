#include "platform/sdl/SdlMovie.h"

#include <algorithm>
#include <cstdio>

#include "platform/StopSignals.h"
#include "platform/sdl/DesktopKeys.h"
#include "platform/sdl/MovieDecoder.h"
#include "platform/sdl/MovieSound.h"
#include "platform/sdl/SdlPtr.h"

namespace orv {

namespace {

// How far ahead of the pictures the sound is decoded, so the mixer never runs dry.
constexpr double kSoundLeadSeconds = 0.25;
// The longest sleep between looks at the window.
constexpr double kLookSeconds = 0.005;

// A key that goes down, not one repeating because it is held nor one of the desktop keys, or a
// pad button.
bool isFreshPress(const SDL_Event& event) {
    return (event.type == SDL_KEYDOWN && event.key.repeat == 0 && !isDesktopKeyPress(event)) ||
           event.type == SDL_CONTROLLERBUTTONDOWN;
}

// The movie's picture on the renderer. The renderer's target, draw colour and blend mode are
// put back when it goes, so the game's drawing carries on as before.
class MovieScreen {
  public:
    MovieScreen(SDL_Renderer* renderer, int width, int height)
        : renderer_(renderer),
          texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING,
                                     width, height)),
          target_(SDL_GetRenderTarget(renderer)) {
        SDL_GetRenderDrawColor(renderer_, &colour_.r, &colour_.g, &colour_.b, &colour_.a);
        SDL_GetRenderDrawBlendMode(renderer_, &blend_);
        SDL_SetRenderTarget(renderer_, nullptr);
        int areaWidth = 0, areaHeight = 0;
        SDL_RenderGetLogicalSize(renderer_, &areaWidth, &areaHeight);
        if (areaWidth == 0) SDL_GetRendererOutputSize(renderer_, &areaWidth, &areaHeight);
        place_ = {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
        if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }
    ~MovieScreen() {
        SDL_SetRenderTarget(renderer_, target_);
        SDL_SetRenderDrawColor(renderer_, colour_.r, colour_.g, colour_.b, colour_.a);
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    }
    MovieScreen(const MovieScreen&) = delete;
    MovieScreen& operator=(const MovieScreen&) = delete;

    bool ready() const { return texture_ != nullptr; }

    void upload(const AVFrame& picture) {
        SDL_UpdateYUVTexture(texture_.get(), nullptr, picture.data[0], picture.linesize[0],
                             picture.data[1], picture.linesize[1], picture.data[2],
                             picture.linesize[2]);
        uploaded_ = true;
    }

    // The last picture uploaded, on black, shown at once.
    void show() {
        if (!uploaded_) return;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_.get(), nullptr, &place_);
        SDL_RenderPresent(renderer_);
    }

  private:
    SDL_Renderer* renderer_;
    TexturePtr texture_;
    SDL_Texture* target_;
    SDL_Color colour_{};
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    SDL_Rect place_{};
    bool uploaded_ = false;
};

class Stopwatch {
  public:
    double seconds() const {
        return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }
    void sleepUntil(double seconds) const {
        const double wait = std::min(seconds - this->seconds(), kLookSeconds);
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000) + 1);
    }

  private:
    Uint64 start_ = SDL_GetPerformanceCounter();
};

MovieOutcome unplayable(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "orvenna: cannot play the movie %s (%s)\n", file.c_str(), reason.c_str());
    return {MovieEnd::Unplayable, 0};
}

}  // namespace

MovieOutcome playMovieFile(SDL_Renderer* renderer, const std::string& file, bool pressesEndIt,
                           const EventForward& forward) {
    if (!renderer) return unplayable(file, "no window");
    // Declared before the decoder, so the mixer lets go of the sound only after the decoder
    // has stopped writing to it.
    MovieSound sound;
    const std::optional<SoundOutput> soundOutput = sound.output();
    MovieDecoder decoder;
    std::string error;
    if (!decoder.open(file, soundOutput ? &*soundOutput : nullptr, error)) {
        return unplayable(file, error);
    }
    MovieScreen screen(renderer, decoder.width(), decoder.height());
    if (!screen.ready()) return unplayable(file, SDL_GetError());

    MovieOutcome outcome{MovieEnd::Finished, 0};
    if (soundOutput) sound.start();
    const Stopwatch clock;
    while (true) {
        bool redraw = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            forward(event);
            if (event.type == SDL_QUIT || stopSignalled()) outcome.end = MovieEnd::Closed;
            if (pressesEndIt && isFreshPress(event) && outcome.end == MovieEnd::Finished) {
                outcome.end = MovieEnd::Skipped;
            }
            // Moved, resized or uncovered: the picture is drawn again.
            if (event.type == SDL_WINDOWEVENT) redraw = true;
        }
        if (outcome.end != MovieEnd::Finished) return outcome;

        const double now = clock.seconds();
        decoder.readAhead(now + kSoundLeadSeconds);
        // Of the pictures already due only the latest is shown; the others came too late.
        bool fresh = false;
        while (decoder.hasPicture() && decoder.nextPictureTime() <= now) {
            const MoviePicture picture = decoder.takePicture();
            if (decoder.hasPicture() && decoder.nextPictureTime() <= now) continue;
            screen.upload(*picture.frame);
            fresh = true;
        }
        if (fresh || redraw) screen.show();
        if (fresh) ++outcome.picturesShown;
        if (decoder.finished() && now >= decoder.endTime()) return outcome;
        clock.sleepUntil(decoder.hasPicture() ? decoder.nextPictureTime() : decoder.endTime());
    }
}

}  // namespace orv
