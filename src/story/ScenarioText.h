#pragma once

#include <string_view>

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

// The English scenario, row for row the Japanese one. A page is set ahead into the lines of the
// message window, broken between words, with a line feed between lines; its text is code page 932
// too (ASCII, with the code page's curly quotes, dashes and ellipsis). Since the control letters
// are ordinary letters in English, each is written as one byte below the printable ones:
// kEnglishLetterBase plus its place in kEnglishLetters.
constexpr std::string_view kEnglishLetters = "ctmwsgoye012345678";
constexpr char kEnglishLetterBase = 0x0e;
constexpr char kEnglishLineBreak = '\n';

extern const char kEnglishStoryText[kStoryChapters][kStoryRows][kRowBytes];
extern const char kEnglishDialogueText[kDialogueBlocks][kDialogueRows][kRowBytes];

}  // namespace orv
