#pragma once

// The per-frame trace: one JSON object per loop iteration, on one line ended by a newline,
// holding what the game asked of the platform in that iteration, in call order:
//
//   {"frame":N,"scene":S,"draws":[...],"sounds":[...],"waits":[ms,...],
//    "rumbles":[{"strength":0..1000,"durationMs":ms},...],"windowModes":[1 or 0,...],
//    "movies":["path",...]}
//
// Every key is always present; lists of the iteration that saw no such call are empty.
// A draw carries "op" and the members that matter for it:
//   "image"      image, frame, x, y, transparent
//   "stretched"  image, frame, x, y, x2, y2, transparent
//   "rotated"    image, frame, x, y, scale, angle, transparent, mirrored
//   "box"        x, y, x2, y2, colour, filled
//   "text"       x, y, text, colour, fontSize
// and then "blend" ("none", "alpha" or "add") with, unless it is "none", its "param".
// "image" is the picture's path as the game names it ("" for a bad handle), "frame" its frame in
// a divided picture or -1 for a whole one, "colour" is [r, g, b], "text" is UTF-8.
// A sound carries "op" ("play", "loop", "stop", "volume", "pause" or "resume"), "sound" (the file's
// path as the game names it) and, for "volume" only, "volume" (0..255).

#include <ostream>

#include "platform/headless/HeadlessPlatform.h"

namespace orv {

void writeTraceLine(int frame, int scene, const FrameRecord& record, std::ostream& out);

}  // namespace orv
