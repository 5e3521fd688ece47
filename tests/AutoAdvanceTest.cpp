/*
 * Runs the dialogue with auto-advance switched by its key and watches when the story row changes.
 * A helper measures how long each finished page stands, and the tests compare that with the page's
 * length, check the toggle and its on-screen mark in both languages, and replay recorded keys in a
 * second game. The key acts on a fresh press, so a test must release it before pressing again.
 */
#include <algorithm>

#include "ComfortsFixture.h"
#include "StageFixture.h"
#include "state/Language.h"
#include "story/TextEngine.h"

namespace orv::test {
namespace {

constexpr int kLongestPageFrames = 2000;
// Integer division makes this 16, not 16.67.
constexpr int kFrameMs = 1000 / 60;

class AutoAdvance : public StageFixture {
  protected:
    struct Wait {
        int characters;
        int frames;  // from the page standing complete to its turn
    };

    // With auto-advance on in the stage's opening dialogue and nothing held: how long each page
    // waited.
    std::vector<Wait> pageWaits(int pages) {
        // May return fewer waits than asked for, as it stops when the chapter moves on. Both inner
        // loops are capped, so a page that never completes or turns cannot hang the test.
        std::vector<Wait> waits;
        hold(0);
        while (static_cast<int>(waits.size()) < pages && g.chapter == 0) {
            int frame = 0;
            while (readerWait(g, dialogueTable()) != ReaderWait::AtPageEnd &&
                   frame++ < kLongestPageFrames) {
                runFrames(1);
            }
            int characters = 0;
            // Counts three bytes a character, as kana and kanji take in UTF-8: a line of 30 bytes
            // is 10 characters.
            for (const std::string& line : windowLines(g)) characters += line.size() / 3;
            const int row = g.storyRow;
            int waited = 0;
            while (g.storyRow == row && g.chapter == 0 && waited < kLongestPageFrames) {
                runFrames(1);
                ++waited;
            }
            waits.push_back({characters, waited});
        }
        return waits;
    }
};

TEST_F(AutoAdvance, TurnsAShortPageSoonerThanALongOne) {
    enterStage(1);
    step(kAutoKey);
    ASSERT_TRUE(comforts.autoAdvance.on);
    std::vector<Wait> waits = pageWaits(4);
    ASSERT_GE(waits.size(), 2u);
    for (const Wait& wait : waits) {
        // 1.2 s and 50 ms a character at the middle speed, counted in frames of the dialogue.
        const int expected = (1200 + 50 * wait.characters) / kFrameMs;
        EXPECT_NEAR(wait.frames, expected, 3) << wait.characters << " characters";
    }
    std::sort(waits.begin(), waits.end(),
              [](const Wait& a, const Wait& b) { return a.characters < b.characters; });
    // Without pages of different length the last comparison would mean nothing.
    ASSERT_LT(waits.front().characters, waits.back().characters);
    EXPECT_LT(waits.front().frames, waits.back().frames);
}

TEST_F(AutoAdvance, IsOffAtStartUpAndAToggles) {
    enterStage(1);
    EXPECT_FALSE(comforts.autoAdvance.on);
    hold(0);
    runFrames(5);
    const int row = g.storyRow;
    runFrames(1000);
    EXPECT_EQ(g.storyRow, row);  // nothing turns the page
    step(kAutoKey);
    EXPECT_TRUE(comforts.autoAdvance.on);
    step(kAutoKey);  // held on: not a second press
    EXPECT_TRUE(comforts.autoAdvance.on);
    step(0);
    step(kAutoKey);
    EXPECT_FALSE(comforts.autoAdvance.on);
}

TEST_F(AutoAdvance, ShowsItsMarkWhileOn) {
    enterStage(1);
    step(0);
    EXPECT_TRUE(draws("chara\\auto.bmp").empty());
    step(kAutoKey);
    EXPECT_EQ(draws("chara\\auto.bmp").size(), 1u);
}

TEST_F(AutoAdvance, ShowsItsEnglishMarkInEnglish) {
    // Set before the stage is entered, so the whole stage runs in English.
    g.language = LANGUAGE_ENGLISH;
    enterStage(1);
    step(kAutoKey);
    EXPECT_EQ(draws("en\\chara\\auto.bmp").size(), 1u);
    EXPECT_TRUE(draws("chara\\auto.bmp").empty());
}

TEST_F(AutoAdvance, ItsPressesAreRecordedAndReplayWithoutIt) {
    enterStage(1);
    std::vector<KeySet> recorded;
    hold(kAutoKey);
    for (int frame = 0; frame < 400; ++frame) {
        runFrames(1);
        // Read after the frame and before the release, so presses added by auto-advance are kept
        // too.
        recorded.push_back(platform.heldKeys());
        hold(0);
    }
    ASSERT_GE(g.storyRow, 2);  // a page turned by auto-advance
    ASSERT_TRUE(std::any_of(recorded.begin(), recorded.end(),
                            [](KeySet keys) { return (keys & kSpace) != 0; }));

    SideGame replay;
    replay.start();
    replay.g.chapter = 0;
    replay.g.playMode = PLAY_DIALOGUE;
    enterStageFromStory(replay.g, replay.platform);
    // With the auto key masked out, only the recorded presses can turn pages; the equal dumps show
    // that they suffice.
    for (KeySet keys : recorded) replay.step(keys & ~kAutoKey);
    EXPECT_FALSE(replay.comforts->autoAdvance.on);
    EXPECT_EQ(dumpOf(replay.g), dumpOf(g));
}

}  // namespace
}  // namespace orv::test
