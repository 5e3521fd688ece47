#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace orv::bench {
namespace {

constexpr int kLastFieldFrame = 6400;

// The sweep is hit now and then: hearts are topped up between frames so that the game-over
// screen never comes.
void keepHeroineAlive(GameState& g) {
    g.hearts = std::max(g.hearts, 3);
}

// Every pass then visits all 9000 slots of every pool, as the passes did before they followed
// the live range.
void widenLiveRanges(GameState& g) {
    for (BulletPool& pool : g.enemyBullets) pool.liveEnd = kBulletPoolSize;
}

// One play of the field section: the time of each frame, and the most bullets alive at once.
std::vector<double> playField(int stage, Draws draws, bool everySlot, int& mostBullets) {
    BenchGame game(draws);
    GameState& g = game.g();
    enterStageField(g, stage);
    std::vector<double> times;
    while (g.playMode == PLAY_FIELD && g.frameCounter <= kLastFieldFrame) {
        game.platform().setHeldKeys(sweepingKeys(g.frameCounter));
        if (everySlot) widenLiveRanges(g);
        keepHeroineAlive(g);
        times.push_back(game.timedFrame());
        mostBullets = std::max(mostBullets, liveEnemyBullets(g));
    }
    return times;
}

// The play is the same every time (scripted keys, seeded random): each frame's fastest time of a
// few plays leaves out what other programs on the machine cost it.
void benchField(int stage, Draws draws, bool everySlot) {
    int mostBullets = 0;
    std::vector<double> fastest = playField(stage, draws, everySlot, mostBullets);
    for (int play = 1; play < kPlays; ++play) {
        keepFastest(fastest, playField(stage, draws, everySlot, mostBullets));
    }
    FrameTimes result;
    for (double t : fastest) result.add(t);
    result.print("stage " + std::to_string(stage) + ", " + drawsName(draws) +
                 (everySlot ? ", all slots" : "") + " (" + std::to_string(mostBullets) +
                 " bullets at most)");
}

void fieldSections() {
    for (Draws draws : {Draws::Recorded, Draws::Discarded}) {
        for (int stage = 1; stage <= 5; ++stage) benchField(stage, draws, false);
    }
    std::printf(
        "For comparison, the busiest stage with every pass over all 9000 slots of each pool:\n");
    benchField(5, Draws::Discarded, true);
}

// Bullets of every motion kind spread over the whole field.
void fillEveryPool(GameState& g) {
    for (int i = 0; i < kEnemySlots; ++i) {
        BulletPool& pool = g.enemyBullets[i];
        for (int k = 0; k < kBulletPoolSize; ++k) {
            Bullet& b = pool.slots[k];
            b = Bullet{};
            b.x = 5 + (k % 90) * 6 + i * 0.25;
            b.y = 3 + (k / 90) * 6;
            b.angle = k * 0.01;
            b.dirX = std::cos(b.angle);
            b.dirY = std::sin(b.angle);
            b.turnX = -b.dirY;
            b.turnY = b.dirX;
            b.speed = 3;
            b.kind = k % 12;
            b.age = k % 300;
            b.imageHandle = g.bulletImages[k % 10];
            b.active = 1;
        }
        pool.liveEnd = kBulletPoolSize;
    }
}

void fullPools() {
    constexpr int kFrames = 10;
    for (Draws draws : {Draws::Recorded, Draws::Discarded}) {
        BenchGame game(draws);
        GameState& g = game.g();
        enterStageField(g, 1);
        g.frameCounter = 10000;  // past the script: only the bullets move
        FrameTimes times;
        for (int frame = 0; frame < kFrames; ++frame) {
            fillEveryPool(g);
            keepHeroineAlive(g);
            game.platform().setHeldKeys(sweepingKeys(frame));
            times.add(game.timedFrame());
        }
        times.print(std::string("180000 live bullets, ") + drawsName(draws));
    }
}

const BenchPart field(
    "Field sections, frames 1 to 6400, heroine sweeping and firing (fastest of 3 plays per frame)",
    fieldSections);
const BenchPart full("Every enemy pool full (20 x 9000 live bullets)", fullPools);

}  // namespace
}  // namespace orv::bench
