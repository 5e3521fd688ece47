#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comforts/Comforts.h"
#include "platform/headless/HeadlessPlatform.h"
#include "state/GameState.h"

namespace orv::bench {

// The headless back end without its record of draws: the game's own logic time, without the
// cost of storing every draw of the frame.
class DiscardingPlatform : public HeadlessPlatform {
  public:
    explicit DiscardingPlatform(const HeadlessOptions& options) : HeadlessPlatform(options) {}

  private:
    struct Nowhere : Drawing {
        void setBlend(BlendMode, int) override {}
        void drawImage(int, int, ImageHandle, bool) override {}
        void drawStretched(int, int, int, int, ImageHandle, bool) override {}
        void drawRotated(int, int, double, double, ImageHandle, bool, bool) override {}
        void drawBox(int, int, int, int, Colour, bool) override {}
        void setFontSize(int) override {}
        void setFontFace(const char*) override {}
        void drawText(int, int, const char*, Colour) override {}
    };
    Nowhere nowhere_;
    DrawingRoute drawsGoNowhere_{*this, nowhere_};
};

enum class Draws { Recorded, Discarded };

// The headless back end's options for the bench: the built asset pack, seed 1, instant loading.
HeadlessOptions benchOptions();

// The game started on the headless back end with the built asset pack.
class BenchGame {
  public:
    explicit BenchGame(Draws draws);
    // The same on a back end of the bench's own.
    explicit BenchGame(std::unique_ptr<HeadlessPlatform> platform);
    GameState& g() { return *state_; }
    HeadlessPlatform& platform() { return *platform_; }
    // Runs one iteration of the frame loop and returns its time in microseconds.
    double timedFrame();
    // The time `work` takes, in microseconds.
    static double timed(const std::function<void()>& work);

  private:
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<GameState> state_;
    std::unique_ptr<Comforts> comforts_ = std::make_unique<Comforts>();
};

// Frame times, reported as median, 99th percentile and maximum.
class FrameTimes {
  public:
    void add(double micros) { micros_.push_back(micros); }
    void print(const std::string& label) const;

  private:
    std::vector<double> micros_;
};

// The same play is run this many times and each frame keeps its fastest time, which leaves out
// what other programs on the machine cost it.
constexpr int kPlays = 3;
void keepFastest(std::vector<double>& fastest, const std::vector<double>& times);

// Puts the game at the start of stage `stage`'s field (frame 1).
void enterStageField(GameState& g, int stage);
// Puts the game at the start of boss `bossIndex`'s battle (0 first).
void enterBoss(GameState& g, int bossIndex);
// Enemy bullets alive in all the enemies' pools.
int liveEnemyBullets(const GameState& g);

// Keys of a heroine who sweeps left and right across the field while firing.
KeySet sweepingKeys(int frame);

const char* drawsName(Draws draws);

// A part of the bench, registered by a file-scope object; the bench runs every part in name
// order.
struct BenchPart {
    BenchPart(const char* name, void (*run)());
};
const std::map<std::string, void (*)()>& benchParts();

// Starts the game on the "headless" or "window" back end and prints the resident memory in
// kilobytes once everything has loaded; the bench runs this in a fresh process of its own.
int printResidentAfterLoading(const std::string& backEnd);

// Resident memory of this process, in kilobytes.
struct Resident {
    long total = 0;
    long libraries = 0;  // of which the code and data of shared libraries (graphics drivers)
    long heap = 0;       // of which the heap
};
Resident resident();

// Replays the recording `scriptFile` of `frames` frames in the window off screen, unpaced, from
// the save folder `saveFolder`, and prints what the memory held along the way.
int replayWholeGameInWindow(const std::string& scriptFile, int frames,
                            const std::string& saveFolder);

// Plays the game in the window off screen (or, `onDisplay`, in a window on the display a player
// would have) for `seconds` as a restless player from `seed`, and prints what it played, its
// slowest frame and its memory over time.
int soak(int seconds, uint64_t seed, bool onDisplay);

}  // namespace orv::bench
