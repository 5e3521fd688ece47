#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/sdl/SdlPlatform.h"
#include "shell/Shell.h"
#include "shell/StartingPoint.h"
#include "story/ScenarioText.h"

namespace orv::bench {
namespace {

constexpr int kPixelGridTimer = 2000;
constexpr int kLastFieldFrame = 6400;
constexpr int kRepeats = 15;

// Hearts are topped up between frames so that the game-over screen never comes.
void playOn(BenchGame& game, int frame) {
    game.g().hearts = std::max(game.g().hearts, 3);
    game.platform().setHeldKeys(sweepingKeys(frame));
    game.timedFrame();
}

// The state just before the fifth boss's pixel-grid frame, in which 2500 cells of its bullet
// picture are read and turned into bullets.
std::unique_ptr<GameState> beforePixelGrid() {
    BenchGame game(Draws::Discarded);
    GameState& g = game.g();
    enterBoss(g, 4);
    for (int frame = 0; g.bossTimer < kPixelGridTimer - 1; ++frame) playOn(game, frame);
    return std::make_unique<GameState>(g);
}

// Plays the field of stage 5 with the sweeping heroine until `stopBefore` (or its end) and
// returns the frame with the most enemy bullets alive after it.
int playStageFive(BenchGame& game, int stopBefore) {
    GameState& g = game.g();
    enterStageField(g, 5);
    int busiest = 0, most = -1;
    while (g.playMode == PLAY_FIELD && g.frameCounter < std::min(stopBefore, kLastFieldFrame)) {
        const int frame = g.frameCounter;
        playOn(game, frame);
        if (const int live = liveEnemyBullets(g); live > most) {
            most = live;
            busiest = frame;
        }
    }
    return busiest;
}

// The state just before the stage-5 frame with the most bullets on screen.
std::unique_ptr<GameState> beforeBusiestStageFive() {
    BenchGame search(Draws::Discarded);
    const int busiest = playStageFive(search, kLastFieldFrame + 1);
    BenchGame game(Draws::Discarded);
    playStageFive(game, busiest);
    return std::make_unique<GameState>(game.g());
}

// The longest page of the opening chapter, typed out whole over the first still while it fades
// in. The text delay is left out: it is a wait, not drawing.
std::unique_ptr<GameState> beforeStoryPage() {
    BenchGame game(Draws::Discarded);
    GameState& g = game.g();
    startAtStory(g, game.platform(), 0);
    int longest = 0;
    for (int row = 0; row < kStoryRows; ++row) {
        if (std::strlen(kStoryText[0][row]) > std::strlen(kStoryText[0][longest])) longest = row;
    }
    g.storyRow = longest;
    g.settings.textWaitMs = 0;
    while (g.pageComplete == 0) game.timedFrame();
    g.stillStep = 1;
    g.stillAlpha = 126;
    return std::make_unique<GameState>(g);
}

// The title menu, faded in and waiting for a choice.
std::unique_ptr<GameState> beforeTitleMenu() {
    BenchGame game(Draws::Discarded);
    GameState& g = game.g();
    g.titlePhase = 2;
    while (g.fadeAlpha < 255) game.timedFrame();
    return std::make_unique<GameState>(g);
}

struct Moment {
    const char* name;
    std::function<std::unique_ptr<GameState>()> before;
};

// The heaviest frames to draw.
const Moment kMoments[] = {
    {"fifth boss, pixel-grid frame", beforePixelGrid},
    {"stage 5, busiest frame", beforeBusiestStageFive},
    {"story page over a fading still", beforeStoryPage},
    {"title menu", beforeTitleMenu},
};

// Draws each moment's frame through the real renderer off screen, without pacing: the game's
// logic, every draw and the present, from the same state each time.
void renderedFrames() {
    InputScript script;  // a script makes the window's back end load everything up front
    std::string error;
    InputScript::parse("0 z\n", script, error);
    SdlOptions options{ORVENNA_BENCH_DATA_DIR, 1, script, "", -1, true};
    options.paced = false;
    SdlPlatform platform(options);
    auto state = makeGameState();
    auto comforts = std::make_unique<Comforts>();
    if (startUp(*state, platform) != 0) {
        std::printf("the renderer cannot start here\n");
        return;
    }
    std::printf("SDL render driver: %s\n", platform.rendererName().c_str());
    for (const Moment& moment : kMoments) {
        const auto before = moment.before();
        std::vector<double> millis;
        for (int repeat = 0; repeat <= kRepeats; ++repeat) {
            *state = *before;
            const double micros = BenchGame::timed([&] { runFrame(*state, *comforts, platform); });
            // The first also makes the textures the frame needs for the first time.
            if (repeat > 0) millis.push_back(micros / 1000.0);
        }
        std::sort(millis.begin(), millis.end());
        std::printf("%-40s median %6.2f ms  fastest %6.2f ms  slowest %6.2f ms  (%d draws)\n",
                    moment.name, millis[millis.size() / 2], millis.front(), millis.back(),
                    kRepeats);
    }
    platform.shutdown();
}

const BenchPart rendered("Rendered frames through SDL off screen, unpaced", renderedFrames);

}  // namespace
}  // namespace orv::bench
