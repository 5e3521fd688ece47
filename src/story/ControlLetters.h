#pragma once

#include <cstdint>

#include "platform/Platform.h"
#include "state/GameState.h"
#include "story/TextTable.h"

namespace orv {

enum class LetterResult {
    NotALetter,  // the byte starts a character (or ends the row)
    Acted,       // the letter acted and the reader stays where it was left
    RowMovedOn,  // the letter acted and moved on to the next row
};

// A save records the music letter that played last (0 to 8) as its music id.
constexpr int kStoryMusicIds = 9;
// The track a music id loops, -1 for silence; `musicId` is 0 to 8.
int storyMusicTrack(int musicId);
// Plays the story music `musicId` names again from its start, as a run picked up again would
// hear it (nothing for an id outside 0 to 8).
void resumeStoryMusic(const GameState& g, Platform& platform);

// Acts on `byte` when it is one of the scenario's one-byte control letters: music (0-8), still
// (c), pause (t), opening movie (m), marks (w, s), hand-over (g) and the leaving letters o, y, e.
// `pad` holds the buttons held this frame.
LetterResult actOnControlLetter(char byte, GameState& g, Platform& platform, TextKind kind,
                                uint32_t pad);

}  // namespace orv
