#include "platform/sdl/WindowLoss.h"

#include <SDL_syswm.h>

namespace orv {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Xlib calls its error handler with no room for context, so the watch lives here; there is one
// game window.
struct Watch {
    Display* display = nullptr;
    ::Window window = 0;
    XErrorHandler previous = nullptr;
    bool lost = false;
};
Watch watch;

int onXError(Display* display, XErrorEvent* error) {
    if (error->resourceid == watch.window || watch.lost) {
        // Once the window is gone, whatever else fails (the drawing context, its buffers) fails
        // because of it.
        if (!watch.lost) {
            watch.lost = true;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        return 0;
    }
    return watch.previous ? watch.previous(display, error) : 0;
}

}  // namespace

void watchForWindowLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (watch.display || !window || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    watch = {info.info.x11.display, info.info.x11.window, XSetErrorHandler(onXError), false};
}

void settleWindowLoss() {
    if (!watch.display || !watch.lost) return;
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = watch.display;
    unmapped.xunmap.event = watch.window;
    unmapped.xunmap.window = watch.window;
    XPutBackEvent(watch.display, &unmapped);
}

void stopWatchingForWindowLoss() {
    if (!watch.display) return;
    XSync(watch.display, False);
    XSetErrorHandler(watch.previous);
    watch = {};
}

#else

void watchForWindowLoss(SDL_Window*) {}
void settleWindowLoss() {}
void stopWatchingForWindowLoss() {}

#endif

}  // namespace orv
