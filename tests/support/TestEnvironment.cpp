#include <cstdlib>

namespace {

// Every test, and the game binary some tests start, draws off screen and plays into the void:
// no display or sound device is needed. Settings already made by the caller are kept.
const bool offscreenDevices = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
