#include "support/HeavyFrames.h"

#include <cstring>

#include "boss/BossBattle.h"
#include "comforts/Comforts.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/SceneSwitch.h"
#include "shell/Shell.h"
#include "shell/StartingPoint.h"
#include "story/ScenarioText.h"

namespace orv::test {
namespace {

constexpr int kPixelGridTimer = 2000;
constexpr int kLastFieldFrame = 6400;
constexpr int kSweepFrames = 90;

struct HeadlessGame {
    explicit HeadlessGame(const std::string& dataDir) : platform(HeadlessOptions{dataDir, 1, 0}) {
        startUp(g, platform);
        g.heroineHitsOff = 1;
    }
    void play() {
        const Key direction = (frames++ / kSweepFrames) % 2 == 0 ? KEY_LEFT : KEY_RIGHT;
        platform.setHeldKeys(keyBit(KEY_Z) | keyBit(direction));
        runFrame(g, *comforts, platform);
    }
    void enterBoss(int bossIndex) {
        g.scene = SCENE_STAGE;
        g.chapter = 3 * bossIndex + 2;
        enterBossBattle(g, bossIndex);
        g.playMode = PLAY_BOSS;
    }
    void enterStageField(int stage) {
        g.scene = SCENE_STAGE;
        g.chapter = 3 * (stage - 1) + 1;
        g.playMode = PLAY_FIELD;
        g.frameCounter = 1;
    }

    HeadlessPlatform platform;
    std::unique_ptr<GameState> state = makeGameState();
    GameState& g = *state;
    std::unique_ptr<Comforts> comforts = std::make_unique<Comforts>();
    int frames = 0;
};

int liveEnemyBullets(const GameState& g) {
    int count = 0;
    for (const BulletPool& pool : g.enemyBullets) {
        for (int k = 0; k < pool.liveEnd; ++k) count += pool.slots[k].active != 0;
    }
    return count;
}

// Plays stage 5's field up to `stopBefore`; returns the frame with the most enemy bullets.
int playStageFive(HeadlessGame& game, int stopBefore) {
    game.enterStageField(5);
    int busiest = 0, most = -1;
    while (game.g.playMode == PLAY_FIELD && game.g.frameCounter < stopBefore) {
        const int frame = game.g.frameCounter;
        game.play();
        if (const int live = liveEnemyBullets(game.g); live > most) {
            most = live;
            busiest = frame;
        }
    }
    return busiest;
}

// The fifth boss's pixel-grid frame, in which 2500 cells of its bullet picture are read and
// turned into bullets.
std::unique_ptr<GameState> beforePictureVolley(const std::string& dataDir) {
    HeadlessGame game(dataDir);
    game.enterBoss(4);
    while (game.g.bossTimer < kPixelGridTimer - 1) game.play();
    return std::move(game.state);
}

std::unique_ptr<GameState> beforeBusiestStageFiveFrame(const std::string& dataDir) {
    HeadlessGame search(dataDir);
    const int busiest = playStageFive(search, kLastFieldFrame);
    HeadlessGame game(dataDir);
    playStageFive(game, busiest);
    return std::move(game.state);
}

// The second boss draws its bullets turned along their way.
std::unique_ptr<GameState> beforeRotatedBossBullets(const std::string& dataDir) {
    HeadlessGame game(dataDir);
    game.enterBoss(1);
    for (int frame = 0; frame < 900; ++frame) game.play();
    return std::move(game.state);
}

// The longest page of the opening chapter, typed out whole over the first still while it fades
// in. The text delay is left out: it is a wait, not drawing.
std::unique_ptr<GameState> beforeStoryPageOverFadingStill(const std::string& dataDir) {
    HeadlessGame game(dataDir);
    GameState& g = game.g;
    startAtStory(g, game.platform, 0);
    int longest = 0;
    for (int row = 0; row < kStoryRows; ++row) {
        if (std::strlen(kStoryText[0][row]) > std::strlen(kStoryText[0][longest])) longest = row;
    }
    g.storyRow = longest;
    g.settings.textWaitMs = 0;
    while (g.pageComplete == 0) game.play();
    g.stillStep = 1;
    g.stillAlpha = 126;
    return std::move(game.state);
}

// A field frame of stage 1 with every place of the score panel in use.
std::unique_ptr<GameState> beforeScorePanel(const std::string& dataDir) {
    HeadlessGame game(dataDir);
    game.enterStageField(1);
    game.play();
    game.g.score = 9876543;
    game.g.hearts = 5;
    game.g.talismans = 4;
    return std::move(game.state);
}

// The title menu, faded in and waiting for a choice.
std::unique_ptr<GameState> beforeTitleMenu(const std::string& dataDir) {
    HeadlessGame game(dataDir);
    game.g.titlePhase = 2;
    while (game.g.fadeAlpha < 255) runFrame(game.g, *game.comforts, game.platform);  // no key held
    return std::move(game.state);
}

}  // namespace

SdlOptions offscreenDrawing(const std::string& dataDir, bool batched) {
    SdlOptions options;
    options.dataDir = dataDir;
    std::string error;
    InputScript::parse("0 z\n", options.script, error);
    options.offscreen = true;
    options.paced = false;
    options.batched = batched;
    return options;
}

const HeavyFrame kHeavyFrames[6] = {
    {"FifthBossPictureVolley", beforePictureVolley},
    {"BusiestStageFiveFrame", beforeBusiestStageFiveFrame},
    {"SecondBossRotatedBullets", beforeRotatedBossBullets},
    {"StoryPageOverFadingStill", beforeStoryPageOverFadingStill},
    {"ScorePanel", beforeScorePanel},
    {"TitleMenu", beforeTitleMenu},
};

std::vector<ScreenPixels> drawMoments(const std::vector<std::unique_ptr<GameState>>& before,
                                      const std::string& dataDir, bool batched) {
    SdlPlatform platform(offscreenDrawing(dataDir, batched));
    auto state = makeGameState();
    std::vector<ScreenPixels> screens;
    if (startUp(*state, platform) != 0) return screens;
    for (const auto& moment : before) {
        *state = *moment;
        platform.pumpMessages();
        platform.clearScreen();
        dispatchScene(*state, platform);
        screens.push_back(platform.readScreen());
        platform.present();
    }
    platform.shutdown();
    return screens;
}

}  // namespace orv::test
