/*
 * Runs one stage frame: paints and scrolls the background, steps the heroine, then the field or
 * the boss according to playMode, and puts the panel and overlays after them. The parts share
 * GameState, and gameOverActive and playMode are read again before each part that depends on them,
 * so a change made by one part already counts later in the same frame. Call order is also drawing
 * order. restartStage clears the slots and counters these parts use and takes the chapter back to
 * the stage's first step.
 */
#include "stage/StageFrame.h"

#include <algorithm>

#include "boss/BossBattle.h"
#include "field/BulletPool.h"
#include "field/EnemyBullets.h"
#include "field/Player.h"
#include "platform/Screen.h"
#include "stage/FieldStep.h"

namespace orv {

namespace {

// Five stages of three steps use chapters 0 to 14, so 15 lies just past them.
constexpr int kChapterAfterLastStage = 15;

constexpr int kBackgroundFadeStep = 9;
constexpr int kBackgroundOpaque = 255;
constexpr int kCloudFadeStep = 3;
// The test comes before the step, so clouds starting at 0 pass 69 and settle at 72.
constexpr int kCloudFadeStop = 70;

// Score panel layout: five digit places from x 573 in steps of 23, then the icon rows.
constexpr int kPanelX = 551;
constexpr int kDigitPlaces = 5;
constexpr int kFirstPlaceX = 573;
constexpr int kPlaceWidth = 23;
constexpr int kDigitsY = 45;
constexpr int kHeartsY = 115;
constexpr int kTalismansY = 185;

constexpr int kMinHearts = 3;
constexpr int kMinTalismans = 3;
constexpr int kMaxTalismans = 5;

// Wrap a stacked pair: when one copy reaches the top of the screen the other goes on top of it.
void wrapPair(ScrollLayer (&pair)[2]) {
    // The test is for exactly 0, so a layer must land on 0 and not step over it; clouds move by 2
    // and need even positions. With both layers at 0, as in a zero-filled state, the first test
    // moves layer 1 up and the second then fails.
    if (pair[0].y == 0) pair[1].y = -kScreenHeight;
    if (pair[1].y == 0) pair[0].y = -kScreenHeight;
}

void drawPair(const ScrollLayer (&pair)[2], Platform& platform) {
    for (const ScrollLayer& layer : pair) platform.drawImage(0, layer.y, layer.image, false);
}

// Number of decimal digits; 0 for a score of 0.
int digitCount(int score) {
    // The power is a long long because it must pass the score to end the loop, and for a ten-digit
    // score that exceeds int.
    int count = 0;
    for (long long power = 1; power <= score; power *= 10) ++count;
    return count;
}

void drawIconRow(int count, int y, ImageHandle image, Platform& platform) {
    for (int j = 0; j < count; ++j) {
        platform.setBlend(BLEND_ALPHA, 256);
        platform.drawImage(kFirstPlaceX + kPlaceWidth * j, y, image, true);
    }
}

void runStageMode(GameState& g, Platform& platform) {
    // Game over stops the field but not the boss battle; dialogue runs neither.
    if (g.playMode == PLAY_FIELD && g.gameOverActive == 0) {
        runFieldStep(g, platform);
        runEnemyBullets(g, platform);
    } else if (g.playMode == PLAY_BOSS) {
        runBossBattle(g, platform);
    }
}

}  // namespace

void runStageFrame(GameState& g, Platform& platform, const StageOverlays& overlays) {
    drawStageBackground(g, platform);
    if (g.gameOverActive == 0) updatePlayer(g, platform);
    runStageMode(g, platform);
    if (g.gameOverActive == 0) runTalismanBomb(g, platform);
    drawScorePanel(g, platform);
    if (g.playMode == PLAY_DIALOGUE) overlays.dialogue(g, platform);
    if (g.hearts < 0) overlays.gameOver(g, platform);
    if (g.bossHp < 1) drawBossExplosion(g, platform);
}

void drawStageBackground(GameState& g, Platform& platform) {
    // The clamp keeps chapter 15, which would give index 5, on the last stage's background.
    ScrollLayer(&pair)[2] =
        g.backgroundLayers[std::clamp(g.chapter / kStepsPerStage, 0, kStages - 1)];

    platform.setBlend(BLEND_ALPHA, g.backgroundAlpha);
    if (g.backgroundAlpha < kBackgroundOpaque) g.backgroundAlpha += kBackgroundFadeStep;
    drawPair(pair, platform);

    platform.setBlend(BLEND_ALPHA, g.cloudAlpha);
    if (g.cloudAlpha < kCloudFadeStop) g.cloudAlpha += kCloudFadeStep;
    drawPair(g.cloudLayers, platform);

    // Wrapping precedes the scroll, so a layer is drawn at 0 before its partner is placed above it
    // and both move on together.
    wrapPair(pair);
    wrapPair(g.cloudLayers);
    for (ScrollLayer& layer : pair) layer.y += 1;
    for (ScrollLayer& layer : g.cloudLayers) layer.y += 2;
}

void drawScorePanel(const GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, 255);
    platform.drawImage(kPanelX, 0, g.scorePanelImage, false);

    // Leading zeros fill the places left of the digits; a score of six digits or more runs on
    // to the left of the panel.
    const int digits = digitCount(g.score);
    for (int j = 0; j < kDigitPlaces - digits; ++j) {
        platform.drawImage(kFirstPlaceX + kPlaceWidth * j, kDigitsY, g.numberImages[0], true);
    }
    // Digits go from the right: 42 puts 2 at x 665 and 4 at 642, after zeros at 573, 596 and 619.
    const int lastPlaceX = kFirstPlaceX + kPlaceWidth * (kDigitPlaces - 1);
    int rest = g.score;
    for (int j = 0; j < digits; ++j, rest /= 10) {
        platform.drawImage(lastPlaceX - kPlaceWidth * j, kDigitsY, g.numberImages[rest % 10], true);
    }

    drawIconRow(g.hearts, kHeartsY, g.heartImage, platform);
    drawIconRow(g.talismans, kTalismansY, g.talismanImage, platform);
}

void restartStage(GameState& g) {
    g.item.active = 0;
    for (int i = 0; i < kEnemySlots; ++i) {
        g.enemies[i].active = 0;
        freeAllSlots(g.enemyBullets[i]);
    }
    for (auto& group : g.playerShots) {
        for (PlayerShot& shot : group) shot.active = 0;
    }
    for (auto& group : g.powerUps) {
        for (PowerUp& p : group) p.active = 0;
    }
    for (Enemy& enemy : g.enemies) {
        // spawnEnemy leaves a slot's explosion as it was, so it has to be cleared here.
        enemy.explosion = 0;
        enemy.age = 0;
    }

    g.gameOverIndex = 0;
    g.invulnerableFrames = 0;
    g.frameCounter = 0;
    // Together with PLAY_DIALOGUE and the chapter set below, 0 here is what isStageOpening looks
    // for.
    g.savedStageFrame = 0;
    g.playerX = kPlayerStartX;
    g.playerY = kPlayerStartY;
    g.backgroundAlpha = 0;
    g.cloudAlpha = 0;
    g.score = 0;
    g.hearts = std::max(g.hearts, kMinHearts);
    g.talismans = std::clamp(g.talismans, kMinTalismans, kMaxTalismans);
    g.power = 0;
    g.playMode = PLAY_DIALOGUE;
    g.gameOverActive = 0;
    // Integer division drops the step: chapter 7 becomes 6. Chapter 15 is left alone.
    if (g.chapter < kChapterAfterLastStage) g.chapter = g.chapter / kStepsPerStage * kStepsPerStage;
}

}  // namespace orv
