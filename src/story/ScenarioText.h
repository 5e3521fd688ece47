#pragma once

namespace orv {

// The scenario: two constant tables of code page 932 rows, each row one page, a zero-terminated
// string of at most 255 bytes. The story is read by chapter (0..8), the in-stage dialogues by
// stage step (0..15).
constexpr int kStoryChapters = 9;
constexpr int kStoryRows = 250;
constexpr int kDialogueBlocks = 16;
constexpr int kDialogueRows = 10;
constexpr int kRowBytes = 256;
// The message window types a page 33 characters to a line.
constexpr int kLineCharacters = 33;

extern const char kStoryText[kStoryChapters][kStoryRows][kRowBytes];
extern const char kDialogueText[kDialogueBlocks][kDialogueRows][kRowBytes];

}  // namespace orv
