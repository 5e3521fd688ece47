#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Starts a run in stage `stage` (1..5) as the story would hand over to it: its opening dialogue
// comes first.
void startAtStage(GameState& g, Platform& platform, int stage);
// Starts a run at the battle of boss `boss` (1..5) as its stage's field would end at frame
// 6400: the pre-battle dialogue comes first.
void startAtBoss(GameState& g, Platform& platform, int boss);
// Starts a run at the first page of story chapter `storyChapter` (0..8), set up as a new game
// and the road to that chapter leave it: the stage step that follows it, its stills, its music.
void startAtStory(GameState& g, Platform& platform, int storyChapter);

// Starts the practice of stage `stage` (1..5), at its opening or, with `boss`, at its boss's
// battle: with full hearts and talismans and the power a player brings there. The practice ends
// in the practice menu (see endPractice).
void startPractice(GameState& g, Platform& platform, int stage, bool boss);

// Starts the practice the practice menu asked for in the frame just run, if any.
void startRequestedPractice(GameState& g, Platform& platform);

}  // namespace orv
