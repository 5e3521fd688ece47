/*
 * Translates a frame's KeySet into pad bits and scan-code tests, and keys to and from their script
 * names. The constant tables carry the mappings; the mapper's own state is one scan code per
 * keyboard-driven pad bit. readPad asks keyDown about each of those, so whatever keyDown counts as
 * held reaches the pad state too.
 */
#include "platform/Input.h"

namespace orv {

namespace {

// Indexed by Key, so the order must follow the enum; a missing entry at the end would compile and
// read as an empty name.
constexpr std::array<std::string_view, KEY_COUNT> kKeyNames = {
    "up",        "down",  "left",   "right",    "z",     "x",      "s",        "space",
    "esc",       "lctrl", "lshift", "pad1",     "pad2",  "pad3",   "pad4",     "pad5",
    "pad6",      "pad7",  "pad8",   "pad9",     "pad10", "pad-up", "pad-down", "pad-left",
    "pad-right", "a",     "pageup", "pagedown", "click", "rclick", "wheelup",  "wheeldown",
};

struct KeyboardKey {
    Key key;
    int scanCode;
};

constexpr std::array<KeyboardKey, 14> kKeyboardKeys = {{
    {KEY_UP, SCAN_UP},
    {KEY_DOWN, SCAN_DOWN},
    {KEY_LEFT, SCAN_LEFT},
    {KEY_RIGHT, SCAN_RIGHT},
    {KEY_Z, SCAN_Z},
    {KEY_X, SCAN_X},
    {KEY_S, SCAN_S},
    {KEY_SPACE, SCAN_SPACE},
    {KEY_ESC, SCAN_ESC},
    {KEY_LCTRL, SCAN_LCTRL},
    {KEY_LSHIFT, SCAN_LSHIFT},
    {KEY_A, SCAN_A},
    {KEY_PAGEUP, SCAN_PAGEUP},
    {KEY_PAGEDOWN, SCAN_PAGEDOWN},
}};

// Pad-1 bits in order (down, left, right, up, buttons 1..6) with their standard keys.
constexpr std::array<int, 10> kStandardKeys = {
    SCAN_DOWN, SCAN_LEFT, SCAN_RIGHT, SCAN_UP, SCAN_Z,
    SCAN_X,    SCAN_ESC,  SCAN_SPACE, SCAN_S,  SCAN_LCTRL,
};

// Returns -1 for zero or for several bits at once; BTN_1 (0x0010) gives 4.
int bitIndex(uint32_t bit) {
    for (int i = 0; i < 32; ++i) {
        if (bit == (1u << i)) return i;
    }
    return -1;
}

}  // namespace

std::string_view keyName(Key key) {
    return kKeyNames[key];
}

std::optional<Key> keyFromName(std::string_view name) {
    for (int k = 0; k < KEY_COUNT; ++k) {
        if (kKeyNames[k] == name) return static_cast<Key>(k);
    }
    return std::nullopt;
}

int keyScanCode(Key key) {
    for (const KeyboardKey& keyboard : kKeyboardKeys) {
        if (keyboard.key == key) return keyboard.scanCode;
    }
    return 0;
}

InputMapper::InputMapper() : keyOfBit_(kStandardKeys) {}

// Bits other than a single one of the low ten are ignored.
void InputMapper::assignKey(uint32_t bit, int scanCode) {
    const int index = bitIndex(bit);
    if (index >= 0 && index < kPadBits) keyOfBit_[index] = scanCode;
}

uint32_t InputMapper::readPad(KeySet held, InputSource source) const {
    uint32_t pad = 0;
    if (held & keyBit(KEY_PAD_DOWN)) pad |= BTN_DOWN;
    if (held & keyBit(KEY_PAD_LEFT)) pad |= BTN_LEFT;
    if (held & keyBit(KEY_PAD_RIGHT)) pad |= BTN_RIGHT;
    if (held & keyBit(KEY_PAD_UP)) pad |= BTN_UP;
    for (int button = 1; button <= 10; ++button) {
        if (held & keyBit(padKey(button))) pad |= padButtonBit(button);
    }
    // Pad buttons 7 to 10 have no keyboard key. With the standard keys a click reads as BTN_4,
    // since bit 7 holds SCAN_SPACE.
    if (source == INPUT_KEY_PAD1) {
        for (int i = 0; i < kPadBits; ++i) {
            if (keyDown(held, keyOfBit_[i])) pad |= 1u << i;
        }
    }
    return pad;
}

bool InputMapper::keyDown(KeySet held, int scanCode) const {
    // Must precede the loop, which returns at the Space entry on that key's bit alone.
    if (scanCode == SCAN_SPACE && (held & keyBit(KEY_CLICK))) return true;
    for (const KeyboardKey& keyboard : kKeyboardKeys) {
        if (keyboard.scanCode == scanCode) return (held & keyBit(keyboard.key)) != 0;
    }
    return false;
}

}  // namespace orv
