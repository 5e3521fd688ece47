#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "comforts/Comforts.h"
#include "platform/headless/HeadlessPlatform.h"
#include "state/GameState.h"

namespace orv::test {

constexpr int kTitleNewGame = 0, kTitleExtras = 3;
constexpr int kExtrasGallery = 0, kExtrasMusicRoom = 1, kExtrasRunner = 2, kExtrasBestScores = 3;

// Where the bot takes the game when it stands at the title or in the extras menu.
struct BotAims {
    int titleItem = kTitleNewGame;
    int extrasItem = kExtrasRunner;
};

// A small player: looks at the state before each frame and chooses the keys to hold. It pages
// through the story, shoots and follows the boss in the stages, walks the menus toward its aims,
// leaves the gallery, music room and best scores, and jumps the runner's obstacles.
class GameBot {
  public:
    BotAims aims;

    KeySet keysFor(const GameState& g);

  private:
    // Confirm on every other frame: menus that want the key released between two choices get it.
    KeySet tapConfirm();
    KeySet titleKeys(const GameState& g);
    KeySet extrasKeys(const GameState& g);
    KeySet stageKeys(const GameState& g) const;
    KeySet galleryKeys(const GameState& g);
    KeySet musicRoomKeys(const GameState& g);
    KeySet runnerKeys(const GameState& g);

    bool confirmedLastFrame_ = false;
};

// The bot playing the game, frame by frame, on the headless platform. `onFrame` (optional) sees
// the state after every frame, e.g. to follow the milestones of a run or record it.
class BotRun {
  public:
    BotRun(GameState& g, HeadlessPlatform& platform) : g(g), platform(platform) {}

    // Plays until `reached` holds; fails, saying where the game stands, if the loop ends or
    // `frameBound` frames pass first.
    ::testing::AssertionResult playUntil(const std::function<bool(const GameState&)>& reached,
                                         int frameBound, const std::string& aim);
    // Where the game stands: scene, story chapter, stage step, play mode, story row and frame.
    std::string whereItStands() const;

    GameState& g;
    HeadlessPlatform& platform;
    std::unique_ptr<Comforts> comforts = std::make_unique<Comforts>();
    GameBot bot;
    std::function<void(const GameState&)> onFrame;
    int framesPlayed = 0;
};

// The title after start-up, a new game, the story with its five stages, the credits and the
// epilogue, back at the title.
::testing::AssertionResult playStoryThrough(BotRun& run);
// From the title into the extras, one item (gallery, music room or best scores) and back.
::testing::AssertionResult visitExtrasItem(BotRun& run, int item);
// From the title through the extras to the runner's prologue, the runner to its goal, the story
// after it and back at the title.
::testing::AssertionResult playRunnerThrough(BotRun& run);
// The whole game from start-up, with the heroine's hits turned off: the story through, a visit
// to the gallery, the music room and the best scores, then the runner through.
::testing::AssertionResult playWholeGame(BotRun& run);

}  // namespace orv::test
