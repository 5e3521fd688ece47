#pragma once

#include <SDL.h>

namespace orv {

// A window destroyed from outside (by the window manager, or by another program such as
// `xdotool windowclose`) is taken as a request to close it. On X11 every later request made on
// the vanished window fails, and Xlib's own answer to such an error ends the process with status
// 1; while the window is watched, errors about it are swallowed instead and an SDL_QUIT event is
// queued, so the game ends as it does when the window is closed.
void watchForWindowLoss(SDL_Window* window);
// Call just before the window is destroyed. SDL hides a window before destroying it and waits for
// the server's word that it is unmapped; a window destroyed from outside under a window manager
// never gets that word again, and the wait would last for ever. For a lost window the word is
// handed to SDL's wait here.
void settleWindowLoss();
// Call once the window has been destroyed: errors still on their way about it are taken in, and
// the previous error handling is put back.
void stopWatchingForWindowLoss();

}  // namespace orv
