// A long run of the game in the window off screen, played as a restless player plays it: the
// whole-game bot's route mixed with random keys, pad buttons, clicks and the wheel, window resizes
// and full-screen switches, every comfort in every scene, and the kept replays watched at every
// speed. Built with the sanitizers, a fault stops it with their report after the seed and frame
// that reproduce it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "BenchSupport.h"
#include "comforts/Comforts.h"
#include "platform/sdl/SdlPlatform.h"
#include "replay/AttemptRecorder.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayback.h"
#include "save/SaveFiles.h"
#include "shell/Shell.h"
#include "support/GameBot.h"
#include "support/TempFolder.h"

namespace orv::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMegabyte = 1048576.0;
constexpr auto kMemorySampleInterval = std::chrono::seconds(10);

// Where the soak stands, for the report a fault prints.
struct Whereabouts {
    uint64_t seed = 0;
    bool onDisplay = false;
    int session = 0;
    long long frame = 0;
};
Whereabouts whereabouts;

#if defined(__SANITIZE_ADDRESS__)
void printWhereabouts() {
    std::fprintf(stderr, "soak: fault at seed %llu, session %d, frame %lld\n",
                 static_cast<unsigned long long>(whereabouts.seed), whereabouts.session,
                 whereabouts.frame);
}
#endif

// How the player plays for a while: the bot's sensible route, keys mashed at random, or the
// bot's keys with random ones added.
enum class Mood { Sensible, Mashing, Restless };

class RestlessPlayer {
  public:
    explicit RestlessPlayer(uint64_t seed) : random_(seed) {}

    KeySet keysFor(const GameState& g) {
        if (--moodFrames_ <= 0) chooseMood();
        switch (mood_) {
            case Mood::Sensible:
                return bot_.keysFor(g);
            case Mood::Mashing:
                return randomKeys(1, 6);
            case Mood::Restless:
                return bot_.keysFor(g) | randomKeys(1, 40);
        }
        return 0;
    }

    // Something the desktop does to the window now and then: a new size, or a switch between
    // window and full screen.
    void shakeWindow() {
        SDL_Window* window = gameWindow();
        if (!window || !chance(1, 600)) return;
        if (chance(1, 4)) {
            SDL_Event press{};
            press.type = SDL_KEYDOWN;
            press.key.state = SDL_PRESSED;
            press.key.windowID = SDL_GetWindowID(window);
            press.key.keysym.scancode = SDL_SCANCODE_F11;
            press.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&press);
            SDL_Event release = press;
            release.type = SDL_KEYUP;
            release.key.state = SDL_RELEASED;
            SDL_PushEvent(&release);
        } else {
            SDL_SetWindowSize(window, between(320, 1920), between(240, 1080));
        }
    }

    // What a watcher of a replay holds: pause, the two faster speeds, now and then leaving.
    KeySet watcherKeys() {
        if (--moodFrames_ <= 0) {
            constexpr KeySet kChoices[] = {0, keyBit(KEY_SPACE), keyBit(KEY_RIGHT),
                                           keyBit(KEY_LCTRL), keyBit(KEY_ESC)};
            watching_ = kChoices[between(0, chance(1, 20) ? 4 : 3)];
            moodFrames_ = between(30, 400);
        }
        return watching_;
    }

    // Where the bot goes next from the title: a new game, or one of the extras.
    void chooseAims() {
        bot_.aims.titleItem = chance(1, 2) ? test::kTitleNewGame : test::kTitleExtras;
        bot_.aims.extrasItem = between(test::kExtrasGallery, test::kExtrasBestScores);
    }

    bool chance(int in, int of) { return between(1, of) <= in; }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  private:
    void chooseMood() {
        const int roll = between(1, 100);
        mood_ = roll <= 60 ? Mood::Sensible : roll <= 80 ? Mood::Restless : Mood::Mashing;
        moodFrames_ = between(60, 900);
        if (chance(1, 5)) chooseAims();
    }

    // Each key held with a chance of `in` in `of`.
    KeySet randomKeys(int in, int of) {
        KeySet keys = 0;
        for (int key = 0; key < KEY_COUNT; ++key) {
            if (chance(in, of)) keys |= keyBit(static_cast<Key>(key));
        }
        return keys;
    }

    static SDL_Window* gameWindow() {
        for (Uint32 id = 1; id < 16; ++id) {
            if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
        }
        return nullptr;
    }

    std::mt19937_64 random_;
    test::GameBot bot_;
    Mood mood_ = Mood::Sensible;
    int moodFrames_ = 0;
    KeySet watching_ = 0;
};

// Resident memory sampled every ten seconds, and the slowest frame.
class Gauges {
  public:
    void afterFrame(double milliseconds, int scene) {
        scenes_.insert(scene);
        // The slowest three, so that the opening movie (played inside one frame) hides nothing.
        slowest_.push_back({milliseconds, whereabouts.frame, scene});
        std::sort(slowest_.begin(), slowest_.end(),
                  [](const Frame& a, const Frame& b) { return a.milliseconds > b.milliseconds; });
        if (slowest_.size() > 3) slowest_.pop_back();
        if (const auto now = Clock::now(); now >= nextSample_) {
            const double megabytes = resident().total * 1024.0 / kMegabyte;
            samples_.push_back(megabytes);
            nextSample_ = now + kMemorySampleInterval;
        }
    }

