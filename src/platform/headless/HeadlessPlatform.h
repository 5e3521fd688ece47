#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DrawRecorder.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/KeySource.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace orv {

// One draw of a frame as the game asked for it, read from the back end's draw recorder with the
// picture's path, the text in UTF-8 and the blend and font in force.
struct DrawCall {
    enum class Op { Image, Stretched, Rotated, Box, Text };
    Op op = Op::Image;
    std::string image;  // the picture's path as the game gave it; empty for a bad handle
    int frame = -1;     // frame of a divided picture, -1 for a whole one
    int x = 0, y = 0, x2 = 0, y2 = 0;
    double scale = 1.0, angle = 0.0;
    bool mirrored = false, transparent = false, filled = false;
    BlendMode blend = BLEND_NONE;
    int blendParam = 255;
    std::string text;  // UTF-8
    Colour colour;
    int fontSize = 0;
    std::string fontFace;  // UTF-8, of a text
};

struct SoundCall {
    enum class Op { Play, Loop, Stop, Volume, Pause, Resume };
    Op op = Op::Play;
    std::string sound;  // the file's path as the game gave it
    int volume = 0;
};

struct RumbleCall {
    int strength = 0, durationMs = 0;
};

// Everything one loop iteration asked of the platform.
struct FrameRecord {
    int iteration = 0;
    std::vector<DrawCall> draws;
    std::vector<SoundCall> sounds;
    std::vector<int> waits;
    std::vector<RumbleCall> rumbles;
    std::vector<int> windowModes;
    std::vector<std::string> movies;
    std::vector<std::string> expectedImages;  // not part of the trace: they draw nothing
};

struct HeadlessOptions {
    std::string dataDir;
    uint64_t seed = 1;
    // 0: loading completes at once. n: from the first loop iteration after start-up on, n more
    // loads finish at each iteration (so with 1, iteration 0 still sees all of them pending).
    int loadsPerIteration = 0;
};

// No window, no sound device: reads the same files, uploads and plays nothing, and records every
// call per loop iteration (the draws with a DrawRecorder as its screen). Input comes from a script
// or from setHeldKeys().
class HeadlessPlatform : public Platform {
  public:
    explicit HeadlessPlatform(HeadlessOptions options);

    // Keys held from now on, as the devices would hold them; a script, while given, takes
    // their place.
    void setHeldKeys(KeySet keys) { devices_ = keys; }
    void setInputScript(InputScript script) { keys_.setScript(std::move(script)); }
    // Makes the next pumpMessages() report a closed window.
    void requestClose() { closeRequested_ = true; }

    // The iteration being recorded, and the one finished by the last present().
    const FrameRecord& currentFrame();
    const FrameRecord& lastFrame() const { return last_; }
    int iteration() const { return iteration_; }
    // The generator behind random(), to keep its state with a replay and start one from it.
    Random& randomSource() { return random_; }
    long long totalWaitMs() const { return totalWaitMs_; }
    bool initialised() const { return initialised_; }
    bool shutDown() const { return shutDown_; }
    // Path of the picture behind a handle, and its frame (-1 for a whole picture).
    const std::string& imagePath(ImageHandle image) const;
    int imageFrame(ImageHandle image) const;
    // The transparent key colour that was in force when the picture behind a handle loaded.
    Colour imageKeyColour(ImageHandle image) const;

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
    struct Picture {
        explicit Picture(std::string path, Colour key, int frame = -1, int width = 0,
                         int height = 0)
            : path(std::move(path)), key(key), frame(frame), width(width), height(height) {}
        std::string path;
        Colour key;
        int frame = -1;
        int width = 0, height = 0;
        std::vector<Colour> pixels;  // soft images only
    };

    ImageHandle addPicture(Picture picture);
    const Picture* picture(ImageHandle image) const;
    const std::string& soundPath(SoundHandle sound) const;
    // Adds the draws recorded since the last look to the frame's record.
    void describeDraws();

    HeadlessOptions options_;
    Random random_;
    FrameInput frameInput_;
    KeySource keys_;
    KeySet devices_ = 0;
    int iteration_ = -1;
    bool closeRequested_ = false;
    bool initialised_ = false;
    bool shutDown_ = false;
    bool async_ = false;
    int asyncIssued_ = 0;
    int asyncIssuedAt_ = 0;  // iteration in which loading began
    // The back end's screen; the font starts at the back end's own size until the game sets one.
    DrawRecorder drawn_{DrawingState{.fontSize = 16, .fontFace = {}}};
    Colour keyColour_{};
    long long totalWaitMs_ = 0;
    std::vector<Picture> pictures_;  // handle h is pictures_[h - 1]
    int firstLiveImage_ = 1;         // handles below it were released
    std::vector<std::string> sounds_;
    FrameRecord current_;
    FrameRecord last_;
};

}  // namespace orv
