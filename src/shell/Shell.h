#pragma once

#include "platform/Platform.h"
#include "shell/GameState.h"

namespace orv {

// One-time start-up: settings and records from disk, platform set-up, asset loading, start
// values, key assignment and font. Returns 0, or -1 when the platform cannot be initialised.
int startUp(GameState& g, Platform& platform);

// One iteration of the frame loop: loading line or one scene frame, then present. Returns false
// once the loop has to end (window closed or quit requested); the frame is not run then.
bool runFrame(GameState& g, Platform& platform);

// Stops each of the fourteen music tracks, in order. Sound effects are left alone.
void stopAllMusic(const GameState& g, Platform& platform);

// Returns the story, menus and heroine to the start of a new game.
void resetForNewGame(GameState& g);

}  // namespace orv
