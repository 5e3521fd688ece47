#pragma once

#include <SDL.h>

#include <utility>

#include "platform/Input.h"
#include "platform/sdl/KeyMap.h"

namespace orv {

// The keyboard, the mouse and the first game controller, read as the game's keys. Controllers
// may come and go while the game runs; the first one found is used. The mouse's clicks and wheel
// turns are gathered from the events between two samples; its pointer hides after two seconds
// without moving.
//
// Keys and buttons give the game's keys through the player's key map.
//
// Controller buttons 1..10 are, in order: A, B, X, Y, left shoulder, right shoulder, Back,
// Start, left stick press, right stick press. The left stick and the d-pad give the four
// directions.
class DeviceInput {
  public:
    void open();
    void setKeyMap(KeyMap map) { keyMap_ = std::move(map); }
    void close();
    // Follows controllers being plugged in and pulled out, and the mouse.
    void handle(const SDL_Event& event);
    // Keys held right now (after the event queue has been pumped), with the mouse's events since
    // the last sample and the keys and buttons pressed since then though let go already: a tap
    // shorter than a frame is held for one sample.
    KeySet sample();
    // Forgets the presses kept for the next sample: they have acted already (a movie skipped).
    void forgetPresses() { pressedSinceSample_ = 0; }
    // Strength 0..1000 on both motors; nothing without a controller.
    void rumble(int strength, int durationMs);

  private:
    void openFirstController();
    void handleMouse(const SDL_Event& event);
    void latchPress(const SDL_Event& event);
    KeySet samplePad() const;

    KeyMap keyMap_;
    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID padId_ = -1;
    KeySet mouseEvents_ = 0;
    KeySet pressedSinceSample_ = 0;
    Uint64 pointerMovedAt_ = 0;
    bool pointerShown_ = true;
};

}  // namespace orv
