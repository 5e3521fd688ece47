#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

// Held buttons of pad 1 (a PadState). Pad button k sets bit 1 << (k + 3).
constexpr uint32_t BTN_DOWN = 0x0001;
constexpr uint32_t BTN_LEFT = 0x0002;
constexpr uint32_t BTN_RIGHT = 0x0004;
constexpr uint32_t BTN_UP = 0x0008;
constexpr uint32_t BTN_1 = 0x0010;
constexpr uint32_t BTN_2 = 0x0020;
constexpr uint32_t BTN_3 = 0x0040;
constexpr uint32_t BTN_4 = 0x0080;
constexpr uint32_t BTN_5 = 0x0100;
constexpr uint32_t BTN_6 = 0x0200;

constexpr uint32_t padButtonBit(int button) {
    return 1u << (button + 3);
}

enum InputSource : int32_t {
    INPUT_KEY_PAD1 = 0,  // keyboard and the first game pad together
    INPUT_PAD1 = 1,      // the physical first pad only
};

// Keyboard scan codes the game tests (the classic PC numbering).
constexpr int SCAN_ESC = 1;
constexpr int SCAN_S = 31;
constexpr int SCAN_A = 30;
constexpr int SCAN_LCTRL = 29;
constexpr int SCAN_LSHIFT = 42;
constexpr int SCAN_Z = 44;
constexpr int SCAN_X = 45;
constexpr int SCAN_SPACE = 57;
constexpr int SCAN_UP = 200;
constexpr int SCAN_PAGEUP = 201;
constexpr int SCAN_LEFT = 203;
constexpr int SCAN_RIGHT = 205;
constexpr int SCAN_DOWN = 208;
constexpr int SCAN_PAGEDOWN = 209;

// Everything a player can hold in one frame, as one bit per key: the keyboard keys the game
// reads, the first pad's ten buttons and its four directions (stick or d-pad), and the mouse.
// Input scripts, recordings and both back ends speak in these.
//
// The mouse's buttons and wheel are events rather than held keys: a frame holds `click` when the
// left button went down since the frame before (several clicks in one frame count as one), and
// likewise `rclick`, `wheelup` (turned away from the player) and `wheeldown`. A left click is
// the Space key for that one frame.
enum Key : int {
    KEY_UP,
    KEY_DOWN,
    KEY_LEFT,
    KEY_RIGHT,
    KEY_Z,
    KEY_X,
    KEY_S,
    KEY_SPACE,
    KEY_ESC,
    KEY_LCTRL,
    KEY_LSHIFT,
    KEY_PAD1,  // pad buttons 1..10 follow in order
    KEY_PAD10 = KEY_PAD1 + 9,
    KEY_PAD_UP,
    KEY_PAD_DOWN,
    KEY_PAD_LEFT,
    KEY_PAD_RIGHT,
    KEY_A,
    KEY_PAGEUP,
    KEY_PAGEDOWN,
    KEY_CLICK,
    KEY_RCLICK,
    KEY_WHEELUP,
    KEY_WHEELDOWN,
    KEY_COUNT
};
static_assert(KEY_COUNT <= 32, "a KeySet holds one bit per key");

using KeySet = uint32_t;
constexpr KeySet keyBit(Key key) {
    return 1u << key;
}
// The script key of pad button 1..10.
constexpr Key padKey(int button) {
    return static_cast<Key>(KEY_PAD1 + button - 1);
}

// The script name of a key ("up", "pad3", "pad-left" ...).
std::string_view keyName(Key key);
std::optional<Key> keyFromName(std::string_view name);
// Scan code of a keyboard key, or 0 for pad and mouse keys.
int keyScanCode(Key key);

// Turns the keys held in a frame into what the game reads: pad states by source and direct key
// tests. Holds the keyboard assignment of the pad bits, which start-up changes for three bits.
class InputMapper {
  public:
    InputMapper();
    void assignKey(uint32_t bit, int scanCode);
    uint32_t readPad(KeySet held, InputSource source) const;
    bool keyDown(KeySet held, int scanCode) const;

  private:
    static constexpr int kPadBits = 10;
    // The keyboard key of each pad bit (the back ends fold the numpad arrows into the arrows).
    std::array<int, kPadBits> keyOfBit_{};
};

// The keys of one loop iteration as the back ends keep them: what the player held, presses the
// game added, and keys hidden from the game's reads for the rest of the iteration.
class FrameInput {
  public:
    // A new iteration with `held` sampled from the devices or a script.
    void begin(KeySet held) {
        held_ = held;
        hidden_ = 0;
    }
    // Presses the game adds as if the player made them; they count as held from now on.
    void press(KeySet keys) {
        held_ |= keys;
        hidden_ &= ~keys;
    }
    void hide(KeySet keys) { hidden_ |= keys; }
    KeySet held() const { return held_; }

    void assignKey(uint32_t bit, int scanCode) { mapper_.assignKey(bit, scanCode); }
    uint32_t readPad(InputSource source) const { return mapper_.readPad(held_ & ~hidden_, source); }
    bool keyDown(int scanCode) const { return mapper_.keyDown(held_ & ~hidden_, scanCode); }

  private:
    InputMapper mapper_;
    KeySet held_ = 0;
    KeySet hidden_ = 0;
};

}  // namespace orv
