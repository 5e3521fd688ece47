#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "shell/StartingPoint.h"
#include "story/TextEngine.h"
#include "story/TextTable.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

// Where the reader stands: the scene, the story's chapter and row, the stage step, the still and
// the music.
using Place = std::tuple<int, int, int, int, int, int>;

bool holdsKana(const std::string& utf8) {
    // Every Japanese page holds kana or kanji, all of them three-byte UTF-8 from U+3000 up.
    for (size_t i = 0; i + 2 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if ((lead == 0xe3 && next >= 0x80) || (lead >= 0xe4 && lead <= 0xe9)) return true;
    }
    return false;
}

// A game of its own, so that one test can play the story in both languages.
class StoryRun : public GameFixture {
  public:
    void TestBody() override {}
    using GameFixture::g;
    using GameFixture::platform;
    using GameFixture::runFrames;
    using GameFixture::startGame;

    // A new game played with confirm and shot held from the first page to the second chapter's
    // first typed page: every place the reader passes, in order, and whether any text drawn on
    // the way was Japanese.
    std::vector<Place> play(Language language, bool& drewJapanese) {
        constexpr int kFramesEnough = 60000;
        g.language = language;
        startGame();
        startAtStory(g, platform, 0);
        g.heroineHitsOff = 1;
        hold(keyBit(KEY_SPACE) | keyBit(KEY_Z));
        std::vector<Place> places;
        drewJapanese = false;
        for (int frame = 0; frame < kFramesEnough; ++frame) {
            runFrames(1);
            for (const DrawCall& text : drawsOf(DrawCall::Op::Text)) {
                drewJapanese = drewJapanese || holdsKana(text.text);
            }
            const bool reading = g.scene == SCENE_STORY || g.playMode == PLAY_DIALOGUE;
            const Place place{g.scene,   g.storyChapter, reading ? g.storyRow : -1,
                              g.chapter, g.stillStep,    g.musicId};
            if (places.empty() || places.back() != place) places.push_back(place);
            if (g.scene == SCENE_STORY && g.storyChapter == 1 && g.typedChars > 0) break;
        }
        return places;
    }
};

TEST(EnglishStory, PlaysTheSameRowsStillsMusicAndHandOversAsTheJapanese) {
    bool englishDrewJapanese = true, japaneseDrewJapanese = false;
    std::vector<Place> english, japanese;
    {
        StoryRun run;
        english = run.play(LANGUAGE_ENGLISH, englishDrewJapanese);
    }
    {
        StoryRun run;
        japanese = run.play(LANGUAGE_JAPANESE, japaneseDrewJapanese);
    }
    EXPECT_FALSE(englishDrewJapanese);
    EXPECT_TRUE(japaneseDrewJapanese);
    EXPECT_GT(english.size(), 100u);
    EXPECT_EQ(english, japanese);
}

TEST(EnglishStory, APageIsSetInTheWindowsLinesAndTypedTwoLettersAFrame) {
    StoryRun run;
    GameState& g = run.g;
    g.language = LANGUAGE_ENGLISH;
    run.startGame();
    startAtStory(g, run.platform, 0);
    const TextTable table = storyTable(LANGUAGE_ENGLISH);
    // Past the still letters to the first page being typed.
    int frames = 0;
    while (g.typedChars == 0 && frames < 600) {
        run.runFrames(1);
        ++frames;
    }
    ASSERT_GT(g.typedChars, 0);
    const int typedBefore = g.typedChars;
    run.runFrames(1);
    EXPECT_EQ(g.typedChars - typedBefore, 2);
    while (readerWait(g, table) != ReaderWait::AtPageEnd && frames < 2000) {
        run.runFrames(1);
        ++frames;
    }
    // The page as the window shows it: its lines as the build set them.
    const std::string_view row = table.row(0, g.storyRow);
    std::string shown;
    for (int line = 0; line < 4; ++line) {
        if (line > 0 && g.messageLines[line][0] != '\0') shown += kEnglishLineBreak;
        shown += g.messageLines[line];
    }
    std::string rowText;
    for (char byte : row) {
        if (byte - kEnglishLetterBase < 0 ||
            byte - kEnglishLetterBase >= static_cast<int>(kEnglishLetters.size())) {
            rowText += byte;
        }
    }
    EXPECT_EQ(shown, rowText);
    EXPECT_EQ(g.messageLines[4][0], '\0') << "four lines at most";
}

}  // namespace
}  // namespace orv::test
