#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// Each c of the story raises stillStep: an odd step fades its picture in (and opens its gallery
// entry), the even step after it fades the same picture out.
constexpr int kStillSteps = 68;

// The full-screen still behind the message window, drawn first in every story frame.
void drawStoryStill(GameState& g, Platform& platform);

// The still step in force when story chapter `storyChapter` begins: the c letters of the chapters
// before it.
int firstStillStep(int storyChapter);

}  // namespace orv
