#pragma once

#include <SDL.h>

#include "platform/Input.h"

namespace orv {

// The keyboard and the first game controller, read as the game's keys. Controllers may come and
// go while the game runs; the first one found is used.
//
// Controller buttons 1..10 are, in order: A, B, X, Y, left shoulder, right shoulder, Back,
// Start, left stick press, right stick press. The left stick and the d-pad give the four
// directions.
class DeviceInput {
  public:
    void open();
    void close();
    // Follows controllers being plugged in and pulled out.
    void handle(const SDL_Event& event);
    // Keys held right now (after the event queue has been pumped).
    KeySet sample() const;
    // Strength 0..1000 on both motors; nothing without a controller.
    void rumble(int strength, int durationMs);

  private:
    void openFirstController();

    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID padId_ = -1;
};

}  // namespace orv
