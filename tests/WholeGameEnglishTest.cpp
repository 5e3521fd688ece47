#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/Language.h"
#include "support/GameBot.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

// Whether UTF-8 text holds kana, kanji or the Japanese marks and full-width forms (all of them
// three-byte UTF-8 from U+3000 up); English typography (’ “ ” … ― ← →) stays below.
bool holdsJapanese(const std::string& utf8) {
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if ((lead == 0xe3 && next >= 0x80) || (lead >= 0xe4 && lead <= 0xe9) ||
            (lead == 0xef && (next == 0xbc || next == 0xbd))) {
            return true;
        }
    }
    return false;
}

class WholeGameInEnglish : public GameFixture {};

// The bot plays the whole game in English, from start-up through the story, the extras and the
// runner: no text drawn on the way is Japanese, but for the language switch's own name for it.
TEST_F(WholeGameInEnglish, DrawsNoJapaneseText) {
    g.language = LANGUAGE_ENGLISH;
    BotRun run{g, platform};
    std::set<std::string> japanese;
    run.onFrame = [&](const GameState&) {
        for (const DrawCall& text : drawsOf(DrawCall::Op::Text)) {
            if (text.text != "日本語" && holdsJapanese(text.text)) japanese.insert(text.text);
        }
    };
    ASSERT_TRUE(playWholeGame(run));
    EXPECT_EQ(g.language, LANGUAGE_ENGLISH);
    std::string found;
    for (const std::string& text : japanese) found += text + "\n";
    EXPECT_TRUE(japanese.empty()) << found;
}

}  // namespace
}  // namespace orv::test
