#pragma once

#include <cstdint>

namespace orv {

// Frames a held menu button waits before it acts again. Screens also start their countdown at
// it, so that a button still held from the screen before does not act at once.
constexpr int32_t kKeyRepeatFrames = 20;

// One frame of a screen's countdown that keeps a held button from acting: zero means it may act.
inline void countDown(int32_t& lock) {
    if (lock > 0) --lock;
}

// When the countdown set by a move starts running.
enum class RepeatCount {
    FromNextFrame,  // a held direction acts at once, then every 21 frames
    FromSameFrame,  // counted in the frame of the move too: every 20 frames
};

// One frame of a held menu key with the screen's repeat countdown: true at once when the
// countdown is 0 (which reloads it), then again each time it has run down. A screen sets the
// countdown to 0 when no such key is held, so the next press acts at once.
bool heldKeyActs(int32_t& countdown, RepeatCount count = RepeatCount::FromNextFrame);

// Whether a menu cursor has an item below it and above it.
struct CursorRoom {
    bool down;
    bool up;
};

// The room of a cursor at `position` on a list running from `first` down to `last`.
constexpr CursorRoom cursorRoom(int position, int first, int last) {
    const bool down = position < last;
    const bool up = position > first;
    return {down, up};
}

struct CursorStep {
    bool steering;  // a direction toward a further item is held
    int move;       // +1 down, -1 up, 0 no move this frame
};

// One frame of a vertical menu cursor read from held buttons, with key repeat. Down is tried
// before Up; a direction held against the end of the list counts as none. Holding no direction
// clears the countdown, so the next press acts at once.
CursorStep stepVerticalCursor(uint32_t pad, CursorRoom room, int32_t& countdown, RepeatCount count);

}  // namespace orv
