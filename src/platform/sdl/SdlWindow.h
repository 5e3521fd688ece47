#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/FramePacer.h"

namespace orv {

// The pixels of the picture on screen, as 0xAARRGGBB.
struct ScreenPixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    Colour at(int x, int y) const;
};

// The game's window and renderer: title, icon, windowed or full screen, the picture scaled to
// any window size with black bars, and presentation at a steady frame rate.
class SdlWindow {
  public:
    // Settings made before open() are kept and applied when the window appears.
    void setTitle(const std::string& utf8Title);
    void setSize(int width, int height, int refreshHz);
    void setIcon(const std::string& bmpFile);
    // 1 windowed, 0 full screen (the desktop's resolution); other values are ignored.
    void setMode(int windowed);
    bool fullScreen() const { return fullScreen_; }

    // Needs SDL video; false when the window or renderer cannot be made.
    bool open(bool offscreen);
    void close();
    void handle(const SDL_Event& event);
    // Shows the frame, then waits so frames come at the requested rate (unless unpaced).
    void present();
    // Without pacing, present() returns as soon as the frame is shown: for measuring.
    void setPaced(bool paced) { paced_ = paced; }

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // The picture drawn so far this frame; empty when there is no renderer.
    ScreenPixels readPixels() const;

  private:
    // Vertical sync paces only a display running at the requested rate; otherwise the timer does.
    void choosePacing();
    void applyIcon();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string title_;
    std::string iconFile_;
    int width_ = 800, height_ = 600, refreshHz_ = 60;
    bool fullScreen_ = false;
    bool offscreen_ = false;
    bool vsync_ = false;
    bool paced_ = true;
    FramePacer pacer_;
};

}  // namespace orv
