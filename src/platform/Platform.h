#pragma once

#include <cstdint>

#include "platform/Input.h"

namespace orv {

using ImageHandle = int32_t;
using SoundHandle = int32_t;

// A handle the platform hands out for a load that failed; drawing or playing it does nothing.
constexpr int32_t kInvalidHandle = -1;

enum BlendMode : int32_t { BLEND_NONE = 0, BLEND_ALPHA = 1, BLEND_ADD = 2 };

enum class PlayType { Once, Loop };

struct Colour {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

// Everything the game asks of the machine, named by role. Two back ends implement it: the SDL
// one (window, sound, pads) and the headless one (records every call, scripted input).
//
// Paths of pictures, sounds and the movie are given as the game's tables spell them, relative to
// the data folder and with a backslash ("chara\heroine.bmp"); the back end maps them.
// Strings to draw are code page 932, as the game stores its text.
class Platform {
  public:
    virtual ~Platform() = default;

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

    // Drawing. The blend setting stays in force until the next call; the parameter runs 0..255,
    // anything above 255 counts as fully opaque and anything below 0 as invisible.
    virtual void setBlend(BlendMode mode, int param) = 0;
    // Top-left corner at (x, y).
    virtual void drawImage(int x, int y, ImageHandle image, bool transparent) = 0;
    // Stretched to fill the box from (x1, y1) to (x2, y2), corner to corner.
    virtual void drawStretched(int x1, int y1, int x2, int y2, ImageHandle image,
                               bool transparent) = 0;
    // Centred on (x, y), scaled, turned clockwise by `angle` radians, optionally mirrored.
    virtual void drawRotated(int x, int y, double scale, double angle, ImageHandle image,
                             bool transparent, bool mirrored) = 0;
    // The box from (x1, y1) to (x2, y2), corner to corner.
    virtual void drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) = 0;

    // Text with the default font.
    virtual void setFontSize(int size) = 0;
    virtual void setFontFace(const char* cp932Name) = 0;
    virtual void drawText(int x, int y, const char* cp932Text, Colour colour) = 0;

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
};

}  // namespace orv
