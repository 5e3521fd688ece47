#pragma once

#include <string>

#include "state/GameState.h"

namespace orv {

// The five save files are flat arrays of little-endian int32 without a header, kept in one folder:
// "setting.dat" (7), "save.dat" (6), "mdata.dat" (14), "cdata.dat" (16), "pdata.dat" (6).
// A file shorter than its record fills only the integers present; extra bytes are ignored (the save
// slot alone must be exactly one slot long).
// Every write replaces the file whole; a file that cannot be written ends the game with status 1.

// Where the files live; "save" (relative to the working directory) unless changed.
void setSaveFolder(std::string folder);
const std::string& saveFolder();

// While held back, every write of the five files does nothing: a replay being watched plays on
// the recorder's settings and records, which must never reach the player's own files.
void holdBackSaveWrites(bool held);
bool saveWritesHeldBack();

// Reads "setting.dat" into g.settings. False when the file does not open; the settings are then
// untouched and the caller applies the defaults.
bool readSettings(GameState& g);

// The settings of a first run: windowed, both volumes 198, 100 ms per story frame.
void applyDefaultSettings(GameState& g);

// The text speeds, slowest first: where the settings screen shows the marker and how many
// milliseconds each story frame waits.
struct TextSpeed {
    int32_t markerX;
    int32_t waitMs;
};
constexpr int kTextSpeedLevels = 5;
constexpr int kDefaultSpeedLevel = 2;
constexpr TextSpeed kTextSpeeds[kTextSpeedLevels] = {
    {292, 150}, {345, 125}, {399, 100}, {453, 75}, {506, 50},
};

// Text-speed level 0 (slowest) to 4 (fastest) for a story frame wait; 2 for any unknown wait.
int speedLevelFor(int textWaitMs);

// Reads the music-room, gallery and stage records; a missing file leaves its record as it was.
void readUnlockRecords(GameState& g);

// Reads "save.dat" into g.saveSlot. False when there is no usable save: the file does not open, is
// not exactly one slot long, or its values do not name a place in the story or the stages
// (g.saveSlot is then left as it was).
bool readSaveSlot(GameState& g);

void writeSettings(const GameState& g);

// Keeps a display mode (0 full screen, 1 windowed) the player chose outside the settings screen
// for the next start: the settings file as start-up would read it, with only the mode changed.
void writeWindowMode(int32_t windowMode);

// Records the current place in the run (row, still, music, stage step, story chapter and scene)
// in g.saveSlot and writes it to "save.dat".
void writeSaveSlot(GameState& g);

// Writes "mdata.dat", "cdata.dat" and "pdata.dat", in that order.
void writeUnlockFiles(const GameState& g);

// Writes "mdata.dat" alone.
void writeMusicFlags(const GameState& g);

}  // namespace orv
