#include "platform/sdl/KeyMap.h"

#include <algorithm>
#include <charconv>

namespace orv {

namespace {

struct ActionKeys {
    std::string_view name;
    Key key;     // what its keyboard key gives the game
    Key padKey;  // what its pad button gives the game
    SDL_Scancode standardKey;
    int standardPadButton;  // 0: none
};

// History is the wheel turned up: a press, never a key held, so its key gives it once a press.
constexpr std::array<ActionKeys, ACTION_COUNT> kActions = {{
    {"up", KEY_UP, KEY_PAD_UP, SDL_SCANCODE_UP, 0},
    {"down", KEY_DOWN, KEY_PAD_DOWN, SDL_SCANCODE_DOWN, 0},
    {"left", KEY_LEFT, KEY_PAD_LEFT, SDL_SCANCODE_LEFT, 0},
    {"right", KEY_RIGHT, KEY_PAD_RIGHT, SDL_SCANCODE_RIGHT, 0},
    {"shoot", KEY_Z, padKey(1), SDL_SCANCODE_Z, 1},
    {"slow", KEY_LSHIFT, KEY_LSHIFT, SDL_SCANCODE_LSHIFT, 0},
    {"bomb", KEY_X, padKey(2), SDL_SCANCODE_X, 2},
    {"confirm", KEY_SPACE, padKey(4), SDL_SCANCODE_SPACE, 4},
    {"cancel", KEY_ESC, padKey(3), SDL_SCANCODE_ESCAPE, 3},
    {"skip", KEY_LCTRL, padKey(6), SDL_SCANCODE_LCTRL, 6},
    {"auto", KEY_A, KEY_A, SDL_SCANCODE_A, 0},
    {"history", KEY_WHEELUP, KEY_WHEELUP, SDL_SCANCODE_UNKNOWN, 0},
}};

struct FixedKey {
    Key key;
    SDL_Scancode scancode;
};

// Keys that no action stands for keep their role while no action takes them.
constexpr std::array<FixedKey, 7> kFixedKeys = {{
    {KEY_S, SDL_SCANCODE_S},
    {KEY_PAGEUP, SDL_SCANCODE_PAGEUP},
    {KEY_PAGEDOWN, SDL_SCANCODE_PAGEDOWN},
    {KEY_UP, SDL_SCANCODE_KP_8},
    {KEY_DOWN, SDL_SCANCODE_KP_2},
    {KEY_LEFT, SDL_SCANCODE_KP_4},
    {KEY_RIGHT, SDL_SCANCODE_KP_6},
}};

constexpr int kPadButtons = 10;

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "pad N" with N in 1..10; 0 when the value says no pad button, -1 when it is not one.
int padButtonNamed(std::string_view value) {
    if (value.substr(0, 3) != "pad") return 0;
    const std::string_view number = trimmed(value.substr(3));
    int button = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), button);
    if (error != std::errc() || end != number.data() + number.size() || button < 1 ||
        button > kPadButtons) {
        return -1;
    }
    return button;
}

bool actionNamed(std::string_view name, Action& action) {
    for (int a = 0; a < ACTION_COUNT; ++a) {
        if (kActions[a].name == name) {
            action = static_cast<Action>(a);
            return true;
        }
    }
    return false;
}

std::string lineProblem(int line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

}  // namespace

std::string_view actionName(Action action) {
    return kActions[action].name;
}

KeyMap::KeyMap() {
    for (int a = 0; a < ACTION_COUNT; ++a) {
        keys_[a] = kActions[a].standardKey;
        padButtons_[a] = kActions[a].standardPadButton;
    }
    collectKeysInUse();
}

KeyMap KeyMap::read(std::string_view text, std::vector<std::string>& problems) {
    KeyMap map;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;

        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            problems.push_back(lineProblem(lineNumber, "not `action = key`"));
            continue;
        }
        const std::string_view name = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        Action action{};
        if (!actionNamed(name, action)) {
            problems.push_back(
                lineProblem(lineNumber, "no action is called \"" + std::string(name) + "\""));
            continue;
        }
        if (const int button = padButtonNamed(value); button != 0) {
            if (button < 0) {
                problems.push_back(lineProblem(lineNumber, "pad buttons are pad 1 to pad 10"));
            } else {
                map.padButtons_[action] = button;
            }
            continue;
        }
        const SDL_Scancode key =
            SDL_GetScancodeFromKey(SDL_GetKeyFromName(std::string(value).c_str()));
        if (key == SDL_SCANCODE_UNKNOWN) {
            problems.push_back(
                lineProblem(lineNumber, "no key is called \"" + std::string(value) + "\""));
            continue;
        }
        map.keys_[action] = key;
    }
    map.collectKeysInUse();
    return map;
}

std::string KeyMap::text() const {
    std::string text =
        "# Orvenna's keys: one `action = key` or `action = pad N` line each.\n"
        "# Keys are named as on the keyboard (Z, Left Shift, Escape ...); pad buttons 1 to 10.\n";
    for (int a = 0; a < ACTION_COUNT; ++a) {
        const std::string name(kActions[a].name);
        if (keys_[a] != SDL_SCANCODE_UNKNOWN) {
            text += name + " = " + SDL_GetKeyName(SDL_GetKeyFromScancode(keys_[a])) + "\n";
        }
        if (padButtons_[a] != 0) text += name + " = pad " + std::to_string(padButtons_[a]) + "\n";
    }
    return text;
}

void KeyMap::bindKey(Action action, SDL_Scancode key) {
    keys_[action] = key;
    collectKeysInUse();
}

void KeyMap::bindPadButton(Action action, int button) {
    padButtons_[action] = std::clamp(button, 0, kPadButtons);
}

KeySet KeyMap::keysOfKey(SDL_Scancode key) const {
    if (key == SDL_SCANCODE_UNKNOWN) return 0;
    KeySet keys = 0;
    for (int a = 0; a < ACTION_COUNT; ++a) {
        if (keys_[a] == key) keys |= keyBit(kActions[a].key);
    }
    if (keys != 0) return keys;
    for (const FixedKey& fixed : kFixedKeys) {
        if (fixed.scancode == key) return keyBit(fixed.key);
    }
    return 0;
}

KeySet KeyMap::keysOfPadButton(int button) const {
    KeySet keys = 0;
    bool standsForAnAction = false;
    for (int a = 0; a < ACTION_COUNT; ++a) {
        if (padButtons_[a] == button) keys |= keyBit(kActions[a].padKey);
        standsForAnAction |= kActions[a].standardPadButton == button;
    }
    if (keys == 0 && !standsForAnAction && button >= 1 && button <= kPadButtons) {
        return keyBit(padKey(button));
    }
    return keys;
}

void KeyMap::collectKeysInUse() {
    keysInUse_.clear();
    auto add = [&](SDL_Scancode key) {
        if (key != SDL_SCANCODE_UNKNOWN &&
            std::find(keysInUse_.begin(), keysInUse_.end(), key) == keysInUse_.end()) {
            keysInUse_.push_back(key);
        }
    };
    for (const SDL_Scancode key : keys_) add(key);
    for (const FixedKey& fixed : kFixedKeys) add(fixed.scancode);
}

}  // namespace orv
