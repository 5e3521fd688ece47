#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/KeySource.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/sdl/DeviceInput.h"
#include "platform/sdl/LoadWorker.h"
#include "platform/sdl/PictureStore.h"
#include "platform/sdl/RenderQueue.h"
#include "platform/sdl/SdlMovie.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SoundBank.h"
#include "platform/sdl/TextRenderer.h"

namespace orv {

struct SdlOptions {
    std::string dataDir;
    uint64_t seed = 1;
    InputScript script;  // empty: read the keyboard and controller
    std::string screenshotPath;
    int screenshotIteration = -1;
    bool offscreen = false;  // no display needed: offscreen video, dummy audio
    bool paced = true;  // false: frames as fast as they can be drawn, waits end at once (the bench)
    bool batched = true;  // false: one copy call a picture, for the bench to compare with
    // Told the display mode (1 windowed, 0 full screen) the player switched to with the desktop
    // keys, so that the next start keeps it.
    std::function<void(int windowed)> windowModeSwitched = nullptr;
    // The player's `controls.conf`; without one (or with none given) the standard keys.
    std::string keyMapFile;
};

// The real machine: a window through SDL2, pictures on the GPU, text with SDL2_ttf, sound with
// SDL2_mixer, keyboard and game controller.
class SdlPlatform : public Platform {
  public:
    explicit SdlPlatform(SdlOptions options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // While set, every iteration from the next on gives the game these keys instead of the
    // devices' (a replay being watched); the devices stay readable through deviceKeys().
    void holdKeys(std::optional<KeySet> keys) { keys_.holdKeys(keys); }
    // What the keyboard and controller held at the last pumpMessages().
    KeySet deviceKeys() const { return device_; }
    // The generator behind random(), to keep its state with a replay and start one from it.
    Random& randomSource() { return random_; }
    // Loop iterations started so far minus 1.
    int iteration() const { return iteration_; }
    // The frame drawn so far, read back from the renderer.
    ScreenPixels readScreen();
    // Draw calls the renderer was given since the frame began.
    int renderCalls() const { return renderQueue_.renderCalls(); }
    // The slowest frame at making the textures of pictures, and what the pictures hold now.
    PictureStore::Uploads pictureUploads() const { return pictures_.uploads(); }
    long long textCacheBytes() const { return text_.cachedBytes(); }
    int textTexturesMade() const { return text_.texturesMade(); }
    bool soundPlaying(SoundHandle sound) const { return sounds_.playing(sound); }
    // How the last movie played ended.
    MovieOutcome lastMovie() const { return lastMovie_; }
    // True while the window fills the screen.
    bool fullScreen() const { return window_.fullScreen(); }
    // The renderer's driver ("opengl", "software", ...); empty before initialise().
    std::string rendererName() const;

    void setWindowTitle(const char* title) override;
    void requestWindowMode(int windowed) override;
    void setGraphicsMode(int width, int height, int bitsPerPixel, int refreshHz) override;
    void setWindowIcon(int resourceId) override;
    int initialise() override;
    void shutdown() override;
    bool pumpMessages() override;
    void clearScreen() override;
    void present() override;
    void selectBackBuffer() override;
    void setAsyncLoading(bool enabled) override;
    int pendingLoads() override;
    void setTransparentColour(int r, int g, int b) override;
    ImageHandle loadImage(const char* path) override;
    void loadDividedImage(const char* path, int count, int across, int down, int width, int height,
                          ImageHandle* frames) override;
    void releaseImages() override;
    ImageHandle loadSoftImage(const char* path) override;
    Colour softImagePixel(ImageHandle image, int x, int y) override;
    void expectImage(ImageHandle image, bool transparent) override;
    SoundHandle loadSound(const char* path, int buffers) override;
    void setVolume(SoundHandle sound, int volume) override;
    void playSound(SoundHandle sound, PlayType type) override;
    void stopSound(SoundHandle sound) override;
    void pauseSound(SoundHandle sound, bool paused) override;
    uint32_t readPad(InputSource source) override;
    bool keyDown(int scanCode) override;
    KeySet heldKeys() const override { return frameInput_.held(); }
    void pressKeys(KeySet keys) override { frameInput_.press(keys); }
    void hideKeys(KeySet keys) override { frameInput_.hide(keys); }
    void assignKey(uint32_t bit, int scanCode) override;
    void rumble(int strength, int durationMs) override;
    void waitMs(int ms) override;
    void playMovie(const char* path) override;
    int random(int n) override;

  private:
    // Handles window, controller and quit events without sampling input.
    void processEvents();
    void handleEvent(const SDL_Event& event);
    // Decodes now, or on the loading thread while asynchronous loading is on.
    void load(LoadJob job);
    void finish(LoadResult result);
    void finishDecoded();
    int addPictureSheet(const char* path, PictureStore::SheetKind kind);
    void saveScreenshot() const;
    // Alt+Enter, F11 and F12 (platform/sdl/DesktopKeys.h).
    void handleDesktopKey(const SDL_Event& event);
    void savePlayerScreenshot() const;

    SdlOptions options_;
    Random random_;
    KeySource keys_;
    FrameInput frameInput_;
    SdlWindow window_;
    RenderQueue renderQueue_;
    PictureStore pictures_;
    TextRenderer text_;
    SdlScreen screen_{renderQueue_, pictures_, text_};
    SoundBank sounds_;
    DeviceInput input_;
    LoadWorker worker_;
    Colour keyColour_;  // black until the game sets one
    bool async_ = false;
    bool loadsToSettle_ = false;  // loads were made since the last look at pendingLoads()
    bool initialised_ = false;
    bool closed_ = false;
    bool playerScreenshotAsked_ = false;
    KeySet device_ = 0;
    int iteration_ = -1;
    MovieOutcome lastMovie_;
};

}  // namespace orv
