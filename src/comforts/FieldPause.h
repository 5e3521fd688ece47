#pragma once

#include "comforts/ComfortInput.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The pause over a stage's field or boss battle: 一時停止 with 再開 and タイトルへ戻る, the
// latter behind the story pause's question. While it is open the stage stands still and its
// music holds.
struct FieldPause {
    bool open = false;
    int item = 0;         // 0 resume, 1 back to the title
    bool asking = false;  // the question is shown
    int answerX = 0;      // the selector over yes or no, as the story's pause places it
    int32_t repeat = 0;   // key repeat of the cursor
};

// Whether the pause may open over this frame of the game: in the field or a boss battle, not
// under the game-over screen or a talisman bomb's cut-in.
bool fieldPauseAllowed(const GameState& g);
void openFieldPause(FieldPause& pause, const GameState& g, Platform& platform);
// One frame of the open pause, drawn over the still stage. True when it closed this frame.
bool runFieldPause(FieldPause& pause, GameState& g, Platform& platform, const ComfortInput& input);

}  // namespace orv
