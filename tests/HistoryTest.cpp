#include <algorithm>

#include "ComfortsFixture.h"
#include "StageFixture.h"
#include "shell/StartingPoint.h"
#include "story/TextEngine.h"

namespace orv::test {
namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr int kLongestPageFrames = 2000;

class History : public StageFixture {
  protected:
    bool historyOpen() const { return comforts.historyPanel.open; }

    // Runs until the reader waits at the end of a typed page of `table`; its lines.
    std::vector<std::string> readPage(const TextTable& table) {
        hold(0);
        for (int frame = 0; frame < kLongestPageFrames; ++frame) {
            if (readerWait(g, table) == ReaderWait::AtPageEnd && !windowLines(g).empty()) break;
            runFrames(1);
        }
        return windowLines(g);
    }

    // Reads `pages` pages of `table`, turning each with Space; their lines in order.
    std::vector<std::string> readPages(const TextTable& table, int pages) {
        std::vector<std::string> read;
        for (int page = 0; page < pages; ++page) {
            for (const std::string& line : readPage(table)) read.push_back(line);
            if (page + 1 < pages) step(kSpace);
        }
        return read;
    }

    // The white lines the history panel drew in the last frame, top to bottom.
    std::vector<DrawCall> panelTexts() const {
        std::vector<DrawCall> texts;
        bool panel = false;
        for (const DrawCall& draw : lastFrame().draws) {
            // The panel starts with its dim box; the still scene is drawn before it.
            if (draw.op == DrawCall::Op::Box && draw.colour == Colour{0, 0, 0} && draw.filled) {
                panel = true;
                texts.clear();
            }
            if (panel && draw.op == DrawCall::Op::Text && draw.colour == kWhite) {
                texts.push_back(draw);
            }
        }
        return texts;
    }

    std::vector<std::string> panelLines() const {
        std::vector<std::string> lines;
        for (const DrawCall& text : panelTexts()) lines.push_back(text.text);
        return lines;
    }
};

TEST_F(History, ShowsThePagesReadInOrderAndSpaceClosesItKeepingThePage) {
    startGame();
    startAtStory(g, platform, 1);
    const std::vector<std::string> read = readPages(storyTable(), 3);
    ASSERT_FALSE(read.empty());
    const std::string before = dumpOf(g);

    step(keyBit(KEY_UP));
    ASSERT_TRUE(historyOpen());
    EXPECT_EQ(panelLines(), read);
    step(0);
    runFrames(100);
    EXPECT_EQ(dumpOf(g), before);  // frozen

    step(kSpace);
    EXPECT_FALSE(historyOpen());
    EXPECT_EQ(dumpOf(g), before);
    const int row = g.storyRow;
    hold(kSpace);
    runFrames(20);
    EXPECT_EQ(g.storyRow, row);  // the Space that closed it does not turn the page
    step(0);
    step(kSpace);
    EXPECT_EQ(g.storyRow, row + 1);
}

// A player who switches language keeps the pages read before in the face they were read in.
TEST_F(History, DrawsEachPageInTheFaceOfTheLanguageItWasReadIn) {
    startGame();
    startAtStory(g, platform, 1);
    readPage(storyTable(LANGUAGE_JAPANESE));
    step(kSpace);
    g.language = LANGUAGE_ENGLISH;
    readPage(storyTable(LANGUAGE_ENGLISH));

    step(keyBit(KEY_UP));
    ASSERT_TRUE(historyOpen());
    const std::vector<DrawCall> texts = panelTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front().fontFace, "ＭＳ 明朝") << texts.front().text;
    EXPECT_EQ(texts.back().fontFace, "EB Garamond 12") << texts.back().text;
}

// The history is a page of its own: the message window and its lines under it must not show
// through between the history's lines.
TEST_F(History, CoversTheWindowItOpensOverWithAnOpaquePage) {
    startGame();
    startAtStory(g, platform, 1);
    readPages(storyTable(), 2);
    step(keyBit(KEY_UP));
    ASSERT_TRUE(historyOpen());
    const auto& draws = lastFrame().draws;
    const auto cover = std::find_if(draws.begin(), draws.end(), [](const DrawCall& draw) {
        return draw.op == DrawCall::Op::Box && draw.colour == Colour{0, 0, 0} && draw.filled;
    });
    ASSERT_NE(cover, draws.end());
    EXPECT_EQ(std::vector<int>({cover->x, cover->y, cover->x2, cover->y2}),
              std::vector<int>({0, 0, 800, 600}));
    EXPECT_EQ(cover->blend, BLEND_ALPHA);
    EXPECT_EQ(cover->blendParam, 255);
}

// Over the cover only the history's own lines are drawn, each over its shadow: the message
// window's text, its cursor and its window stay under it.
TEST_F(History, DrawsNothingOfTheWindowOverItsCover) {
    startGame();
    startAtStory(g, platform, 1);
    const std::vector<std::string> read = readPages(storyTable(), 2);
    ASSERT_FALSE(windowLines(g).empty());
    step(keyBit(KEY_UP));
    ASSERT_TRUE(historyOpen());
    const auto& draws = lastFrame().draws;
    const auto cover = std::find_if(draws.begin(), draws.end(), [](const DrawCall& draw) {
        return draw.op == DrawCall::Op::Box && draw.colour == Colour{0, 0, 0} && draw.filled;
    });
    ASSERT_NE(cover, draws.end());
    std::vector<std::string> over;
    for (auto draw = cover + 1; draw != draws.end(); ++draw) {
        if (draw->op == DrawCall::Op::Image) over.push_back("picture " + draw->image);
        if (draw->op == DrawCall::Op::Text && draw->colour == kWhite) over.push_back(draw->text);
    }
    EXPECT_EQ(over, read);
}

