#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace orv::bench {
namespace {

constexpr int kBattleFrames = 5000;

struct Battle {
    std::vector<double> micros;  // per frame
    std::vector<int> timers;     // the timeline after each frame
    int mostBullets = 0;
};

int liveBullets(const GameState& g) {
    int count = 0;
    for (int k = 0; k < g.bossBullets.liveEnd; ++k) count += g.bossBullets.slots[k].active != 0;
    return count;
}

// The battle entered as the stage enters it, its dialogue over, and fought by a heroine who sweeps
// the field while firing; her hearts are topped up so that the game-over screen never comes.
// With `everySlot` each pass visits all 9000 slots, as before the passes followed the live range.
Battle fight(int bossIndex, Draws draws, bool everySlot) {
    BenchGame game(draws);
    GameState& g = game.g();
    enterBoss(g, bossIndex);
    Battle battle;
    for (int frame = 0; frame < kBattleFrames; ++frame) {
        g.hearts = std::max(g.hearts, 3);
        if (everySlot) g.bossBullets.liveEnd = kBulletPoolSize;
        game.platform().setHeldKeys(sweepingKeys(frame));
        battle.micros.push_back(game.timedFrame());
        battle.timers.push_back(g.bossTimer);
        battle.mostBullets = std::max(battle.mostBullets, liveBullets(g));
    }
    return battle;
}

// Each frame's fastest time over a few identical fights leaves out what other programs cost it.
void benchBattle(int bossIndex, Draws draws, bool everySlot) {
    Battle fastest = fight(bossIndex, draws, everySlot);
    for (int play = 1; play < kPlays; ++play) {
        keepFastest(fastest.micros, fight(bossIndex, draws, everySlot).micros);
    }
    FrameTimes times;
    for (double micros : fastest.micros) times.add(micros);
    times.print("boss " + std::to_string(bossIndex + 1) + ", " + drawsName(draws) +
                (everySlot ? ", all slots" : "") + " (" + std::to_string(fastest.mostBullets) +
                " bullets at most)");
    const auto heaviest = std::max_element(fastest.micros.begin(), fastest.micros.end());
    std::printf("    heaviest frame at timeline %d\n",
                fastest.timers[heaviest - fastest.micros.begin()]);
}

void firstBosses() {
    for (Draws draws : {Draws::Recorded, Draws::Discarded}) {
        for (int bossIndex = 0; bossIndex < 3; ++bossIndex) benchBattle(bossIndex, draws, false);
    }
    std::printf("For comparison, the third boss with every pass over all 9000 slots:\n");
    benchBattle(2, Draws::Discarded, true);
}

const BenchPart first("First three boss battles, 5000 frames each (fastest of 3 plays per frame)",
                      firstBosses);

}  // namespace
}  // namespace orv::bench
