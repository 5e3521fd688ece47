#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace orv {

// What a frame's drawing leaves in force for the next one: the blend and the default font.
// The values are those start-up leaves (the font at size 20 in the game's face).
struct DrawingState {
    BlendMode blend = BLEND_NONE;
    int blendParam = 255;
    int fontSize = 20;
    std::string fontFace;  // code page 932; empty until a frame sets it

    // Puts `platform` in this state.
    void apply(Platform& platform) const;
};

// The drawing of one scene frame, kept to be shown again while the scene stands still.
class RecordedFrame {
  public:
    // Starts a new recording of a frame of `scene`, drawn from `start` on.
    void begin(int scene, const DrawingState& start);
    // The scene recorded, or 0 for none.
    int scene() const { return scene_; }
    // Draws the frame again, from the state it started in.
    void replay(Platform& platform) const;
    // The text last drawn at (x, y) in `colour`, or nullptr when none was.
    const char* textAt(int x, int y, Colour colour) const;

    void blend(BlendMode mode, int param);
    void fontSize(int size);
    void fontFace(const char* face);
    void image(int x, int y, ImageHandle image, bool transparent);
    void stretched(int x1, int y1, int x2, int y2, ImageHandle image, bool transparent);
    void rotated(int x, int y, double scale, double angle, ImageHandle image, bool transparent,
                 bool mirrored);
    void box(int x1, int y1, int x2, int y2, Colour colour, bool filled);
    void text(int x, int y, const char* text, Colour colour);

  private:
    struct Call {
        enum class Op { Blend, FontSize, FontFace, Image, Stretched, Rotated, Box, Text };
        Op op = Op::Blend;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // also the blend mode and parameter, the font size
        double scale = 1.0, angle = 0.0;
        ImageHandle image = 0;
        bool transparent = false, mirrored = false, filled = false;
        Colour colour{};
        size_t text = 0;  // offset of a text or a face in texts_
    };

    size_t keepText(const char* text);

    int scene_ = 0;
    DrawingState start_;
    std::vector<Call> calls_;  // kept from frame to frame, so recording allocates only at first
    std::string texts_;        // the texts and faces, each ended by a zero
};

// The platform as a scene frame sees it: every call goes through, and the frame's drawing is
// followed (the state it leaves for the next frame) and recorded. A frame that will not be shown
// (`shown` false) is followed and recorded but its pictures, boxes and texts are not drawn.
class SceneCanvas : public Platform {
  public:
    SceneCanvas(Platform& platform, DrawingState& state, RecordedFrame& record, bool shown = true)
        : platform_(platform), state_(state), record_(record), shown_(shown) {}

    void setWindowTitle(const char* title) override { platform_.setWindowTitle(title); }
    void requestWindowMode(int windowed) override { platform_.requestWindowMode(windowed); }
    void setGraphicsMode(int width, int height, int bitsPerPixel, int refreshHz) override {
        platform_.setGraphicsMode(width, height, bitsPerPixel, refreshHz);
    }
    void setWindowIcon(int resourceId) override { platform_.setWindowIcon(resourceId); }
    int initialise() override { return platform_.initialise(); }
    void shutdown() override { platform_.shutdown(); }
    bool pumpMessages() override { return platform_.pumpMessages(); }
    void clearScreen() override { platform_.clearScreen(); }
    void present() override { platform_.present(); }
    void selectBackBuffer() override { platform_.selectBackBuffer(); }
    void setAsyncLoading(bool enabled) override { platform_.setAsyncLoading(enabled); }
    int pendingLoads() override { return platform_.pendingLoads(); }
    void setTransparentColour(int r, int g, int b) override {
        platform_.setTransparentColour(r, g, b);
    }
    ImageHandle loadImage(const char* path) override { return platform_.loadImage(path); }
    void loadDividedImage(const char* path, int count, int across, int down, int width, int height,
                          ImageHandle* frames) override {
        platform_.loadDividedImage(path, count, across, down, width, height, frames);
    }
    void releaseImages() override { platform_.releaseImages(); }
    ImageHandle loadSoftImage(const char* path) override { return platform_.loadSoftImage(path); }
    Colour softImagePixel(ImageHandle image, int x, int y) override {
        return platform_.softImagePixel(image, x, y);
    }
    void expectImage(ImageHandle image, bool transparent) override {
        platform_.expectImage(image, transparent);
    }

    void setBlend(BlendMode mode, int param) override;
    void drawImage(int x, int y, ImageHandle image, bool transparent) override;
    void drawStretched(int x1, int y1, int x2, int y2, ImageHandle image,
                       bool transparent) override;
    void drawRotated(int x, int y, double scale, double angle, ImageHandle image, bool transparent,
                     bool mirrored) override;
    void drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) override;
    void setFontSize(int size) override;
    void setFontFace(const char* cp932Name) override;
    void drawText(int x, int y, const char* cp932Text, Colour colour) override;

    SoundHandle loadSound(const char* path, int buffers) override {
        return platform_.loadSound(path, buffers);
    }
    void setVolume(SoundHandle sound, int volume) override { platform_.setVolume(sound, volume); }
    void playSound(SoundHandle sound, PlayType type) override { platform_.playSound(sound, type); }
    void stopSound(SoundHandle sound) override { platform_.stopSound(sound); }
    void pauseSound(SoundHandle sound, bool paused) override {
        platform_.pauseSound(sound, paused);
    }
    uint32_t readPad(InputSource source) override { return platform_.readPad(source); }
    bool keyDown(int scanCode) override { return platform_.keyDown(scanCode); }
    KeySet heldKeys() const override { return platform_.heldKeys(); }
    void pressKeys(KeySet keys) override { platform_.pressKeys(keys); }
    void hideKeys(KeySet keys) override { platform_.hideKeys(keys); }
    void assignKey(uint32_t bit, int scanCode) override { platform_.assignKey(bit, scanCode); }
    void rumble(int strength, int durationMs) override { platform_.rumble(strength, durationMs); }
    void waitMs(int ms) override { platform_.waitMs(ms); }
    void playMovie(const char* path) override { platform_.playMovie(path); }
    int random(int n) override { return platform_.random(n); }

  private:
    Platform& platform_;
    DrawingState& state_;
    RecordedFrame& record_;
    bool shown_;
};

}  // namespace orv
