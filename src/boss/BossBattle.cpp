/*
 * Runs a boss battle on the shared GameState, from setup to defeat. Entering one resets the boss
 * and hands play to the dialogue; each battle frame then draws the boss, runs its script, draws
 * the gauge and checks for defeat. The boss index selects start values, script and images alike,
 * so all three keep one order.
 */
#include "boss/BossBattle.h"

#include "boss/FifthBoss.h"
#include "boss/FirstBoss.h"
#include "boss/FourthBoss.h"
#include "boss/SecondBoss.h"
#include "boss/ThirdBoss.h"
#include "field/BulletPool.h"

namespace orv {

namespace {

constexpr int kBossCount = 5;

struct BossStart {
    double x, y;
    int32_t hp;
};

constexpr BossStart kBossStarts[kBossCount] = {
    {250, -200, 1040}, {250, -200, 1040}, {250, -150, 1040}, {250, -200, 1040}, {250, -200, 2080},
};

using BossScript = void (*)(GameState& g, Platform& platform);

constexpr BossScript kBossScripts[kBossCount] = {
    runFirstBoss, runSecondBoss, runThirdBoss, runFourthBoss, runFifthBoss,
};

constexpr int kFirstGaugeSteps = 1040;

bool knownBoss(int32_t bossIndex) {
    return bossIndex >= 0 && bossIndex < kBossCount;
}

void drawBoss(GameState& g, Platform& platform) {
    // Three pictures of 10 frames each: frame 25 of the cycle gives 2, so boss 1 shows image 1 * 3
    // + 2 = 5.
    g.bossFrame = g.frameCounter % 30 / 10;
    g.bossSprite =
        knownBoss(g.bossIndex) ? g.bossImages[g.bossIndex * 3 + g.bossFrame] : kInvalidHandle;
    // The shot test in the script sets the flash after this draw, so a hit shows one frame later
    // and lasts one frame.
    if (g.bossFlash == 1) {
        platform.setBlend(BLEND_ADD, 255);
        --g.bossFlash;
    } else {
        platform.setBlend(BLEND_NONE, 255);
        platform.setBlend(BLEND_ALPHA, 255);
    }
    platform.drawRotated(static_cast<int>(g.bossX), static_cast<int>(g.bossY), g.bossScale.value(),
                         0.0, g.bossSprite, true, false);
}

// One step per hit point, a pixel for every two; points past 1040 fill a second bar below.
void drawBossGauge(const GameState& g, Platform& platform) {
    int k = 0;
    for (int i = 0; i < g.bossHp; ++i) {
        if (i % 2 == 0) ++k;
        const bool firstBar = i < kFirstGaugeSteps;
        // At i = 1040 k is 521, and taking off 520 gives x = 11, the column where the first bar
        // starts.
        const int x = firstBar ? 10 + k : 10 + k - kFirstGaugeSteps / 2;
        const int hp_y = firstBar ? 10 : 30;
        platform.setBlend(BLEND_ALPHA, 100);
        platform.drawImage(x, hp_y, g.hpGaugeImage, true);
    }
}

void checkBossDefeated(GameState& g) {
    if (g.bossHp > 0) return;
    // Stops runBossBattle at its first test from now on, so the score is added once per battle.
    g.bossActive = 0;
    g.score += 1000;
    g.playMode = PLAY_DIALOGUE;
}

}  // namespace

void enterBossBattle(GameState& g, int bossIndex) {
    g.bossIndex = bossIndex;
    g.savedStageFrame = 0;
    g.bossActive = 1;
    g.playMode = PLAY_DIALOGUE;
    // An unknown index would read outside the table, so it takes the values of boss 0.
    const BossStart& start = kBossStarts[knownBoss(bossIndex) ? bossIndex : 0];
    g.bossX = start.x;
    g.bossY = start.y;
    g.bossHp = start.hp;
    g.bossExplosion = 0;
    // A battle left while the second boss was swollen must not leave later bosses unhittable.
    g.bossScale = Scale::fromUnits(1);
    clearBossBullets(g);
}

void runBossBattle(GameState& g, Platform& platform) {
    if (g.bossActive != 1) return;
    drawBoss(g, platform);
    if (knownBoss(g.bossIndex) && kBossScripts[g.bossIndex]) {
        kBossScripts[g.bossIndex](g, platform);
    }
    drawBossGauge(g, platform);
    checkBossDefeated(g);
}

void drawBossExplosion(GameState& g, Platform& platform) {
    if (g.bossExplosion >= kBossExplosionFrames) return;
    if (g.bossExplosion == 1) platform.playSound(g.seHandles[SE_BOSS_EXPLOSION], PlayType::Once);
    // Steps before drawing: the first call shows image 0, the second plays the sound and shows
    // image 1, and the step to 40 shows image 39.
    ++g.bossExplosion;
    platform.setBlend(BLEND_ADD, 255);
    platform.drawRotated(static_cast<int>(g.bossX), static_cast<int>(g.bossY), g.bossScale.value(),
                         0.0, g.explosionImages[g.bossExplosion - 1], true, false);
}

void clearBossBullets(GameState& g) {
    // Callers that clear the bullets also restart the boss's timeline.
    g.bossTimer = 0;
    BulletPool& pool = g.bossBullets;
    for (int s = 0; s < pool.liveEnd; ++s) {
        Bullet& bullet = pool.slots[s];
        if (bullet.active != 1) continue;
        bullet.active = 0;
        bullet.age = 0;
    }
    trimLiveEnd(pool);
}

}  // namespace orv
