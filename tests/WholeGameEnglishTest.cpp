#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/DataPath.h"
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

// Whether the pack holds an English variant of the picture the game names `image`: then the
// picture has Japanese lettered into it.
bool letteredInJapanese(const std::string& image) {
    static std::map<std::string, bool> known;
    const auto found = known.find(image);
    if (found != known.end()) return found->second;
    const std::string english = "en\\" + image;
    const bool lettered =
        std::filesystem::exists(dataFilePath(ORVENNA_TEST_DATA_DIR, english.c_str()));
    known.emplace(image, lettered);
    return lettered;
}

std::string listed(const std::set<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += item + "\n";
    return list;
}

class WholeGameInEnglish : public GameFixture {};

// The bot plays the whole game in English, from start-up through the story, the extras and the
// runner: no text drawn on the way is Japanese, but for the language switch's own name for it,
// and no picture drawn is one lettered in Japanese.
TEST_F(WholeGameInEnglish, DrawsNoJapaneseText) {
    ASSERT_TRUE(letteredInJapanese("bg\\bgscore.bmp")) << "the pack's English variants are found";
    g.language = LANGUAGE_ENGLISH;
    BotRun run{g, platform};
    std::set<std::string> japanese, japanesePictures;
    int englishPictures = 0;
    run.onFrame = [&](const GameState&) {
        for (const DrawCall& draw : lastFrame().draws) {
            if (draw.op == DrawCall::Op::Text) {
                if (draw.text != "日本語" && holdsJapanese(draw.text)) japanese.insert(draw.text);
            } else if (draw.image.starts_with("en\\")) {
                ++englishPictures;
            } else if (!draw.image.empty() && letteredInJapanese(draw.image)) {
                japanesePictures.insert(draw.image);
            }
        }
    };
    ASSERT_TRUE(playWholeGame(run));
    EXPECT_EQ(g.language, LANGUAGE_ENGLISH);
    EXPECT_TRUE(japanese.empty()) << listed(japanese);
    EXPECT_TRUE(japanesePictures.empty()) << listed(japanesePictures);
    EXPECT_GT(englishPictures, 0);
}

}  // namespace
}  // namespace orv::test
