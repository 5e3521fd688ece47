/*
 * Keeps which key and which pad button does each action, reads and writes that as text, and tells
 * which of the game's keys a physical key or button gives. A map starts from the standard table
 * and read() overrides single entries, so an action whose lines are missing or refused keeps its
 * standard binding. Several actions may share one key, which then gives all their game keys
 * together. keysInUse_ is derived from keys_ and has to be rebuilt after a change to them.
 */
#include "platform/sdl/KeyMap.h"

#include <algorithm>
#include <charconv>

namespace orv {

namespace {

// Rows are reached with an Action as the index, so their order has to follow that enum. The text
// form finds them by name instead.
struct ActionKeys {
    std::string_view name;
    Key key;  // what its key or pad button gives the game
    SDL_Scancode standardKey;
    int standardPadButton;  // 0: none
};

// On the pad, bomb and cancel share button 3 and slow and skip button 6, each read in other
// scenes. History is the wheel turned up: a press, never a key held.
constexpr std::array<ActionKeys, ACTION_COUNT> kActions = {{
    {"up", KEY_UP, SDL_SCANCODE_UP, 0},
    {"down", KEY_DOWN, SDL_SCANCODE_DOWN, 0},
    {"left", KEY_LEFT, SDL_SCANCODE_LEFT, 0},
    {"right", KEY_RIGHT, SDL_SCANCODE_RIGHT, 0},
    {"shoot", KEY_Z, SDL_SCANCODE_Z, 1},
    {"slow", KEY_LSHIFT, SDL_SCANCODE_LSHIFT, 6},
    {"bomb", KEY_X, SDL_SCANCODE_X, 3},
    {"confirm", KEY_SPACE, SDL_SCANCODE_SPACE, 4},
    {"cancel", KEY_ESC, SDL_SCANCODE_ESCAPE, 3},
    {"skip", KEY_LCTRL, SDL_SCANCODE_LCTRL, 6},
    {"auto", KEY_A, SDL_SCANCODE_A, 0},
    {"history", KEY_WHEELUP, SDL_SCANCODE_UNKNOWN, 0},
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

// The result is a view into the caller's text and lives no longer than it. Stripping \r lets files
// with Windows line endings read the same.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "pad N" with N in 1..10; 0 when the value says no pad button, -1 when it is not one.
int padButtonNamed(std::string_view value) {
    // "pad 3" gives 3, while "pad 11" and "pad 3x" give -1, the latter because parsing stops
    // before the end. The prefix is matched in lower case only; "Pad 3" gives 0 and is then tried
    // as a key name.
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

// A bad line adds a numbered problem and reading goes on. When an action is named twice the later
// line wins, but its key and its pad button are separate entries and do not replace each other.
KeyMap KeyMap::read(std::string_view text, std::vector<std::string>& problems) {
    KeyMap map;
    int lineNumber = 0;
    while (!text.empty()) {
        // A last line without a newline ends at the end of the text; both min() calls keep the cut
        // within it, so the loop finishes.
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        // Counted before blank lines and remarks are skipped, so reported numbers agree with the
        // file.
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
        // The name is looked up as a key of the current layout and turned into its physical
        // position, which is what the map stores and the keyboard state is indexed by.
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

// keysInUse_ holds keyboard keys only, so it needs no rebuilding here. Button 0 leaves the action
// without one, and 12 becomes 10.
void KeyMap::bindPadButton(Action action, int button) {
    padButtons_[action] = std::clamp(button, 0, kPadButtons);
}

KeySet KeyMap::keysOfKey(SDL_Scancode key) const {
    // An action without a key stores this same value, as history does by default, so the search
    // below would wrongly match it.
    if (key == SDL_SCANCODE_UNKNOWN) return 0;
    KeySet keys = 0;
    for (int a = 0; a < ACTION_COUNT; ++a) {
        if (keys_[a] == key) keys |= keyBit(kActions[a].key);
    }
    // An action's claim on a key replaces its fixed role: with shoot on S, S gives KEY_Z and no
    // longer KEY_S.
    if (keys != 0) return keys;
    for (const FixedKey& fixed : kFixedKeys) {
        if (fixed.scancode == key) return keyBit(fixed.key);
    }
    return 0;
}

// A pad button gives the game its own button while it does all its standard actions and only
// those, as the pad always has; moved off that, it gives the keys of the actions it does.
KeySet KeyMap::keysOfPadButton(int button) const {
    if (button < 1 || button > kPadButtons) return 0;
    KeySet keys = 0;
    bool asStandard = true;
    for (int a = 0; a < ACTION_COUNT; ++a) {
        const bool bound = padButtons_[a] == button;
        if (bound) keys |= keyBit(kActions[a].key);
        // Button 3 stays standard while it does exactly bomb and cancel. With cancel moved to
        // button 5, button 3 gives only KEY_X and button 5 gives KEY_ESC. A button with no action,
        // by default or now, also counts as standard.
        asStandard &= bound == (kActions[a].standardPadButton == button);
    }
    return asStandard ? keyBit(padKey(button)) : keys;
}

// Each key is listed once however many actions share it, and an action without a key adds nothing.
// The fixed keys are included even when an action has taken them.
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
