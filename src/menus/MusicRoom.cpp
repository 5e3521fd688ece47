/*
 * Shows the list of tracks and plays the one confirmed. Each frame draws the picture and the
 * titles, then hands the pad to the shared list code, which moves the cursor through the
 * game-state fields named in kMusicList; the code here only acts on a confirmed row. One row
 * number indexes the titles, the tracks and the unlock flags alike, so their order must agree.
 */
#include "menus/MusicRoom.h"

#include <string>

#include "menus/MenuHighlight.h"
#include "menus/MenuList.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "platform/Cp932.h"
#include "state/Music.h"

namespace orv {

namespace {

constexpr int kFirstRowY = 120;
constexpr MenuList kMusicList{&GameState::musicIndex,
                              &GameState::musicOnBack,
                              &GameState::musicBarY,
                              &GameState::musicRoomLock,
                              kFirstRowY,
                              kMusicFlagCount - 1,
                              SE_CURSOR};
// Row 1, the theme on the piano, is listed from the start; the others need their flag.
constexpr int kAlwaysUnlockedRow = 1;

struct MusicRow {
    PlacedText title;
    Bgm track;
};

// Uses the same start and spacing as the list's bar, so bar and title line up: row 3 stands at 120
// + 30 * 3 = 210.
constexpr int rowY(int row) {
    return kFirstRowY + kMenuRowSpacing * row;
}

constexpr int kTitleSize = 20;

// Row order is also the order of g.musicFlags, so a row moved here would be opened by another
// track's flag.
const MusicRow kRows[kMusicFlagCount] = {
    {placeCentred(260, rowY(0), kTitleSize, "Sefnaril（歌　Corvane）"), BGM_OPENING},
    {placeCentred(300, rowY(1), kTitleSize, "Sefnaril（ピアノ）"), BGM_THEME_PIANO},
    {placeCentred(310, rowY(2), kTitleSize, "Sefnaril（ボス）"), BGM_BOSS_5},
    {placeCentred(340, rowY(3), kTitleSize, "消えゆく記憶"), BGM_FADING_MEMORY},
    {placeCentred(270, rowY(4), kTitleSize, "消えゆく記憶（ストリングス）"),
     BGM_FADING_MEMORY_STRINGS},
    {placeCentred(310, rowY(5), kTitleSize, "消えゆく記憶（ボス）"), BGM_BOSS_1},
    {placeCentred(363, rowY(6), kTitleSize, "森の精霊"), BGM_FOREST_SPIRIT},
    {placeCentred(330, rowY(7), kTitleSize, "森の精霊（ボス）"), BGM_BOSS_4},
    {placeCentred(363, rowY(8), kTitleSize, "木漏れ日"), BGM_SUNLIGHT},
    {placeCentred(330, rowY(9), kTitleSize, "木漏れ日（ボス）"), BGM_BOSS_3},
    {placeCentred(393, rowY(10), kTitleSize, "櫻"), BGM_SAKURA},
    {placeCentred(360, rowY(11), kTitleSize, "櫻（ボス）"), BGM_BOSS_2},
    {placeCentred(363, rowY(12), kTitleSize, "桜花爛漫"), BGM_FIELD},
    {placeCentred(310, rowY(13), kTitleSize, "zuのテーマソング"), BGM_RUNNER},
};

constexpr int kLockedTitleX = 250;
const std::string kLockedTitle = utf8ToCp932("----------------------------");

bool rowUnlocked(const GameState& g, int row) {
    return row == kAlwaysUnlockedRow || g.musicFlags[row] == 1;
}

void drawList(const GameState& g, Platform& platform) {
    const auto language = static_cast<Language>(g.language);
    setMenuFont(platform, kTitleSize, language);
    for (int row = 0; row < kMusicFlagCount; ++row) {
        if (rowUnlocked(g, row)) {
            drawPlacedText(platform, kRows[row].title, kMenuWhite, language);
        } else {
            // A locked row keeps its place but shows dashes from a fixed x instead of its title.
            platform.drawText(kLockedTitleX, rowY(row), kLockedTitle.c_str(), kMenuWhite);
        }
    }
}

// Confirm starts the track from its beginning once per press: the countdown of 1 is not counted
// down while the key stays held, and letting go clears it.
void playRow(GameState& g, Platform& platform) {
    // The confirm sound plays for a locked row too, but the music then goes on unchanged.
    playEffect(g, platform, SE_CONFIRM);
    if (rowUnlocked(g, g.musicIndex)) {
        // Tracks loop, so the one playing is stopped first or both would sound together.
        stopAllMusic(g, platform);
        platform.playSound(g.bgmHandles[kRows[g.musicIndex].track], PlayType::Loop);
    }
    g.musicRoomLock = 1;
}

}  // namespace

void runMusicRoomFrame(GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, 255);
    platform.drawImage(0, 0, g.musicRoomImage, false);
    drawList(g, platform);
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    // Leaving by the back button keeps the chosen track playing into the title.
    if (g.musicOnBack == 0) {
        // Drawn after the titles, so the translucent bar tints the chosen one.
        drawRowHighlight(platform, g.musicBarY);
        if (runMenuListRows(g, platform, kMusicList, pad)) playRow(g, platform);
    } else {
        runMenuListBackButton(g, platform, kMusicList, pad);
    }
}

}  // namespace orv
