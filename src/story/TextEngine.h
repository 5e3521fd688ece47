#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"
#include "story/TextTable.h"

namespace orv {

// The page on the window after a frame of the reader. It is complete once its characters are all
// typed, except in the frame a control letter (music, still, movie, pause) moved on to the next
// row, whose page has not been shown yet, and while the reader waits at the page's hand-over g,
// which only the hand-over itself may turn.
enum class PageStatus { Open, Complete };

// One frame of the reader over `table` (the story, or the dialogue of the stage step): the window,
// one character or control letter of the current row, and, in the story, the per-frame delay and
// the page cursor. The caller says which table it reads: the scene may already have changed.
PageStatus runTextEngine(GameState& g, Platform& platform, const TextTable& table);

// The advance (BTN_4) and skip (BTN_6) keys, held, on a complete page: the window is emptied and
// the next row starts, unless a pause or a hand-over only lets the press clear the window.
void handleAdvance(GameState& g, Platform& platform, PageStatus page);

// What the reader waits for after a frame: nothing (it is typing, pausing or reading a control
// row), advance at an s mark in the middle of a page, or advance at the end of a fully typed page
// (its hand-over g included).
enum class ReaderWait { None, AtMark, AtPageEnd };
ReaderWait readerWait(const GameState& g, const TextTable& table);

// runTextEngine, then handleAdvance: one frame of the message window.
void runMessageWindow(GameState& g, Platform& platform, const TextTable& table);

}  // namespace orv