    void print(double seconds, int sessions, int replaysWatched) const {
        std::printf("%lld frames in %.0f s, %d sessions, %d replays watched\n", whereabouts.frame,
                    seconds, sessions, replaysWatched);
        std::printf("scenes visited: %zu (", scenes_.size());
        for (int scene : scenes_) std::printf(" %d", scene);
        std::printf(" )\nslowest frames:");
        for (const Frame& frame : slowest_) {
            std::printf(" %.1f ms (frame %lld, scene %d)", frame.milliseconds, frame.number,
                        frame.scene);
        }
        std::printf("\n");
        if (samples_.empty()) return;
        std::printf("resident memory, every 10 s: first %.1f MB, peak %.1f MB, last %.1f MB\n",
                    samples_.front(), *std::max_element(samples_.begin(), samples_.end()),
                    samples_.back());
        std::printf("samples (MB):");
        for (double megabytes : samples_) std::printf(" %.0f", megabytes);
        std::printf("\n");
    }

  private:
    std::set<int> scenes_;
    struct Frame {
        double milliseconds;
        long long number;
        int scene;
    };
    std::vector<Frame> slowest_;
    std::vector<double> samples_;
    Clock::time_point nextSample_ = Clock::now();
};

SdlOptions soakOptions(uint64_t seed) {
    SdlOptions options;
    options.dataDir = ORVENNA_BENCH_DATA_DIR;
    options.seed = seed;
    options.offscreen = !whereabouts.onDisplay;
    options.paced = false;
    return options;
}

// The game from start-up until it ends or the time is up, its stage attempts kept as replays.
void playSession(RestlessPlayer& player, Gauges& gauges, uint64_t seed, Clock::time_point end) {
    SdlPlatform platform(soakOptions(seed));
    auto state = makeGameState();
    GameState& g = *state;
    auto comforts = std::make_unique<Comforts>();
    if (startUp(g, platform) != 0) return;
    AttemptRecorder recorder(std::filesystem::path(saveFolder()) / "replays");
    player.chooseAims();
    while (Clock::now() < end) {
        platform.holdKeys(player.keysFor(g));
        player.shakeWindow();
        recorder.beforeFrame(g, platform.randomSource(), *comforts);
        const bool fieldPaused = comforts->pause.open;
        const auto started = Clock::now();
        const FrameResult result = runFrame(g, *comforts, platform);
        if (result == FrameResult::Ended) break;
        if (result == FrameResult::Played) {
            recorder.afterFrame(g, platform.heldKeys(), fieldPaused);
        }
        ++whereabouts.frame;
        gauges.afterFrame(std::chrono::duration<double, std::milli>(Clock::now() - started).count(),
                          g.scene);
    }
    platform.shutdown();
}

// One of the kept replays, watched by a restless watcher; false when none is kept.
bool watchKeptReplay(RestlessPlayer& player, Gauges& gauges, uint64_t seed, Clock::time_point end) {
    std::vector<std::filesystem::path> kept;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(saveFolder()) / "replays", error)) {
        kept.push_back(entry.path());
    }
    if (kept.empty()) return false;
    std::sort(kept.begin(), kept.end());
    const std::filesystem::path& chosen = kept[player.between(0, int(kept.size()) - 1)];
    std::ifstream in(chosen, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ReplayFile file;
    std::string refusal;
    if (!parseReplay(text.str(), file, refusal)) {
        std::printf("soak: a kept replay is refused: %s: %s\n", chosen.c_str(), refusal.c_str());
        return false;
    }
    holdBackSaveWrites(true);
    SdlPlatform platform(soakOptions(seed));
    auto state = makeGameState();
    GameState& g = *state;
    if (startUp(g, platform) == 0 && finishLoading(platform, static_cast<Language>(g.language))) {
        ReplayPlayer replay(std::move(file));
        if (replay.begin(g, platform.randomSource(), refusal)) {
            ReplayControls controls;
            controls.giveGame = [&](KeySet keys) { platform.holdKeys(keys); };
            controls.watcher = [&] {
                ++whereabouts.frame;
                gauges.afterFrame(0, g.scene);
                return Clock::now() < end ? player.watcherKeys() : keyBit(KEY_ESC);
            };
            if (playReplay(g, platform, replay, controls, chosen.filename().string()) != 0) {
                std::printf("soak: a kept replay went out of step: %s\n", chosen.c_str());
            }
        } else {
            std::printf("soak: a kept replay does not begin: %s: %s\n", chosen.c_str(),
                        refusal.c_str());
        }
    }
    platform.shutdown();
    holdBackSaveWrites(false);
    return true;
}

}  // namespace

int soak(int seconds, uint64_t seed, bool onDisplay) {
    whereabouts.seed = seed;
    whereabouts.onDisplay = onDisplay;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(printWhereabouts);
#endif
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("soak: %d s from seed %llu%s\n", seconds, static_cast<unsigned long long>(seed),
                onDisplay ? ", on the display" : "");
    test::TempFolder saves("orvenna-soak-saves");
    setSaveFolder(saves.path().string());
    RestlessPlayer player(seed);
    Gauges gauges;
    int replaysWatched = 0;
    const auto started = Clock::now();
    const auto end = started + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        ++whereabouts.session;
        playSession(player, gauges, seed + whereabouts.session, end);
        if (Clock::now() < end &&
            watchKeptReplay(player, gauges, seed + whereabouts.session, end)) {
            ++replaysWatched;
        }
    }
    setSaveFolder("save");
    gauges.print(std::chrono::duration<double>(Clock::now() - started).count(), whereabouts.session,
                 replaysWatched);
    return 0;
}

}  // namespace orv::bench
