// The heaviest frames drawn through the real renderer off screen twice, one copy call a picture
// and in batches: the pictures must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boss/BossBattle.h"
#include "platform/sdl/SdlPlatform.h"
#include "shell/SceneSwitch.h"
#include "shell/Shell.h"
#include "shell/StartingPoint.h"
#include "story/ScenarioText.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

constexpr int kPixelGridTimer = 2000;
constexpr int kLastFieldFrame = 6400;
// No channel of a pixel may differ by more than this...
constexpr int kChannelTolerance = 2;
// ...in more than this share of the screen.
constexpr double kPixelShareTolerance = 0.001;

// The game on the headless back end, played by a heroine who sweeps left and right while firing
// and cannot be hit.
struct HeadlessGame {
    HeadlessGame() {
        startUp(g, platform);
        g.heroineHitsOff = 1;
    }
    void play() {
        const Key direction = (frames++ / 90) % 2 == 0 ? KEY_LEFT : KEY_RIGHT;
        platform.setHeldKeys(keyBit(KEY_Z) | keyBit(direction));
        runFrame(g, platform);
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

    HeadlessPlatform platform{testOptions()};
    std::unique_ptr<GameState> state = makeGameState();
    GameState& g = *state;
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

void beforePictureVolley(HeadlessGame& game) {
    game.enterBoss(4);
    while (game.g.bossTimer < kPixelGridTimer - 1) game.play();
}

void beforeBusiestStageFiveFrame(HeadlessGame& game) {
    HeadlessGame search;
    playStageFive(game, playStageFive(search, kLastFieldFrame));
}

void beforeRotatedBossBullets(HeadlessGame& game) {
    game.enterBoss(1);
    for (int frame = 0; frame < 900; ++frame) game.play();
}

void beforeStoryPageOverFadingStill(HeadlessGame& game) {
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
}

void beforeScorePanel(HeadlessGame& game) {
    game.enterStageField(1);
    game.play();
    game.g.score = 9876543;
    game.g.hearts = 5;
    game.g.talismans = 4;
}

struct HeavyFrame {
    const char* name;
    void (*reach)(HeadlessGame&);
};

const HeavyFrame kHeavyFrames[] = {
    {"FifthBossPictureVolley", beforePictureVolley},
    {"BusiestStageFiveFrame", beforeBusiestStageFiveFrame},
    {"SecondBossRotatedBullets", beforeRotatedBossBullets},
    {"StoryPageOverFadingStill", beforeStoryPageOverFadingStill},
    {"ScorePanel", beforeScorePanel},
};
constexpr int kFrameCount = static_cast<int>(std::size(kHeavyFrames));

// Each heavy frame drawn from the same state by the window's back end, one way or the other.
std::vector<ScreenPixels> drawHeavyFrames(const std::vector<std::unique_ptr<GameState>>& before,
                                          bool batched) {
    InputScript script;  // a script makes the window's back end load everything up front
    std::string error;
    InputScript::parse("0 z\n", script, error);
    SdlOptions options;
    options.dataDir = ORVENNA_TEST_DATA_DIR;
    options.script = script;
    options.offscreen = true;
    options.paced = false;
    options.batched = batched;
    SdlPlatform platform(options);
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

class BatchedDrawing : public ::testing::TestWithParam<int> {
  protected:
    static void SetUpTestSuite() {
        TempSaveFolder saves;
        std::vector<std::unique_ptr<GameState>> before;
        for (const HeavyFrame& frame : kHeavyFrames) {
            HeadlessGame game;
            frame.reach(game);
            before.push_back(std::move(game.state));
        }
        perSprite_ = drawHeavyFrames(before, false);
        batched_ = drawHeavyFrames(before, true);
    }
    static void TearDownTestSuite() {
        perSprite_.clear();
        batched_.clear();
    }

    static std::vector<ScreenPixels> perSprite_, batched_;
};

std::vector<ScreenPixels> BatchedDrawing::perSprite_, BatchedDrawing::batched_;

TEST_P(BatchedDrawing, LooksLikeOneCopyAPicture) {
    const int index = GetParam();
    ASSERT_EQ(perSprite_.size(), size_t{kFrameCount}) << "the renderer did not start";
    ASSERT_EQ(batched_.size(), size_t{kFrameCount});
    const ScreenPixels& expected = perSprite_[index];
    const ScreenPixels& seen = batched_[index];
    ASSERT_EQ(seen.width, expected.width);
    ASSERT_EQ(seen.height, expected.height);
    ASSERT_GT(seen.argb.size(), 0u);

    int differing = 0, worst = 0, lit = 0;
    for (size_t k = 0; k < seen.argb.size(); ++k) {
        lit += (expected.argb[k] & 0xffffff) != 0;
        int largest = 0;
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>(seen.argb[k] >> shift & 0xff);
            const int b = static_cast<int>(expected.argb[k] >> shift & 0xff);
            largest = std::max(largest, std::abs(a - b));
        }
        worst = std::max(worst, largest);
        differing += largest > kChannelTolerance;
    }
    const double share = static_cast<double>(differing) / static_cast<double>(seen.argb.size());
    std::printf("%s: %d pixels differ by more than %d levels (%.4f %%), largest difference %d\n",
                kHeavyFrames[index].name, differing, kChannelTolerance, share * 100.0, worst);
    EXPECT_LE(share, kPixelShareTolerance);
    EXPECT_GT(lit, static_cast<int>(seen.argb.size() / 4)) << "the frame was drawn";
}

INSTANTIATE_TEST_SUITE_P(HeavyFrames, BatchedDrawing, ::testing::Range(0, kFrameCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kHeavyFrames[info.param].name);
                         });

}  // namespace
}  // namespace orv::test
