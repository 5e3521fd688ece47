/*
 * Runs the extras menu for one frame: draws the background and the four items, then passes the pad
 * to the shared list code for either the rows or the back button. A chosen row reaches chooseItem,
 * which switches g.scene and prepares the state the next screen starts from.
 */
#include "menus/ExtrasMenu.h"

#include "menus/Gallery.h"
#include "menus/KeyRepeat.h"
#include "menus/MenuHighlight.h"
#include "menus/MenuList.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"

namespace orv {

namespace {

// Member pointers let the shared list code work on this menu's own GameState fields. The 240
// matches the y of the first entry in kItems.
constexpr MenuList kExtrasList{&GameState::extrasIndex,
                               &GameState::extrasOnBack,
                               &GameState::extrasBarY,
                               &GameState::extrasLock,
                               240,
                               EXTRAS_HIGH_SCORES,
                               SE_CONFIRM};
constexpr int kRunnerPrologueChapter = 7;
constexpr Colour kLockedGrey{155, 155, 155};
constexpr int kItemSize = 20;

// Indexed by ExtrasItem, so the order must follow that enum.
const PlacedText kItems[] = {
    placeCentred(340, 240, kItemSize, "イラスト鑑賞"),
    placeCentred(363, 270, kItemSize, "音楽鑑賞"),
    placeCentred(330, 300, kItemSize, "走れ！zazu"),
    placeCentred(380, 330, kItemSize, "得点"),
};

bool runnerUnlocked(const GameState& g) {
    return g.stageRecords.gameCleared == 1;
}

void drawItems(const GameState& g, Platform& platform) {
    const auto language = static_cast<Language>(g.language);
    setMenuFont(platform, kItemSize, language);
    for (int item = EXTRAS_GALLERY; item <= EXTRAS_HIGH_SCORES; ++item) {
        const bool greyed = item == EXTRAS_RUNNER && !runnerUnlocked(g);
        drawPlacedText(platform, kItems[item], greyed ? kLockedGrey : kMenuWhite, language);
    }
}

// Hands the next screen a full countdown, so that the confirm still held does not act there.
void openScreen(GameState& g, Platform& platform, int32_t& screenLock, Scene screen) {
    playEffect(g, platform, SE_CONFIRM);
    // The gallery, for one, counts this down while confirm stays held and clears it once no grid
    // key is down, so a fresh press acts at once.
    screenLock = kKeyRepeatFrames;
    g.scene = screen;
}

void chooseItem(GameState& g, Platform& platform) {
    switch (g.extrasIndex) {
        case EXTRAS_GALLERY:
            openScreen(g, platform, g.galleryLock, SCENE_GALLERY);
            break;
        case EXTRAS_MUSIC_ROOM:
            openScreen(g, platform, g.musicRoomLock, SCENE_MUSIC_ROOM);
            break;
        case EXTRAS_RUNNER:
            // A locked runner gives no sound and leaves the scene as it is.
            if (!runnerUnlocked(g)) break;
            playEffect(g, platform, SE_CONFIRM);
            g.storyChapter = kRunnerPrologueChapter;  // its last row starts the runner
            g.fadeAlpha = 0;
            g.scene = SCENE_STORY;
            break;
        case EXTRAS_HIGH_SCORES:
            openScreen(g, platform, g.scoresLock, SCENE_HIGH_SCORES);
            break;
        default:
            break;
    }
}

}  // namespace

void runExtrasFrame(GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, 255);
    platform.drawImage(0, 0, g.extrasImage, false);
    drawItems(g, platform);
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    if (g.extrasOnBack == 0) {
        // Asked for on each frame the cursor rests here, and before the rows run, so the request
        // is also made on the frame that opens the gallery.
        if (g.extrasIndex == EXTRAS_GALLERY) expectGalleryOpening(g, platform);
        if (runMenuListRows(g, platform, kExtrasList, pad)) chooseItem(g, platform);
        // Drawn after the rows have run, so it uses the bar position they leave behind.
        drawRowHighlight(platform, g.extrasBarY);
    } else {
        runMenuListBackButton(g, platform, kExtrasList, pad);
    }
}

}  // namespace orv
