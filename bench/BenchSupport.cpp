/*
 * Keeps the table of bench parts and supplies the timed game they run on. A file-scope BenchPart
 * stores its function under its name before main starts, and main then walks the map in name
 * order. A part builds a BenchGame, moves its state to a stage or boss, runs timedFrame repeatedly
 * and hands the times to FrameTimes.
 */
#include "BenchSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "boss/BossBattle.h"
#include "shell/Shell.h"

namespace orv::bench {

namespace {

// The map is built on first use, so parts in other source files can register during static
// initialisation, whichever file is initialised first.
std::map<std::string, void (*)()>& registry() {
    static std::map<std::string, void (*)()> parts;
    return parts;
}

}  // namespace

BenchPart::BenchPart(const char* name, void (*run)()) {
    registry()[name] = run;
}

const std::map<std::string, void (*)()>& benchParts() {
    return registry();
}

namespace {

std::unique_ptr<HeadlessPlatform> makePlatform(Draws draws) {
    const HeadlessOptions options = benchOptions();
    if (draws == Draws::Recorded) return std::make_unique<HeadlessPlatform>(options);
    return std::make_unique<DiscardingPlatform>(options);
}

}  // namespace

HeadlessOptions benchOptions() {
    return HeadlessOptions{ORVENNA_BENCH_DATA_DIR, 1, 0};
}

BenchGame::BenchGame(Draws draws) : BenchGame(makePlatform(draws)) {}

BenchGame::BenchGame(std::unique_ptr<HeadlessPlatform> platform)
    : platform_(std::move(platform)), state_(makeGameState()) {
    if (startUp(*state_, *platform_) != 0) std::fprintf(stderr, "start-up failed\n");
}

double BenchGame::timedFrame() {
    return timed([&] { runFrame(*state_, *comforts_, *platform_); });
}

double BenchGame::timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

void FrameTimes::print(const std::string& label) const {
    if (micros_.empty()) return;
    std::vector<double> sorted = micros_;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double fraction) {
        // The rank is cut to a whole index: with 5000 frames the 99th percentile is sorted[4949],
        // from 0.99 * 4999 = 4949.01.
        return sorted[static_cast<size_t>(fraction * (sorted.size() - 1))];
    };
    std::printf("%-52s median %8.1f us  p99 %8.1f us  max %8.1f us  (%zu frames)\n", label.c_str(),
                at(0.5), at(0.99), sorted.back(), sorted.size());
}

void enterStageField(GameState& g, int stage) {
    g.scene = SCENE_STAGE;
    // Each stage spans three chapters, the field first: stage 1 gives chapter 1, stage 5 gives 13.
    g.chapter = 3 * (stage - 1) + 1;
    g.playMode = PLAY_FIELD;
    g.frameCounter = 1;
}

void enterBoss(GameState& g, int bossIndex) {
    g.scene = SCENE_STAGE;
    // The chapter after the same stage's field: boss 0 gives 2, boss 4 gives 14.
    g.chapter = 3 * bossIndex + 2;
    enterBossBattle(g, bossIndex);
    g.playMode = PLAY_BOSS;
}

int liveEnemyBullets(const GameState& g) {
    int count = 0;
    for (const BulletPool& pool : g.enemyBullets) {
        // Slots below liveEnd may be inactive, so each one is tested.
        for (int k = 0; k < pool.liveEnd; ++k) count += pool.slots[k].active != 0;
    }
    return count;
}

KeySet sweepingKeys(int frame) {
    // Left for frames 0 to 89, right for 90 to 179, and so on.
    const Key direction = (frame / 90) % 2 == 0 ? KEY_LEFT : KEY_RIGHT;
    return keyBit(KEY_Z) | keyBit(direction);
}

const char* drawsName(Draws draws) {
    return draws == Draws::Recorded ? "draws recorded" : "draws discarded";
}

void keepFastest(std::vector<double>& fastest, const std::vector<double>& times) {
    for (size_t i = 0; i < fastest.size() && i < times.size(); ++i) {
        fastest[i] = std::min(fastest[i], times[i]);
    }
}

}  // namespace orv::bench
