/*
 * Drives the music room scene frame by frame and reads back the texts, pictures and sounds of the
 * frame just run. SetUp opens the scene; the tests that play music put the selection on a row with
 * selectRow, then press or hold confirm. MusicRoomRow takes the rows of kRows through the same
 * course, locked first and then unlocked, except row 1, which is open from the start. Sound counts
 * cover the latest frame alone, so they are checked before the next step.
 */
#include <gtest/gtest.h>

#include "ExtrasFixture.h"

namespace orv::test {
namespace {

const std::string kLockedTitle = "----------------------------";

// `row` indexes both musicFlags and the drawn texts. `titleX` holds for the unlocked title only,
// since a locked row is drawn at x 250.
struct RowCase {
    std::string name;
    int row;
    std::string title;
    int titleX;
    std::string track;
};

const RowCase kRows[] = {
    {"OpeningSong", 0, "Sefnaril（歌　Corvane）", 260, "BGM\\op.ogg"},
    {"ThemePiano", 1, "Sefnaril（ピアノ）", 300, "BGM\\miraduna_piano.ogg"},
    {"ThemeBoss", 2, "Sefnaril（ボス）", 310, "BGM\\miraduna_boss.ogg"},
    {"FadingMemory", 3, "消えゆく記憶", 340, "BGM\\kieyukukioku.ogg"},
    {"FadingMemoryStrings", 4, "消えゆく記憶（ストリングス）", 270,
     "BGM\\kieyukukioku_strings.ogg"},
    {"FadingMemoryBoss", 5, "消えゆく記憶（ボス）", 310, "BGM\\kieyukukioku_boss.ogg"},
    {"ForestSpirit", 6, "森の精霊", 363, "BGM\\morinoseirei.ogg"},
    {"ForestSpiritBoss", 7, "森の精霊（ボス）", 330, "BGM\\morinoseirei_boss.ogg"},
    {"Sunlight", 8, "木漏れ日", 363, "BGM\\komorebi.ogg"},
    {"SunlightBoss", 9, "木漏れ日（ボス）", 330, "BGM\\komorebi_boss.ogg"},
    {"Sakura", 10, "櫻", 393, "BGM\\sakura.ogg"},
    {"SakuraBoss", 11, "櫻（ボス）", 360, "BGM\\sakura_boss.ogg"},
    {"Field", 12, "桜花爛漫", 363, "BGM\\oukaranman.ogg"},
    {"Runner", 13, "zuのテーマソング", 310, "BGM\\vovu_tema.ogg"},
};

class MusicRoom : public ExtrasFixture {
  protected:
    void SetUp() override {
        open(SCENE_MUSIC_ROOM);
        // With the lock at 0 the first confirm of a test counts at once.
        g.musicRoomLock = 0;
    }

    void selectRow(int row) {
        // Index and bar are set together: row 3 puts the bar at 120 + 30 x 3 = 210, level with
        // that row's text.
        g.musicIndex = row;
        g.musicBarY = 120 + 30 * row;
    }
};

class MusicRoomRow : public MusicRoom, public ::testing::WithParamInterface<RowCase> {};

TEST_P(MusicRoomRow, ListedAndPlayedOnceUnlocked) {
    const RowCase& row = GetParam();
    selectRow(row.row);
    step(kConfirm);
    const auto firstLine = drawsOf(DrawCall::Op::Text)[row.row];
    if (row.row == 1) {
        EXPECT_EQ(firstLine.text, row.title) << "the piano theme needs no unlocking";
    } else {
        EXPECT_EQ(firstLine.text, kLockedTitle);
        EXPECT_EQ(firstLine.x, 250);
        EXPECT_EQ(plays(kConfirmSound), 1);
        EXPECT_EQ(loops(row.track), 0) << "a locked row plays only the decide sound";
        EXPECT_EQ(musicStops(), 0);
        g.musicFlags[row.row] = 1;
        // The confirm that met the locked row is still down, so a frame without keys must pass
        // before the next press counts.
        step(0);
        step(kConfirm);
    }
    const auto line = drawsOf(DrawCall::Op::Text)[row.row];
    EXPECT_EQ(line.text, row.title);
    EXPECT_EQ(line.x, row.titleX);
    EXPECT_EQ(line.y, 120 + 30 * row.row);
    EXPECT_EQ(line.fontSize, 20);
    EXPECT_EQ(plays(kConfirmSound), 1);
    // One stop for each of the fourteen entries of kRows, the chosen track included.
    EXPECT_EQ(musicStops(), 14);
    EXPECT_EQ(loops(row.track), 1);
    ASSERT_FALSE(lastFrame().sounds.empty());
    EXPECT_EQ(lastFrame().sounds.back().sound, row.track) << "started after the others stopped";
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicRoomRow, ::testing::ValuesIn(kRows), CaseName());

TEST_F(MusicRoom, ListDrawnOverItsPicture) {
    step(0);
    const auto& frameDraws = lastFrame().draws;
    ASSERT_FALSE(frameDraws.empty());
    EXPECT_EQ(frameDraws[0].image, "bg\\bgm.bmp");
    EXPECT_FALSE(frameDraws[0].transparent);
    EXPECT_EQ(frameDraws[0].blendParam, 255);
    const auto texts = drawsOf(DrawCall::Op::Text);
    ASSERT_EQ(texts.size(), 14u);
    for (int row = 0; row < 14; ++row) EXPECT_EQ(texts[row].y, 120 + 30 * row);
}

TEST_F(MusicRoom, HoldingConfirmRestartsTheTrackOnlyOnce) {
    selectRow(1);
    step(kConfirm);
    EXPECT_EQ(loops(kThemePiano), 1);
    for (int frame = 0; frame < 60; ++frame) {
        step(kConfirm);
        EXPECT_EQ(loops(kThemePiano), 0) << "frame " << frame;
        EXPECT_EQ(plays(kConfirmSound), 0) << "frame " << frame;
    }
    step(0);
    step(kConfirm);
    EXPECT_EQ(loops(kThemePiano), 1) << "a new press restarts it";
}

TEST_F(MusicRoom, ConfirmHeldFromTheExtrasPlaysNothingUntilReleased) {
    g.musicRoomLock = 20;
    selectRow(1);
    stepFor(kConfirm, 60);
    EXPECT_EQ(loops(kThemePiano), 0);
    // The lock does not run down during the hold, so letting go, not waiting, is what makes the
    // next confirm count.
    EXPECT_EQ(g.musicRoomLock, 20);
    step(0);
    step(kConfirm);
    EXPECT_EQ(loops(kThemePiano), 1);
}

TEST_F(MusicRoom, TheChosenTrackPlaysOnIntoTheTitle) {
    selectRow(1);
    step(kConfirm);
    step(0);
    // With this set, confirm leaves for the title instead of starting row 1 again.
    g.musicOnBack = 1;
    step(kConfirm);
    EXPECT_EQ(g.scene, SCENE_TITLE);
    EXPECT_EQ(musicStops(), 0);
}

}  // namespace
}  // namespace orv::test
