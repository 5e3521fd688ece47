#include <gtest/gtest.h>

#include <tuple>

#include "ExtrasFixture.h"

namespace orv::test {
namespace {

using Line = std::tuple<std::string, int, int>;  // text, x, y

struct CreditsPage {
    int firstFrame, lastFrame;  // counted from 1, the credits' first frame
    std::vector<Line> lines;
};

const CreditsPage kPages[] = {
    {600, 1000, {{"イラスト・脚本・音楽・プログラム", 190, 250}, {"Tarnwick", 360, 350}}},
    {1100, 1500, {{"開発言語（ライブラリ）", 280, 250}, {"C++（SDL）", 300, 350}}},
    {1600, 2000, {{"使用したフリーソフト", 290, 250}, {"Beam2002", 350, 350}}},
    {2100,
     2500,
     {{"主題歌", 360, 200},
      {"タイトル『Sefnaril』", 260, 300},
      {"歌　Corvane（Ostrel様）", 260, 350}}},
    {2600,
     3000,
     {{"この度は『Orvenna』をプレイして頂き", 170, 250}, {"有り難うございます。", 290, 350}}},
};

constexpr int kHandBackFrame = 3100;

std::vector<Line> expectedLines(int frame) {
    for (const CreditsPage& page : kPages) {
        if (frame >= page.firstFrame && frame <= page.lastFrame) return page.lines;
    }
    return {};  // black between pages
}

class Credits : public ExtrasFixture {
  protected:
    // The story's credits letter hands over with the frame counter at 0 and the music stopped.
    void beginCredits() {
        g.scene = SCENE_CREDITS;
        g.frameCounter = 0;
        g.storyChapter = 5;
        g.storyRow = 120;
    }

    std::vector<Line> linesDrawn() const {
        std::vector<Line> lines;
        for (const DrawCall& draw : drawsOf(DrawCall::Op::Text)) {
            EXPECT_EQ(draw.fontSize, 25);
            EXPECT_EQ(draw.colour, (Colour{255, 255, 255}));
            lines.emplace_back(draw.text, draw.x, draw.y);
        }
        return lines;
    }

    // Runs the credits from their first frame to the hand-back, checking every frame.
    void expectFullStaffRoll() {
        for (int frame = 1; frame <= kHandBackFrame; ++frame) {
            step(0);
            ASSERT_EQ(linesDrawn(), expectedLines(frame)) << "frame " << frame;
            // The theme starts over on frames 41 to 51 and plays on from there.
            EXPECT_EQ(loops(kThemePiano), frame >= 41 && frame <= 51 ? 1 : 0) << "frame " << frame;
            const bool stopsMusic = frame == 1 || frame == kHandBackFrame;
            EXPECT_EQ(musicStops(), stopsMusic ? 14 : 0) << "frame " << frame;
            if (frame < kHandBackFrame) {
                ASSERT_EQ(g.scene, SCENE_CREDITS) << "frame " << frame;
            }
        }
        EXPECT_EQ(g.scene, SCENE_STORY);
        EXPECT_EQ(g.storyChapter, 6) << "the epilogue";
        EXPECT_EQ(g.storyRow, 0);
    }
};

TEST_F(Credits, RollInFullAndLeadIntoTheEpilogueAtEveryEndingOfOneRun) {
    startGame();
    for (int ending = 1; ending <= 2; ++ending) {
        SCOPED_TRACE("ending " + std::to_string(ending));
        beginCredits();
        expectFullStaffRoll();
    }
}

}  // namespace
}  // namespace orv::test
