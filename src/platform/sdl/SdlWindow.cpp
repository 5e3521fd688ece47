/*
 * Owns the window and its renderer, shows finished frames at the wanted rate and reads them back
 * as pixels. Title, size, icon and mode may be set before the window exists: they are stored, and
 * opening applies them. Drawing uses a fixed logical size that SDL scales to the window. Frame
 * timing rests on whether the display's own rate fits the wanted one, so it is chosen again after
 * a mode switch or a move to another display.
 */
#include "platform/sdl/SdlWindow.h"

#include <cmath>

#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/WindowLoss.h"

namespace orv {

// Coordinates outside the picture give a default colour. Alpha is dropped: 0xFF204060 becomes red
// 0x20, green 0x40, blue 0x60.
Colour ScreenPixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint32_t pixel = argb[static_cast<size_t>(y) * width + x];
    return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
            static_cast<uint8_t>(pixel)};
}

void SdlWindow::setTitle(const std::string& utf8Title) {
    title_ = utf8Title;
    if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

// A size that is not positive rejects the whole call, rate included; a rate that is not positive
// keeps the previous one. An open window keeps its own size and only the logical size changes.
void SdlWindow::setSize(int width, int height, int refreshHz) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    if (refreshHz > 0) refreshHz_ = refreshHz;
    pacer_.setRate(refreshHz_);
    if (renderer_) SDL_RenderSetLogicalSize(renderer_, width_, height_);
}

void SdlWindow::setIcon(const std::string& bmpFile) {
    iconFile_ = bmpFile;
    applyIcon();
}

void SdlWindow::applyIcon() {
    if (!window_ || iconFile_.empty()) return;
    // SDL copies the icon, so the surface can be freed here. A file that does not load leaves the
    // icon as it was.
    SurfacePtr icon(SDL_LoadBMP(iconFile_.c_str()));
    if (icon) SDL_SetWindowIcon(window_, icon.get());
}

// Values other than 0 and 1 change nothing.
void SdlWindow::setMode(int windowed) {
    if (windowed != 0 && windowed != 1) return;
    fullScreen_ = windowed == 0;
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
    choosePacing();
}

bool SdlWindow::open(bool offscreen) {
    offscreen_ = offscreen;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullScreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width_, height_, flags);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        // Destroys the window already made, so a failed open leaves both pointers null.
        close();
        return false;
    }
    // After the renderer: making an OpenGL renderer may replace the system's window.
    watchForWindowLoss(window_);
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    // The game reads keys, never typed text: keep an input method from swallowing them.
    SDL_StopTextInput();
    SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
    applyIcon();
    pacer_.setRate(refreshHz_);
    choosePacing();
    return true;
}

// The renderer goes before its window and takes its textures with it, so their owners must release
// them first. Null pointers make a second call harmless.
void SdlWindow::close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        settleWindowLoss();
        SDL_DestroyWindow(window_);
        stopWatchingForWindowLoss();
    }
    renderer_ = nullptr;
    window_ = nullptr;
    vsync_ = false;
}

void SdlWindow::choosePacing() {
    if (!renderer_) return;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // A difference of 1 Hz is accepted because SDL reports whole numbers: a 59.94 Hz display may
    // read 59 against a wanted 60, while 144 is refused.
    const bool matchingDisplay = !offscreen_ && display >= 0 &&
                                 SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
                                 std::abs(mode.refresh_rate - refreshHz_) <= 1;
    // True only if the rate fits and the driver accepted the setting; successfully turning vsync
    // off still gives false.
    vsync_ = SDL_RenderSetVSync(renderer_, matchingDisplay ? 1 : 0) == 0 && matchingDisplay;
}

void SdlWindow::handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
        choosePacing();
    }
}

void SdlWindow::present() {
    if (!renderer_) return;
    if (offscreen_) {
        // A shown window's swap waits until the frame is drawn. Off screen nothing waits, and
        // Mesa's software driver queues frame after frame behind its drawing threads, holding
        // the memory of each: reading a pixel waits as the swap would.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(renderer_);
    if (paced_) pacer_.frameShown(vsync_);
}

// Call before present(), since the back buffer's contents are undefined afterwards. The result has
// the window's resolution, not the logical one: a 640 wide picture at scale 2.25 gives 1440 pixels
// a row.
ScreenPixels SdlWindow::readPixels() const {
    ScreenPixels screen;
    if (!renderer_) return screen;
    // The viewport is the letterboxed picture, measured in the window's own pixels.
    SDL_Rect viewport{};
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const SDL_Rect area{static_cast<int>(std::lround(viewport.x * scaleX)),
                        static_cast<int>(std::lround(viewport.y * scaleY)),
                        static_cast<int>(std::lround(viewport.w * scaleX)),
                        static_cast<int>(std::lround(viewport.h * scaleY))};
    screen.argb.resize(static_cast<size_t>(area.w) * area.h);
    if (area.w <= 0 || area.h <= 0 ||
        SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, screen.argb.data(),
                             area.w * 4) != 0) {
        screen.argb.clear();
        return screen;
    }
    // Set only after a successful read. Rows are packed without padding, as at() expects when it
    // indexes by y * width + x.
    screen.width = area.w;
    screen.height = area.h;
    return screen;
}

}  // namespace orv