TEST_F(History, ScrollsBackAPageAndClosesPastTheNewest) {
    startGame();
    startAtStory(g, platform, 1);
    const std::vector<std::string> newest = [&] {
        readPages(storyTable(), 2);
        return readPage(storyTable());
    }();
    step(kWheelUp);
    ASSERT_TRUE(historyOpen());
    EXPECT_EQ(comforts.historyPanel.scroll, 0);
    step(kWheelUp);
    EXPECT_EQ(comforts.historyPanel.scroll, 1);
    const std::vector<std::string> scrolled = panelLines();
    ASSERT_GE(scrolled.size(), 1u);
    EXPECT_NE(scrolled.back(), newest.back());  // the newest page went below the bottom
    step(kWheelDown);
    EXPECT_EQ(comforts.historyPanel.scroll, 0);
    EXPECT_TRUE(historyOpen());
    step(kWheelDown);
    EXPECT_FALSE(historyOpen());
}

struct CloseCase {
    const char* name;
    KeySet key;
};

class HistoryCloses : public History, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(HistoryCloses, WithEachOfItsKeysLeavingTheStoryAsItWas) {
    startGame();
    startAtStory(g, platform, 1);
    readPage(storyTable());
    const std::string before = dumpOf(g);
    step(kWheelUp);
    ASSERT_TRUE(historyOpen());
    step(GetParam().key);
    EXPECT_FALSE(historyOpen());
    EXPECT_EQ(dumpOf(g), before);
}

INSTANTIATE_TEST_SUITE_P(Keys, HistoryCloses,
                         ::testing::Values(CloseCase{"Esc", kEsc}, CloseCase{"Space", kSpace},
                                           CloseCase{"Click", kClick},
                                           CloseCase{"RightClick", keyBit(KEY_RCLICK)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The history's pages, oldest first, as UTF-8 lines.
std::vector<std::vector<std::string>> historyPages(const PageHistory& history) {
    std::vector<std::vector<std::string>> pages;
    for (int age = history.count() - 1; age >= 0; --age) {
        std::vector<std::string> lines;
        for (const auto& line : history.page(age)) {
            if (line[0] != '\0') lines.push_back(cp932ToUtf8(line.data()));
        }
        pages.push_back(lines);
    }
    return pages;
}

// Reads story chapter `chapter` of `game` page by page, each page left standing for a frame
// before Space turns it, until its history holds `pages` pages.
void readPagesOneByOne(SideGame& game, int chapter, int pages) {
    startAtStory(game.g, game.platform, chapter);
    for (int frame = 0; frame < kLongestPageFrames * pages; ++frame) {
        const int kept = game.comforts->history.count();
        if (kept >= pages) return;
        game.step(0);
        if (game.comforts->history.count() > kept) {
            game.step(kSpace);
            game.step(0);
        }
    }
}

struct HeldKeyCase {
    const char* name;
    KeySet keys;
};

class HistoryWithKeyHeld : public History, public ::testing::WithParamInterface<HeldKeyCase> {};

// A page turned in the very frame its last character is typed stood on the screen for one frame
// only, and still it is one the player may want to read again.
TEST_P(HistoryWithKeyHeld, KeepsEveryPageTheWindowShowed) {
    startGame();
    startAtStory(g, platform, 0);
    hold(GetParam().keys);
    runFrames(600);  // ten seconds
    step(0);
    const auto passed = historyPages(comforts.history);
    ASSERT_GE(passed.size(), 4u);

    SideGame reader;
    reader.start();
    readPagesOneByOne(reader, 0, static_cast<int>(passed.size()));
    EXPECT_EQ(historyPages(reader.comforts->history), passed);

    step(keyBit(KEY_UP));
    ASSERT_TRUE(historyOpen());
    const std::vector<std::string> shown = panelLines();
    const std::vector<std::string>& newest = passed.back();
    ASSERT_GE(shown.size(), newest.size());
    EXPECT_TRUE(std::equal(newest.begin(), newest.end(), shown.end() - newest.size()));
}

INSTANTIATE_TEST_SUITE_P(Keys, HistoryWithKeyHeld,
                         ::testing::Values(HeldKeyCase{"SpaceHeld", kSpace},
                                           HeldKeyCase{"CtrlSkip", keyBit(KEY_LCTRL)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(History, InAStageDialogueOnlyTheWheelOpensItForTheArrowsFlyTheHeroine) {
    enterStage(1);
    const std::vector<std::string> first = readPage(dialogueTable());
    ASSERT_FALSE(first.empty());
    const int y = g.playerY;
    step(keyBit(KEY_UP));
    EXPECT_FALSE(historyOpen());
    EXPECT_LT(g.playerY, y);
    step(0);
    step(kWheelUp);
    ASSERT_TRUE(historyOpen());
    EXPECT_EQ(panelLines(), first);
}

}  // namespace
}  // namespace orv::test
