#pragma once

#include <cstdint>

#include "platform/Drawing.h"
#include "platform/Input.h"

namespace orv {

using SoundHandle = int32_t;

enum class PlayType { Once, Loop };

// Everything the game asks of the machine, named by role. Two back ends implement it: the SDL
// one (window, sound, pads) and the headless one (records every call, scripted input).
//
// Drawing is a role of its own (Drawing): a back end hands its screen to the constructor, and
// every draw goes there unless a DrawingRoute sends it through something else for a while (the
// comforts recording a scene's frame).
//
// Paths of pictures, sounds and the movie are given as the game's tables spell them, relative to
// the data folder and with a backslash ("chara\heroine.bmp"); the back end maps them.
// Strings to draw are code page 932, as the game stores its text.
class Platform : public Drawing {
  public:
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Where draws go now: the back end's screen, or the route in force.
    Drawing& drawing() const { return *drawing_; }

    // Window and life cycle.
    virtual void setWindowTitle(const char* title) = 0;
    // 1 windowed, 0 full screen; allowed before and after initialise().
    virtual void requestWindowMode(int windowed) = 0;
    virtual void setGraphicsMode(int width, int height, int bitsPerPixel, int refreshHz) = 0;
    virtual void setWindowIcon(int resourceId) = 0;
    // 0 on success, -1 when the machine cannot run the game.
    virtual int initialise() = 0;
    virtual void shutdown() = 0;
    // Starts one iteration of the frame loop: handles window events and samples the input that
    // every read of this iteration sees. True once the window has been closed (also when that
    // happened during a wait or a movie).
    virtual bool pumpMessages() = 0;
    virtual void clearScreen() = 0;
    // Shows the finished frame and paces the loop to 60 frames a second.
    virtual void present() = 0;
    virtual void selectBackBuffer() = 0;

    // Loading. Loads issued while asynchronous loading is on return at once; pendingLoads()
    // counts those not finished yet.
    virtual void setAsyncLoading(bool enabled) = 0;
    virtual int pendingLoads() = 0;
    // Key colour applied to pictures as they load; a draw with transparency leaves it out.
    virtual void setTransparentColour(int r, int g, int b) = 0;
    virtual ImageHandle loadImage(const char* path) = 0;
    // Cuts a sheet into `count` frames of width x height, `across` per row, row by row.
    virtual void loadDividedImage(const char* path, int count, int across, int down, int width,
                                  int height, ImageHandle* frames) = 0;
    // Drops every loaded picture; their handles draw nothing from then on. Used before the
    // pictures are loaded again after a change of display mode.
    virtual void releaseImages() = 0;
    // A picture kept in main memory whose pixels can be read back.
    virtual ImageHandle loadSoftImage(const char* path) = 0;
    // Colour of one pixel of a soft image; black outside the picture or for a bad handle.
    virtual Colour softImagePixel(ImageHandle image, int x, int y) = 0;
    // A hint, given on every frame it holds, that `image` is likely to be drawn soon with this
    // transparency. A back end may make it ready over the frames before, so that the frame that
    // first draws it does not wait; nothing is drawn, and a back end may ignore it.
    virtual void expectImage(ImageHandle image, bool transparent) = 0;

    // Drawing (see Drawing): onto the back end's screen, or through the route in force.
    void setBlend(BlendMode mode, int param) final { drawing_->setBlend(mode, param); }
    void drawImage(int x, int y, ImageHandle image, bool transparent) final {
        drawing_->drawImage(x, y, image, transparent);
    }
    void drawStretched(int x1, int y1, int x2, int y2, ImageHandle image, bool transparent) final {
        drawing_->drawStretched(x1, y1, x2, y2, image, transparent);
    }
    void drawRotated(int x, int y, double scale, double angle, ImageHandle image, bool transparent,
                     bool mirrored) final {
        drawing_->drawRotated(x, y, scale, angle, image, transparent, mirrored);
    }
    void drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) final {
        drawing_->drawBox(x1, y1, x2, y2, colour, filled);
    }
    void setFontSize(int size) final { drawing_->setFontSize(size); }
    void setFontFace(const char* cp932Name) final { drawing_->setFontFace(cp932Name); }
    void drawText(int x, int y, const char* cp932Text, Colour colour) final {
        drawing_->drawText(x, y, cp932Text, colour);
    }

    // Sound. Volume runs 0..255 (256 counts as 255).
    virtual SoundHandle loadSound(const char* path, int buffers) = 0;
    virtual void setVolume(SoundHandle sound, int volume) = 0;
    // Plays from the start, restarting the handle if it is already playing.
    virtual void playSound(SoundHandle sound, PlayType type) = 0;
    virtual void stopSound(SoundHandle sound) = 0;
    // Holds a playing sound where it is, or lets it go on from there.
    virtual void pauseSound(SoundHandle sound, bool paused) = 0;

    // Input, as sampled by the last pumpMessages().
    virtual uint32_t readPad(InputSource source) = 0;
    virtual bool keyDown(int scanCode) = 0;
    // Every key of this iteration: what the player held (mouse events included) and what
    // pressKeys() added. A recording keeps these.
    virtual KeySet heldKeys() const = 0;
    // Adds presses to this iteration as if the player had made them.
    virtual void pressKeys(KeySet keys) = 0;
    // Keeps keys from readPad() and keyDown() for the rest of this iteration.
    virtual void hideKeys(KeySet keys) = 0;
    // Makes `scanCode` the only keyboard key of pad-1 bit `bit` in INPUT_KEY_PAD1 reads.
    virtual void assignKey(uint32_t bit, int scanCode) = 0;
    // Strength 0..1000; does nothing without a pad or without force feedback.
    virtual void rumble(int strength, int durationMs) = 0;

    // Blocks for `ms` milliseconds while the window keeps answering.
    virtual void waitMs(int ms) = 0;
    // Plays a movie at scale 1, centred, until it ends, a key or pad button is pressed (one held
    // since before it started does not count) or the window is closed; returns at once when the
    // file is missing or does not decode.
    virtual void playMovie(const char* path) = 0;
    // A uniform integer 0..n inclusive.
    virtual int random(int n) = 0;

  protected:
    explicit Platform(Drawing& screen) : drawing_(&screen) {}

  private:
    friend class DrawingRoute;
    Drawing* drawing_;
};

// Sends a platform's draws through `through` for as long as it lives, then back where they
// went before.
class DrawingRoute {
  public:
    DrawingRoute(Platform& platform, Drawing& through)
        : platform_(platform), before_(platform.drawing_) {
        platform.drawing_ = &through;
    }
    ~DrawingRoute() { platform_.drawing_ = before_; }
    DrawingRoute(const DrawingRoute&) = delete;
    DrawingRoute& operator=(const DrawingRoute&) = delete;

  private:
    Platform& platform_;
    Drawing* before_;
};

}  // namespace orv
