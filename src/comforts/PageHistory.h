#pragma once

#include <array>

#include "comforts/SceneDrawing.h"
#include "state/GameState.h"
#include "state/Language.h"

namespace orv {

// The pages read in this run of the program, story and stage dialogues alike, as the message
// window showed them once typed in full (the speaker's name is part of the line). The oldest
// goes when a new one comes after the last kPages.
class PageHistory {
  public:
    static constexpr int kPages = 200;
    static constexpr int kLines = 5;
    using Page = std::array<std::array<char, kMessageLineBytes>, kLines>;  // code page 932

    // Looks at the window after a frame of the story (`story`) or of a stage dialogue, drawn as
    // `frame`, and keeps its page the first time it stands fully typed, or the page the frame
    // showed when the frame turned it.
    void notice(const GameState& g, bool story, const RecordedFrame& frame);
    int count() const { return count_; }
    // Page `age` counted back from the newest (0), and the language it was read in.
    const Page& page(int age) const;
    Language language(int age) const;

    // Whether the page on the window now is kept already (so it is not kept twice).
    bool windowKept() const { return windowKept_; }
    // Puts back what a replay's start says was read before it: each page after the ones kept so
    // far, then whether the window's page was among them.
    void keep(const Page& page, Language language);
    void setWindowKept(bool kept) { windowKept_ = kept; }

  private:
    void keepLines(const char (&lines)[kLines][kMessageLineBytes], Language language);
    void keepDrawnPage(const RecordedFrame& frame, Language language);
    int slot(int age) const;

    std::array<Page, kPages> pages_{};
    std::array<Language, kPages> languages_{};
    int count_ = 0;
    int next_ = 0;             // where the next page goes
    bool windowKept_ = false;  // the page on the window is kept already
};

}  // namespace orv
