/*
 * Sorts SDL key-down events into the desktop shortcuts, working from the event alone and keeping
 * no state between calls.
 */
#include "platform/sdl/DesktopKeys.h"

namespace orv {

namespace {

bool isEnter(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

bool isAlt(SDL_Keycode key) {
    return key == SDLK_LALT || key == SDLK_RALT;
}

}  // namespace

DesktopKey desktopKeyOf(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return DesktopKey::None;
    const SDL_Keycode key = event.key.keysym.sym;
    // Alt is read from the event's own modifiers, so either Alt key counts, and Enter without it
    // falls through to None.
    if (key == SDLK_F11 || (isEnter(key) && (event.key.keysym.mod & KMOD_ALT))) {
        return DesktopKey::FullScreen;
    }
    if (key == SDLK_F12) return DesktopKey::Screenshot;
    return DesktopKey::None;
}

bool isDesktopKeyPress(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN &&
           (desktopKeyOf(event) != DesktopKey::None || isAlt(event.key.keysym.sym));
}

}  // namespace orv
