/*
 * Times one lap of the fourth and fifth boss battles with draws recorded and discarded, then the
 * fifth again with a bullet picture that reads as red everywhere. lateBosses walks a table of
 * plays; for each one fastestLap repeats playLap and merges the laps frame by frame. The merge is
 * meaningful because seed and keys are the same in each lap, so frame n does the same work every
 * time.
 */
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace orv::bench {
namespace {

constexpr int32_t kPixelGridTimer = 2000;

// The bullet picture read as pure red everywhere: the pixel grid's worst case, 2500 bullets.
class AllRedPicture : public DiscardingPlatform {
  public:
    using DiscardingPlatform::DiscardingPlatform;
    // Handle and coordinates are ignored, so whichever pixel the game asks for comes out red.
    Colour softImagePixel(ImageHandle, int, int) override { return {255, 0, 0}; }
};

enum class Picture { Pack, AllRed };

std::unique_ptr<HeadlessPlatform> makePlatform(Draws draws, Picture picture) {
    // Tested first, so the all-red picture discards its draws whatever `draws` says; its row in
    // the table says Discarded to keep the printed label true.
    if (picture == Picture::AllRed) return std::make_unique<AllRedPicture>(benchOptions());
    if (draws == Draws::Recorded) return std::make_unique<HeadlessPlatform>(benchOptions());
    return std::make_unique<DiscardingPlatform>(benchOptions());
}

struct BattlePlay {
    Draws draws;
    Picture picture;
    int bossIndex;
    int frames;  // one lap, from the entry to the frame that loops
};

struct Lap {
    std::vector<double> micros;  // per frame
    double gridMicros = 0;       // the fifth boss's pixel-grid frame
    int mostBullets = 0;
};

int liveBullets(const GameState& g) {
    int count = 0;
    for (int k = 0; k < g.bossBullets.liveEnd; ++k) count += g.bossBullets.slots[k].active != 0;
    return count;
}

Lap playLap(const BattlePlay& play) {
    // A new game for each lap: nothing carries over from the last one, and the random seed starts
    // again.
    BenchGame game(makePlatform(play.draws, play.picture));
    GameState& g = game.g();
    enterBoss(g, play.bossIndex);
    Lap lap;
    for (int frame = 0; frame < play.frames; ++frame) {
        g.hearts = std::max(g.hearts, 3);  // never the game-over screen
        game.platform().setHeldKeys(sweepingKeys(frame));
        const double micros = game.timedFrame();
        lap.micros.push_back(micros);
        // The timer is read after the frame has run, so this is the time of the frame that left it
        // at 2000. If no frame does, gridMicros stays 0.
        if (play.bossIndex == 4 && g.bossTimer == kPixelGridTimer) lap.gridMicros = micros;
        lap.mostBullets = std::max(lap.mostBullets, liveBullets(g));
    }
    return lap;
}

// Each frame's fastest time over a few identical plays, leaving out what other programs cost.
Lap fastestLap(const BattlePlay& play) {
    Lap fastest = playLap(play);
    for (int n = 1; n < kPlays; ++n) {
        const Lap lap = playLap(play);
        keepFastest(fastest.micros, lap.micros);
        // Kept apart from the per-frame list, so it needs its own minimum. The bullet count needs
        // none: identical laps reach the same peak.
        fastest.gridMicros = std::min(fastest.gridMicros, lap.gridMicros);
    }
    return fastest;
}

std::string describe(const BattlePlay& play) {
    std::string name = play.bossIndex == 3 ? "fourth boss" : "fifth boss";
    if (play.picture == Picture::AllRed) name += ", all-red bullet picture";
    return name + ", " + drawsName(play.draws);
}

void lateBosses() {
    const BattlePlay plays[] = {
        {Draws::Recorded, Picture::Pack, 3, 2401},    {Draws::Discarded, Picture::Pack, 3, 2401},
        {Draws::Recorded, Picture::Pack, 4, 3101},    {Draws::Discarded, Picture::Pack, 4, 3101},
        {Draws::Discarded, Picture::AllRed, 4, 3101},
    };
    for (const BattlePlay& play : plays) {
        const Lap lap = fastestLap(play);
        FrameTimes times;
        for (double micros : lap.micros) times.add(micros);
        times.print(describe(play) + " (" + std::to_string(lap.mostBullets) + " bullets at most)");
        if (play.bossIndex == 4) {
            std::printf("    pixel-grid frame (timer %d): %.1f us\n", kPixelGridTimer,
                        lap.gridMicros);
        }
    }
}

const BenchPart late("Fourth and fifth boss battles, one lap each (fastest of 3 plays per frame)",
                     lateBosses);

}  // namespace
}  // namespace orv::bench
