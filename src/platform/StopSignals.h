#pragma once

namespace orv {

// SIGTERM and SIGINT ask the game to end as closing its window does: the frame loop, a story
// wait or the opening movie sees the request at its next look at the window, and the game ends
// with status 0, writing what it writes at a normal end. Should the game still be running a few
// seconds after the request (stuck on a display that went away), it ends there and then with
// status 0: every save and replay is written whole under another name and renamed into place, so
// nothing is left half-written. Call once, before the platform starts.
void catchStopSignals();

// True once SIGTERM or SIGINT has arrived.
bool stopSignalled();

}  // namespace orv
