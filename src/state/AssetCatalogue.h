#pragma once

#include <string>

#include "platform/Platform.h"
#include "state/GameState.h"
#include "state/Language.h"

namespace orv {

// Loads issued at start-up while asynchronous loading is on: 128 whole pictures, 25 divided
// sheets, 1 software image and 29 sounds. The loading line counts against it.
constexpr int kStartUpLoadRequests = 183;

// Issues every picture load in catalogue order, with the key colour of each group, into the
// handles of `g`; called again after a change of display mode to replace every handle.
// Lettered pictures load in g.language: an English variant stands in for each in English.
void loadAllImages(GameState& g, Platform& platform);
// Loads every picture again, so that the lettered ones are those of g.language: after the
// player switches language, or a replay starts in the other one. A reload rather than both
// variants held at once keeps the start-up loads and the game state as they were.
void reloadImagesForLanguage(GameState& g, Platform& platform);
// The pack's file for something lettered (a picture with words, the opening movie) in
// `language`: an English version sits at the same path in the pack's en folder.
std::string letteredPath(const char* path, Language language);
// The fourteen music tracks, then the fifteen sound effects.
void loadAllSounds(GameState& g, Platform& platform);
// Gives every music handle bgmVolume and every effect handle seVolume.
void applyVolumes(const GameState& g, Platform& platform);

}  // namespace orv
