#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"

namespace orv {

// Keys that the map gives only as a press, one sample long, like the wheel they stand for.
constexpr KeySet kPressOnlyKeys = keyBit(KEY_WHEELUP);

// What a player may put on a key or pad button of their choice. Each action stands for the key
// the game reads for it (shoot is Z, confirm is Space, history is the wheel turned up ...), so
// the game, its scripts and its recordings see the same keys whatever the player's map.
enum Action : int {
    ACTION_UP,
    ACTION_DOWN,
    ACTION_LEFT,
    ACTION_RIGHT,
    ACTION_SHOOT,
    ACTION_SLOW,
    ACTION_BOMB,
    ACTION_CONFIRM,
    ACTION_CANCEL,
    ACTION_SKIP,
    ACTION_AUTO,
    ACTION_HISTORY,
    ACTION_COUNT
};

// The name of an action in `controls.conf` ("up", "shoot" ...).
std::string_view actionName(Action action);

// The player's keyboard keys and first pad's buttons, each turned into the game's keys. An action
// has one key and one pad button (or none). A key or button bound to no action keeps the role
// it has in every map (S, Page Up and Down, the numpad's arrows; pad buttons 5 and 7 to 10);
// the keys of the standard map do nothing once their action is moved elsewhere.
//
// Keys are kept as keyboard positions and named, in `controls.conf`, as the keyboard layout in
// use at start labels them (SDL's key names: "Z", "Left Shift", "Escape" ...); pad buttons as
// "pad N", 1 to 10 in the order `DeviceInput` gives them.
class KeyMap {
  public:
    // The map the game has always had.
    KeyMap();

    // The standard map with each `action = key` or `action = pad N` line of `text` applied
    // over it; blank lines and lines starting with '#' say nothing. Every line that cannot be
    // used is skipped and described in `problems` as "line N: ...".
    static KeyMap read(std::string_view text, std::vector<std::string>& problems);
    // The whole map as `controls.conf` keeps it.
    std::string text() const;

    SDL_Scancode key(Action action) const { return keys_[action]; }
    int padButton(Action action) const { return padButtons_[action]; }
    void bindKey(Action action, SDL_Scancode key);
    void bindPadButton(Action action, int button);

    // The game's keys a keyboard key or pad button 1..10 gives while held.
    KeySet keysOfKey(SDL_Scancode key) const;
    KeySet keysOfPadButton(int button) const;

    // Every keyboard key that gives the game a key, for reading which are held.
    const std::vector<SDL_Scancode>& keysInUse() const { return keysInUse_; }

  private:
    void collectKeysInUse();

    std::array<SDL_Scancode, ACTION_COUNT> keys_{};
    std::array<int, ACTION_COUNT> padButtons_{};  // 0: no button
    std::vector<SDL_Scancode> keysInUse_;
};

}  // namespace orv
