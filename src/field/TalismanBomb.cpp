#include <iterator>

#include "field/BulletPool.h"
#include "field/Player.h"

namespace orv {

namespace {

constexpr int kBombFrames = 150;
constexpr int kDamageFrom = 5;
constexpr int kCutInStartX = 550;
constexpr int kCutInStopX = 10;
constexpr int kCutInStep = 10;
constexpr int kEnemyDamage = 10;
constexpr int kBossDamage = 30;

// The four characters of the exorcism appear one by one while the cut-in slides.
struct ExorcismCharacter {
    int shownFrom;  // bombTimer at which it appears (with its sound) and stays
    int x, y;
};
constexpr ExorcismCharacter kExorcism[4] = {{50, 250, 0}, {40, 250, 300}, {30, 0, 0}, {20, 0, 300}};

void startBomb(GameState& g, Platform& platform) {
    g.bombTimer = kBombFrames;
    g.talismans -= 1;
    g.cutInX = kCutInStartX;
    g.invulnerableFrames = kInvulnerableAfterHit;
    g.bombFrame = 0;
    platform.rumble(kRumbleStrength, kRumbleMs);
    platform.playSound(g.seHandles[SE_TALISMAN], PlayType::Once);
}

void drawCutIn(GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, 256);
    platform.drawImage(g.cutInX, 0, g.talismanCutInImage, true);
    for (int i = 0; i < 4; ++i) {
        const ExorcismCharacter& c = kExorcism[i];
        if (g.bombTimer == c.shownFrom) {
            platform.playSound(g.seHandles[SE_EXORCISM], PlayType::Once);
        }
        if (g.bombTimer <= c.shownFrom) platform.drawImage(c.x, c.y, g.exorcismImages[i], true);
    }
    if (g.cutInX > kCutInStopX) g.cutInX -= kCutInStep;
}

// The blast sets no blend of its own: it shows under the last one this frame set.
void drawBlast(GameState& g, Platform& platform) {
    if (g.bombTimer == kBombCutInEnd) platform.playSound(g.seHandles[SE_FINISHER], PlayType::Once);
    if (g.bombFrame < std::ssize(g.bombImages) - 1) g.bombFrame += 1;
    platform.drawImage(25, 19, g.bombImages[g.bombFrame], true);
}

// Every boss bullet slot is wiped, not only the live ones: spawns keep the fields a slot already
// holds, so stale values of freed slots would otherwise show again.
void wipeBossBullets(GameState& g) {
    for (Bullet& b : g.bossBullets.slots) {
        b.active = 0;
        b.x = b.y = 0;
        b.dirX = b.dirY = 0;
        b.angle = 0;
        b.image = 0;
        b.turnX = b.turnY = 0;
        b.kind = 0;
        b.age = 0;
    }
    g.bossBullets.liveEnd = 0;
}

void applyBlastDamage(GameState& g) {
    if (g.playMode == PLAY_FIELD) {
        for (Enemy& enemy : g.enemies) enemy.hp -= kEnemyDamage;
        for (BulletPool& pool : g.enemyBullets) freeAllSlots(pool);
    } else if (g.playMode == PLAY_BOSS) {
        g.bossHp -= kBossDamage;
    }
    wipeBossBullets(g);
}

}  // namespace

void runTalismanBomb(GameState& g, Platform& platform) {
    // A dialogue holds a running bomb where it is.
    if (g.playMode == PLAY_DIALOGUE) return;

    // Keyboard X, then pad button 3: the second finds the bomb running, so one frame uses at
    // most one talisman.
    const bool triggers[2] = {platform.keyDown(SCAN_X),
                              (platform.readPad(INPUT_PAD1) & BTN_3) != 0};
    for (bool held : triggers) {
        if (held && g.bombTimer == 0 && g.talismans > 0) startBomb(g, platform);
    }

    if (g.bombTimer <= 0) return;
    if (g.bombTimer > kBombCutInEnd) drawCutIn(g, platform);
    if (g.bombTimer <= kBombCutInEnd) drawBlast(g, platform);
    if (g.bombTimer <= kDamageFrom) applyBlastDamage(g);
    g.bombTimer -= 1;
}

}  // namespace orv
