/*
 * Checks that the interface is drawn in the chosen language and that the table of English texts is
 * usable. Each screen is opened by writing the game state directly, run for a few frames, and its
 * drawn texts are passed through holdsJapanese. The same screens run in both languages, so the
 * Japanese pass shows that the detector does find something where the English pass must find
 * nothing. The table tests then look at single entries and at whether every English text survives
 * the code page.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/Cp932.h"
#include "state/InterfaceText.h"
#include "support/GameFixture.h"

namespace orv {
namespace {

// Whether UTF-8 text holds Japanese: kana, kanji, the ideographic space and punctuation, or the
// full-width forms. English keeps its curly quotes, dashes, ellipses and the arrows.
bool holdsJapanese(std::string_view utf8) {
    // The index has to stand on the first byte of a character each time round, which is why it
    // advances by the character's whole length at the end and not by one.
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // The mask strips the length bits from the first byte, and each following byte adds six
        // bits. 設 is E8 A8 AD: E8 leaves 8, then (8 << 6) | 28 gives 228 and (228 << 6) | 2D gives
        // 8A2D in hex, inside the kanji range.
        char32_t code = length == 1 ? lead : lead & (0xff >> (length + 1));
        // The second condition keeps a character cut off at the end of the text from being read
        // past its last byte.
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        }
        if ((code >= 0x3000 && code <= 0x30ff) || (code >= 0x4e00 && code <= 0x9fff) ||
            (code >= 0xff00 && code <= 0xffef)) {
            return true;
        }
        i += length;
    }
    return false;
}

// Each positive sample covers a different range: kanji, the ideographic space alone after English,
// and full-width brackets around kana. The negative one holds characters longer than one byte that
// lie below U+3000, so length alone must not count as Japanese.
TEST(JapaneseDetectionTest, TellsJapaneseFromEnglishTypography) {
    EXPECT_TRUE(holdsJapanese("設定"));
    EXPECT_TRUE(holdsJapanese("Stage 1　"));
    EXPECT_TRUE(holdsJapanese("（ボス）"));
    EXPECT_FALSE(holdsJapanese("zu: “Isn’t this one way too big?!” … ― ×4 ← →"));
}

// A way into one screen. `open` changes the state of a game that has already started, and `frames`
// is how long it then runs before its texts are collected.
struct ScreenCase {
    const char* name;
    std::function<void(GameState&)> open;
    int frames;
};

class EnglishScreenTest : public test::GameFixture,
                          public ::testing::WithParamInterface<ScreenCase> {
  protected:
    std::vector<DrawCall> textsIn(Language language) {
        // The language is set before the game starts, and `open` comes after startGame so that
        // starting cannot overwrite the state it sets up.
        g.language = language;
        startGame();
        GetParam().open(g);
        runFrames(GetParam().frames);
        return drawsOf(DrawCall::Op::Text);
    }
};

// Every text the screen draws in English is English (but for the language switch's own name
// for Japanese), and it draws some.
TEST_P(EnglishScreenTest, DrawsNoJapaneseInEnglish) {
    const std::vector<DrawCall> texts = textsIn(LANGUAGE_ENGLISH);
    // With no texts at all the loop below would pass without checking anything.
    ASSERT_FALSE(texts.empty());
    for (const DrawCall& text : texts) {
        if (text.text == "日本語") continue;
        EXPECT_FALSE(holdsJapanese(text.text)) << text.text;
    }
}

TEST_P(EnglishScreenTest, DrawsJapaneseInJapanese) {
    // One Japanese text is enough, since a screen may also draw numbers or Latin letters in this
    // language.
    bool anyJapanese = false;
    for (const DrawCall& text : textsIn(LANGUAGE_JAPANESE)) {
        anyJapanese = anyJapanese || holdsJapanese(text.text);
    }
    EXPECT_TRUE(anyJapanese);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only characters that GoogleTest accepts there. Warning and WaitingHint open the same
// state and differ only in running 1 or 200 frames.
INSTANTIATE_TEST_SUITE_P(
    Screens, EnglishScreenTest,
    ::testing::Values(ScreenCase{"Warning",
                                 [](GameState& g) {
                                     g.titlePhase = 1;
                                     g.fadeAlpha = 255;
                                 },
                                 1},
                      ScreenCase{"WaitingHint",
                                 [](GameState& g) {
                                     g.titlePhase = 1;
                                     g.fadeAlpha = 255;
                                 },
                                 200},
                      ScreenCase{"NoSaveMessage",
                                 [](GameState& g) {
                                     g.titlePhase = 2;
                                     g.fadeAlpha = 255;
                                     g.noSaveTimer = 30;
                                 },
                                 1},
                      ScreenCase{"Extras", [](GameState& g) { g.scene = SCENE_EXTRAS; }, 2},
                      ScreenCase{"MusicRoom",
                                 [](GameState& g) {
                                     // All the music flags are set so that no title is held back
                                     // for want of its flag.
                                     for (int32_t& flag : g.musicFlags) flag = 1;
                                     g.scene = SCENE_MUSIC_ROOM;
                                 },
                                 2},
                      ScreenCase{"BestScores", [](GameState& g) { g.scene = SCENE_HIGH_SCORES; },
                                 2},
                      ScreenCase{"CreditsFirstPage",
                                 [](GameState& g) {
                                     g.scene = SCENE_CREDITS;
                                     // The timer is set directly to reach a page without playing
                                     // the credits up to it; the last page does the same with
                                     // 2700.
                                     g.creditsTimer = 700;
                                 },
                                 1},
                      ScreenCase{"CreditsLastPage",
                                 [](GameState& g) {
                                     g.scene = SCENE_CREDITS;
                                     g.creditsTimer = 2700;
                                 },
                                 1},
                      ScreenCase{"RunnerLine",
                                 [](GameState& g) {
                                     g.scene = SCENE_RUNNER;
                                     g.frameCounter = 1400;
                                     g.runnerUnderway = 1;
                                     g.runnerY = 250;
                                 },
                                 1},
                      ScreenCase{"RetryPrompt",
                                 [](GameState& g) {
                                     g.scene = SCENE_RUNNER;
                                     g.frameCounter = 100;
                                     g.runnerFailed = 1;
                                 },
                                 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Lookups match the whole Japanese text, trailing ideographic space included, and a %d must remain
// in the English for the number to be filled in. interfaceText, unlike the bare lookup, hands back
// the text it was given when the table lacks it, so a missing entry still draws something.
TEST(EnglishInterfaceTableTest, ListsTheGamesTexts) {
    EXPECT_EQ(englishInterfaceText("はじめから"), "New Game");
    EXPECT_EQ(englishInterfaceText("一面最高得点　"), "Stage 1 Best:");
    EXPECT_EQ(englishInterfaceText("Oh Yes!　　Oh No!"), "Oh Yes!      Oh No!");
    EXPECT_EQ(englishInterfaceText("リプレイ　ステージ%d"), "Replay: Stage %d");
    EXPECT_EQ(englishInterfaceText("not in the table"), "");
    EXPECT_EQ(interfaceText(LANGUAGE_JAPANESE, "はじめから"), "はじめから");
    EXPECT_EQ(interfaceText(LANGUAGE_ENGLISH, "not in the table"), "not in the table");
}

TEST(EnglishInterfaceTableTest, EveryEnglishTextCanBeDrawn) {
    // English is drawn from the code page like the Japanese: every character must survive it.
    std::string_view source = englishInterfaceSource();
    while (!source.empty()) {
        const size_t end = source.find('\n');
        const std::string_view line = source.substr(0, end);
        // Drops the line together with its newline. The last line may lack one; then everything is
        // dropped and the loop ends.
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        // The first " = " separates the two texts, so the Japanese side cannot contain one while
        // the English side can. Skipping three characters lands on the first letter of the
        // English.
        const size_t equals = line.find(" = ");
        ASSERT_NE(equals, std::string_view::npos) << line;
        const std::string_view english = line.substr(equals + 3);
        // A character that the code page lacks cannot come back unchanged, so comparing after the
        // round trip finds it and prints the line.
        EXPECT_EQ(cp932ToUtf8(utf8ToCp932(english)), english) << line;
    }
}

}  // namespace
}  // namespace orv
