#include "boss/FifthBossVolleys.h"

#include <cmath>
#include <numbers>

#include "boss/BossTimeline.h"
#include "boss/BossVolley.h"
#include "boss/BulletPictures.h"
#include "boss/FourthBossVolleys.h"

namespace orv {

namespace {

using std::numbers::pi;

enum FifthBossKind : int32_t { FAN = 1, RING = 2, CURTAIN = 3, PIXEL = 4, MAZE = 5 };

// Fires row `bitmapRow` of a picture, one column j after another: a gap advances the column, an
// 's' places a bullet for column j through `place` and advances it, and the 0 of an empty row
// does neither. A bullet that finds the pool full is dropped without advancing the column, so
// the rest of the row shifts by one. `stage` runs for each column before its cell is read.
template <typename Stage, typename Place>
void fireRow(GameState& g, Platform& platform, const BulletPicture& picture, Stage stage,
             Place place) {
    BossVolley volley(g, platform);
    for (int j = 0; j < kPictureColumns; ++j) {
        stage(volley, j);
        g.bitmapCell = pictureCell(picture, g.bitmapRow, g.bitmapColumn);
        if (g.bitmapCell == ' ') {
            g.bitmapColumn += 1;
        } else if (g.bitmapCell == 's') {
            const int32_t slot = placeFreshBullet(g, volley);
            if (slot < 0) continue;
            place(g.bossBullets.slots[slot], slot, j);
            g.bitmapColumn += 1;
        }
    }
    g.bitmapColumn = 0;
    g.bitmapRow += 1;
}

// P1: the row spreads as a fan below the boss, from 36 degrees to about 160; each row trails
// the one before, so the picture appears in polar form, first row outermost.
void fanRow(GameState& g, Platform& platform, int32_t) {
    fireRow(
        g, platform, fanPicture,
        [](BossVolley& volley, int j) { volley.stageAngle(j, pi / 5 + 2 * pi * j / 258); },
        [&g](Bullet& b, int32_t slot, int j) {
            aimFromSlot(g, j, slot);
            b.angle = std::atan2(b.dirY, b.dirX);
            b.kind = FAN;
        });
}

// P3: the row appears above the top edge, 10 pixels a column, and falls.
void curtainRow(GameState& g, Platform& platform, const BulletPicture& picture, int32_t kind) {
    fireRow(
        g, platform, picture, [](BossVolley&, int) {},
        [kind](Bullet& b, int32_t, int j) {
            b.x = 10 * j - 130;
            b.y = -50;
            b.kind = kind;
        });
}

void fallingCurtain(GameState& g, Platform& platform, int32_t) {
    curtainRow(g, platform, fallPicture, CURTAIN);
}

void fallingMaze(GameState& g, Platform& platform, int32_t) {
    curtainRow(g, platform, mazeMap, MAZE);
}

// P2: 50 bullets from the boss in one of three colours; the colour decides how they change
// course later.
void ringOfFifty(GameState& g, Platform& platform, int32_t) {
    constexpr int kMembers = 50;
    BossVolley volley(g, platform);
    g.bossColour = platform.random(2);
    for (int j = 0; j < kMembers; ++j) {
        volley.stageAngle(j, 2 * pi * j / kMembers);
        const int32_t slot = placeFreshBullet(g, volley);
        if (slot < 0) continue;
        Bullet& b = g.bossBullets.slots[slot];
        b.image = g.bossColour;
        aimFromSlot(g, j, slot);
        b.angle = std::atan2(b.dirY, b.dirX);
        b.speed = 3.0;
        b.kind = RING;
    }
}

// P4: every pure-red pixel of "chara\danmaku.bmp" becomes a bullet on a 10-pixel lattice. Each
// pixel read takes the lowest free slot and restarts the sound, and the slot's angle, which
// turns by 2 pi / 178 from one slot to the next, is the bullet's later flight direction.
void pixelGrid(GameState& g, Platform& platform, int32_t) {
    constexpr int kSide = 50;
    BossVolley volley(g, platform);
    for (int px = 0; px < kSide; ++px) {
        for (int py = 0; py < kSide; ++py) {
            g.pixelRed = platform.softImagePixel(g.danmakuImage, px, py).r;
            g.pictureGrid[px][py] = g.pixelRed == 255 ? 1 : 0;
            const int32_t slot = volley.place();
            if (slot < 0) continue;
            Bullet& b = g.bossBullets.slots[slot];
            b.angle = 2 * pi * slot / 178;
            if (g.pictureGrid[px][py] != 1) continue;
            b.age = 0;
            b.active = 1;
            b.x = 10 * px + 25;
            b.y = 10 * py + 30;
            b.dirX = std::cos(b.angle);
            b.dirY = std::sin(b.angle);
            b.kind = PIXEL;
        }
    }
}

// P1 skips timer 349, where its rows start again; P3 fires the curtain picture in its first
// stretch and the maze in its second.
constexpr Spawner kSpawners[] = {
    {200, 348, 0, 3, fanRow},           {350, 599, 0, 3, fanRow},         // P1
    {200, 1899, 1, 70, ringOfFifty},                                      // P2
    {1300, 1949, 2, 5, fallingCurtain}, {2400, 2899, 2, 5, fallingMaze},  // P3
    {2000, 2099, 3, 200, pixelGrid},                                      // P4
};

constexpr int32_t kRowResets[] = {349, 1299, 1999};

}  // namespace

void runFifthBossSpawners(GameState& g, Platform& platform, int32_t t) {
    for (int32_t reset : kRowResets) {
        if (t == reset) g.bitmapRow = 0;
    }
    runSpawners(g, platform, kSpawners, t);
}

}  // namespace orv
