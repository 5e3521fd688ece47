#pragma once

#include <SDL.h>

namespace orv {

// The keys every desktop game answers, apart from the game's own: Alt+Enter and F11 switch
// between window and full screen, F12 saves a screenshot. The game never reads them, so they
// change nothing it does and never appear in a recording.
enum class DesktopKey { None, FullScreen, Screenshot };

// What a key event asks for; None for every other event and for a key repeating while held.
DesktopKey desktopKeyOf(const SDL_Event& event);

// True for a desktop key, and for Alt as the first half of Alt+Enter: such a press is not one
// that skips the opening movie.
bool isDesktopKeyPress(const SDL_Event& event);

}  // namespace orv
