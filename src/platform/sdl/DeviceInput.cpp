/*
 * Turns SDL events and polled device state into one set of the game's keys. handle() gathers what
 * happened between two samples into two pending sets; sample() empties both and adds what the
 * keyboard and the controller hold at that moment. Keys and pad buttons go through the same key
 * map on both paths, but polling masks out kPressOnlyKeys. Events have to be handled before
 * sample() is called, or their presses arrive a sample late.
 */
#include "platform/sdl/DeviceInput.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

// Pad buttons 1..10 in order.
constexpr std::array<SDL_GameControllerButton, 10> kPadButtons = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};

struct PadDirection {
    Key key;
    SDL_GameControllerButton dpad;
    SDL_GameControllerAxis axis;
    int sign;  // the stick's sign in this direction
};

// SDL's vertical stick axis grows downwards, so up has the negative sign.
constexpr std::array<PadDirection, 4> kPadDirections = {{
    {KEY_PAD_UP, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_AXIS_LEFTY, -1},
    {KEY_PAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_AXIS_LEFTY, 1},
    {KEY_PAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_AXIS_LEFTX, -1},
    {KEY_PAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_AXIS_LEFTX, 1},
}};

// A third of the stick's travel.
constexpr int kStickDeadZone = 32767 / 3;

constexpr Uint64 kPointerHideMs = 2000;

}  // namespace

void DeviceInput::open() {
    // Controllers are a comfort, not a need: without the subsystem the keyboard still works.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) openFirstController();
}

// The controller is closed while its subsystem still runs. The subsystem may not be running at
// all, since open() tolerates a failure, hence the check before quitting it.
void DeviceInput::close() {
    if (pad_) SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    padId_ = -1;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A controller that fails to open is passed over and the next one tried. The instance id is kept
// because button and removal events name a controller by it, not by the device index used here.
void DeviceInput::openFirstController() {
    for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        pad_ = SDL_GameControllerOpen(i);
        if (pad_) padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
    }
}

void DeviceInput::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        pointerMovedAt_ = SDL_GetTicks64();
        if (!pointerShown_) SDL_ShowCursor(SDL_ENABLE);
        pointerShown_ = true;
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (event.button.button == SDL_BUTTON_LEFT) mouseEvents_ |= keyBit(KEY_CLICK);
        if (event.button.button == SDL_BUTTON_RIGHT) mouseEvents_ |= keyBit(KEY_RCLICK);
    } else if (event.type == SDL_MOUSEWHEEL) {
        // A flipped wheel reports its turns with the opposite sign, so the value is negated back.
        const int away =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (away > 0) mouseEvents_ |= keyBit(KEY_WHEELUP);
        if (away < 0) mouseEvents_ |= keyBit(KEY_WHEELDOWN);
    }
}

void DeviceInput::latchPress(const SDL_Event& event) {
    // Repeats are left out, or a held key would count as a new press again and again, even for the
    // press-only keys.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        pressedSinceSample_ |= keyMap_.keysOfKey(event.key.keysym.scancode);
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN && pad_ && event.cbutton.which == padId_) {
        for (size_t i = 0; i < kPadButtons.size(); ++i) {
            if (event.cbutton.button == kPadButtons[i]) {
                pressedSinceSample_ |= keyMap_.keysOfPadButton(static_cast<int>(i) + 1);
            }
        }
        for (const PadDirection& direction : kPadDirections) {
            if (event.cbutton.button == direction.dpad)
                pressedSinceSample_ |= keyBit(direction.key);
        }
    }
}

void DeviceInput::handle(const SDL_Event& event) {
    handleMouse(event);
    latchPress(event);
    if (event.type == SDL_CONTROLLERDEVICEADDED && !pad_) {
        openFirstController();
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && pad_ && event.cdevice.which == padId_) {
        // pad_ has to be null before the search, whose loop runs only while there is no
        // controller; another one already plugged in then takes over at once.
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        padId_ = -1;
        openFirstController();
    }
}

KeySet DeviceInput::sample() {
    KeySet held = mouseEvents_ | pressedSinceSample_;
    mouseEvents_ = 0;
    pressedSinceSample_ = 0;
    // Checked here and not in handleMouse(), because a resting mouse sends no event that could
    // hide the pointer.
    if (pointerShown_ && SDL_GetTicks64() - pointerMovedAt_ >= kPointerHideMs) {
        SDL_ShowCursor(SDL_DISABLE);
        pointerShown_ = false;
    }
    const Uint8* keyboard = SDL_GetKeyboardState(nullptr);
    for (const SDL_Scancode key : keyMap_.keysInUse()) {
        if (keyboard[key]) held |= keyMap_.keysOfKey(key) & ~kPressOnlyKeys;
    }
    return held | samplePad();
}

KeySet DeviceInput::samplePad() const {
    KeySet held = 0;
    if (!pad_) return held;

    for (size_t i = 0; i < kPadButtons.size(); ++i) {
        if (SDL_GameControllerGetButton(pad_, kPadButtons[i])) {
            held |= keyMap_.keysOfPadButton(static_cast<int>(i) + 1) & ~kPressOnlyKeys;
        }
    }
    for (const PadDirection& direction : kPadDirections) {
        // The sign makes a push in this direction positive: -20000 on the horizontal axis becomes
        // 20000 for left, past the dead zone of 10922, and stays -20000 for right.
        const int stick = SDL_GameControllerGetAxis(pad_, direction.axis) * direction.sign;
        if (stick > kStickDeadZone || SDL_GameControllerGetButton(pad_, direction.dpad)) {
            held |= keyBit(direction.key);
        }
    }
    return held;
}

void DeviceInput::rumble(int strength, int durationMs) {
    if (!pad_ || durationMs <= 0) return;
    // Scales 0..1000 to the motor's 16 bits, so 500 gives 32767; the clamp comes first to keep the
    // product within range.
    const auto motor = static_cast<Uint16>(std::clamp(strength, 0, 1000) * 0xffff / 1000);
    SDL_GameControllerRumble(pad_, motor, motor, static_cast<Uint32>(durationMs));
}

}  // namespace orv
