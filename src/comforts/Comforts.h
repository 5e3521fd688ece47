#pragma once

#include "comforts/AutoAdvance.h"
#include "comforts/ComfortInput.h"
#include "comforts/FieldPause.h"
#include "comforts/HistoryPanel.h"
#include "comforts/PageHistory.h"
#include "comforts/SceneDrawing.h"
#include "comforts/WaitingHint.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// What the player expects of the game around its scenes: the pause over a stage, the history of
// the pages read, auto-advance, the hint on the waiting screens, and keys held when one of them
// closes kept from the game until they are let go. None of it is game state: the scenes never
// read it, and unless the player uses it the game runs exactly as it would without it.
struct Comforts {
    KeySet previousKeys = 0;
    uint32_t previousPad = 0;
    // Kept from the game until let go: what was held when the pause or the history closed, and
    // an Esc held over where one press backs out one step.
    KeySet keptUntilLetGo = 0;

    RecordedFrame lastFrame;   // the last scene frame's drawing, and the state it left in force
    RecordedFrame stillFrame;  // shown under the pause or the history

    FieldPause pause;
    PageHistory history;
    HistoryPanel historyPanel;
    AutoAdvance autoAdvance;
    WaitingHint hint;

    ImageHandle autoMark = 0;
    ImageHandle autoMarkLoadedWith = 0;  // the message window's handle when the mark loaded
};

// Starts one frame of the game, after the platform has sampled the input: the open pause or
// history, or one opening now, draws the frame instead of the scene (true: the scene does not run
// and the game stands still). Otherwise readies the scene's frame (auto-advance's press, keys
// still kept from it) and returns false.
bool comfortsHoldFrame(GameState& g, Comforts& comforts, Platform& platform);

// After a scene frame drawn through a SceneDrawing into comforts.lastFrame:
// keeps the page read, follows auto-advance and draws what shows over the scene.
void finishComfortFrame(GameState& g, Comforts& comforts, Platform& platform);

}  // namespace orv
