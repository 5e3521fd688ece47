#include "menus/Gallery.h"

#include <algorithm>

#include "menus/KeyRepeat.h"
#include "menus/MenuHighlight.h"
#include "menus/MenuSound.h"
#include "menus/ReturnToTitle.h"

namespace orv {

namespace {

constexpr int kColumns = 3;

// The pictures of a page, first to last, fill its cells row by row from cell 0.
struct GalleryPage {
    int first, last;
};
constexpr GalleryPage kPages[2] = {{0, 8}, {9, 15}};

struct Cell {
    int x1, y1, x2, y2;
};
constexpr Cell kCells[9] = {
    {67, 79, 267, 229},  {302, 79, 502, 229},  {536, 79, 736, 229},
    {67, 240, 267, 390}, {302, 240, 502, 390}, {536, 240, 736, 390},
    {67, 402, 267, 552}, {302, 402, 502, 552}, {536, 402, 736, 552},
};

const Cell& cellOf(const GalleryPage& page, int picture) {
    return kCells[picture - page.first];
}

bool pictureUnlocked(const GameState& g, int picture) {
    return g.cgFlags[picture] == 1;
}

// Where a held direction takes the cursor, or -1 where it cannot go. Down from a row above a
// short bottom row lands on the bottom row's last picture.
int cursorTarget(const GalleryPage& page, int cursor, uint32_t direction) {
    const int bottomRowStart = page.first + (page.last - page.first) / kColumns * kColumns;
    switch (direction) {
        case BTN_DOWN:
            return cursor < bottomRowStart ? std::min(cursor + kColumns, page.last) : -1;
        case BTN_UP:
            return cursor >= page.first + kColumns ? cursor - kColumns : -1;
        case BTN_RIGHT:
            return cursor < page.last ? cursor + 1 : -1;
        case BTN_LEFT:
            return cursor > page.first ? cursor - 1 : -1;
        default:
            return -1;
    }
}

void expectPage(const GameState& g, Platform& platform, int pageIndex) {
    const GalleryPage& page = kPages[pageIndex];
    platform.expectImage(g.galleryPageImages[pageIndex], false);
    for (int picture = page.first; picture <= page.last; ++picture) {
        if (pictureUnlocked(g, picture)) platform.expectImage(g.cgImages[picture], false);
    }
}

void drawPage(const GameState& g, Platform& platform, const GalleryPage& page) {
    platform.setBlend(BLEND_ALPHA, 255);
    platform.drawImage(0, 0, g.galleryPageImages[g.galleryPage], false);
    for (int picture = page.first; picture <= page.last; ++picture) {
        if (!pictureUnlocked(g, picture)) continue;  // the page picture shows through
        const Cell& cell = cellOf(page, picture);
        platform.drawStretched(cell.x1, cell.y1, cell.x2, cell.y2, g.cgImages[picture], false);
    }
}

// Down: a row lower, or from the bottom row onto the page button (not while a picture is open).
// Its countdown runs in the same frame it is set.
void moveDown(GameState& g, Platform& platform, const GalleryPage& page) {
    if (g.galleryLock == 0) {
        const int target = cursorTarget(page, g.galleryCursor, BTN_DOWN);
        if (target >= 0) {
            g.galleryCursor = target;
            playEffect(g, platform, SE_CURSOR);
        } else if (g.galleryViewing == 0) {
            g.galleryMode = GALLERY_PAGE_BUTTON;
            playEffect(g, platform, SE_CURSOR);
        }
        g.galleryLock = kKeyRepeatFrames;
    }
    countDown(g.galleryLock);
}

// Up, right, left and confirm act when the countdown is out and otherwise count it down.
void actOnGridKey(GameState& g, Platform& platform, const GalleryPage& page, uint32_t button) {
    if (g.galleryLock > 0) {
        --g.galleryLock;
        return;
    }
    if (button == BTN_4) {
        g.galleryViewing = g.galleryViewing == 0 ? 1 : 0;
        playEffect(g, platform, SE_CONFIRM);
    } else if (const int target = cursorTarget(page, g.galleryCursor, button); target >= 0) {
        g.galleryCursor = target;
        playEffect(g, platform, SE_CURSOR);
    }
    g.galleryLock = kKeyRepeatFrames;
}

// The back button's choice: the gallery starts on its first page next time.
void leaveGallery(GameState& g, Platform& platform) {
    playEffect(g, platform, SE_CONFIRM);
    g.galleryCursor = 0;
    g.galleryMode = GALLERY_GRID;
    g.galleryPage = 0;
    returnToTitle(g);
}

// Esc on the grid closes the picture shown full screen, or else leaves as the back button does.
// Held, it acts once: its countdown is not counted down until it is let go.
void backOut(GameState& g, Platform& platform) {
    if (g.galleryLock != 0) return;
    if (g.galleryViewing == 1) {
        g.galleryViewing = 0;
        playEffect(g, platform, SE_CONFIRM);
        g.galleryLock = kKeyRepeatFrames;
    } else {
        leaveGallery(g, platform);
    }
}

// The grid's keys in the order they are tested; the first one held acts.
uint32_t firstGridKeyHeld(uint32_t pad) {
    for (uint32_t button : {BTN_DOWN, BTN_UP, BTN_RIGHT, BTN_LEFT, BTN_4, BTN_3}) {
        if (pad & button) return button;
    }
    return 0;
}

void runGrid(GameState& g, Platform& platform, const GalleryPage& page, uint32_t pad) {
    const uint32_t button = firstGridKeyHeld(pad);
    if (button == BTN_DOWN) {
        moveDown(g, platform, page);
    } else if (button == BTN_3) {
        backOut(g, platform);
    } else if (button != 0) {
        actOnGridKey(g, platform, page, button);
    } else {
        g.galleryLock = 0;
    }

    const Cell& cell = cellOf(page, g.galleryCursor);
    platform.drawImage(cell.x1, cell.y1, g.galleryCursorImage, true);
    if (g.galleryViewing == 1) {
        // The view follows the cursor and closes on a picture the story has not shown yet.
        if (pictureUnlocked(g, g.galleryCursor)) {
            platform.drawImage(0, 0, g.cgImages[g.galleryCursor], false);
        } else {
            g.galleryViewing = 0;
        }
    }
}

// The page button turns to the other page; no countdown is consulted on the buttons. Esc leaves.
void runPageButton(GameState& g, Platform& platform, uint32_t pad) {
    drawHighlight(platform, 373, 557, 425, 584);
    expectPage(g, platform, g.galleryPage == 0 ? 1 : 0);
    if (pad & BTN_3) {
        leaveGallery(g, platform);
    } else if (pad & BTN_UP) {
        playEffect(g, platform, SE_CURSOR);
        g.galleryLock = kKeyRepeatFrames;
        g.galleryMode = GALLERY_GRID;
    } else if (pad & BTN_4) {
        playEffect(g, platform, SE_CONFIRM);
        g.galleryMode = GALLERY_GRID;
        g.galleryPage = g.galleryPage == 0 ? 1 : 0;
        g.galleryCursor = kPages[g.galleryPage].first;
    } else if (pad & BTN_RIGHT) {
        g.galleryMode = GALLERY_BACK_BUTTON;
        playEffect(g, platform, SE_CURSOR);
    }
}

void runBackButton(GameState& g, Platform& platform, uint32_t pad) {
    drawBackButtonHighlight(platform);
    if (pad & (BTN_4 | BTN_3)) {
        leaveGallery(g, platform);
    } else if (pad & BTN_LEFT) {
        g.galleryMode = GALLERY_PAGE_BUTTON;
        playEffect(g, platform, SE_CURSOR);
    }
}

void runPage(GameState& g, Platform& platform) {
    const GalleryPage& page = kPages[g.galleryPage];
    drawPage(g, platform, page);
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    if (g.galleryMode == GALLERY_GRID) runGrid(g, platform, page, pad);
    if (g.galleryMode == GALLERY_PAGE_BUTTON) runPageButton(g, platform, pad);
    if (g.galleryMode == GALLERY_BACK_BUTTON) runBackButton(g, platform, pad);
}

}  // namespace

void expectGalleryOpening(const GameState& g, Platform& platform) {
    expectPage(g, platform, 0);
}

void runGalleryFrame(GameState& g, Platform& platform) {
    // Turning from the first page to the second shows the second in the same frame.
    if (g.galleryPage == 0) runPage(g, platform);
    if (g.galleryPage == 1) runPage(g, platform);
}

}  // namespace orv
