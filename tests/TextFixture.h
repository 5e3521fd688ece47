#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "story/NewGame.h"
#include "story/StoryFrame.h"
#include "story/TextEngine.h"
#include "support/GameFixture.h"

namespace orv::test {

constexpr KeySet kAdvance = keyBit(KEY_SPACE);
constexpr KeySet kSkip = keyBit(KEY_LCTRL);
constexpr KeySet kPause = keyBit(KEY_ESC);

// `n` two-byte characters (kana, in a repeating run of eight), in UTF-8.
inline std::string kanaRow(int n) {
    static const char* const kAlphabet[] = {"あ", "い", "う", "え", "お", "か", "き", "く"};
    std::string text;
    for (int i = 0; i < n; ++i) text += kAlphabet[i % 8];
    return text;
}

// The game started as a new game in the story, reading a small table of its own: one chapter
// (or dialogue block) of the rows a test gives, written in UTF-8.
class TextFixture : public GameFixture {
  protected:
    void SetUp() override {
        startGame();
        resetForNewGame(g);
        g.scene = SCENE_STORY;
    }

    // `rows` (UTF-8) become chapter 0 of a story table, or block 0 of a dialogue table, of as
    // many rows.
    void useRows(const std::vector<std::string>& rows, TextKind kind = TextKind::Story) {
        std::vector<std::string> bytes;
        for (const std::string& row : rows) bytes.push_back(utf8ToCp932(row));
        useBytes(bytes, kind);
    }

    // The same with rows given as code page 932 bytes, copied as they are: a row of 256 bytes
    // has no terminator.
    void useBytes(const std::vector<std::string>& rows, TextKind kind = TextKind::Story) {
        rows_ = std::make_unique<char[][kRowBytes]>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            memcpy(rows_[i], rows[i].data(), std::min(rows[i].size(), size_t{kRowBytes}));
        }
        table_ = TextTable{kind, rows_.get(), 1, static_cast<int>(rows.size())};
        if (kind == TextKind::Dialogue) {
            g.scene = SCENE_STAGE;
            g.chapter = 0;
        }
    }

    // One iteration of the frame loop whose scene reads the test's table: the story frame, or the
    // message window of a stage dialogue.
    void frame(KeySet keys = 0) {
        hold(keys);
        platform.pumpMessages();
        platform.clearScreen();
        if (table_.kind == TextKind::Story) {
            runStoryFrame(g, platform, table_);
        } else {
            runMessageWindow(g, platform, table_);
        }
        ++g.frameCounter;
        platform.present();
    }

    void frames(int n, KeySet keys = 0) {
        for (int i = 0; i < n; ++i) frame(keys);
    }

    std::string line(int i) const { return cp932ToUtf8(g.messageLines[i]); }

    std::vector<std::string> textsDrawn() const {
        std::vector<std::string> texts;
        for (const DrawCall& draw : lastFrame().draws) {
            if (draw.op == DrawCall::Op::Text) texts.push_back(draw.text);
        }
        return texts;
    }

    TextTable table_{};

  private:
    std::unique_ptr<char[][kRowBytes]> rows_;
};

}  // namespace orv::test
