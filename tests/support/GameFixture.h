#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comforts/Comforts.h"
#include "platform/headless/HeadlessPlatform.h"
#include "state/GameState.h"

namespace orv::test {

// A save folder of its own for one test, removed afterwards.
class TempSaveFolder {
  public:
    TempSaveFolder();
    ~TempSaveFolder();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

HeadlessOptions testOptions(int loadsPerIteration = 0);

// The game on the headless back end with the built asset pack and an empty save folder.
class GameFixture : public ::testing::Test {
  protected:
    explicit GameFixture(int loadsPerIteration = 0);

    // Start-up as the program does it; with instant loading the first frame runs a scene.
    void startGame();
    // Runs n iterations of the frame loop; fails the test if the loop ends early.
    void runFrames(int n);
    void hold(KeySet keys) { platform.setHeldKeys(keys); }
    // Plays the running stage dialogue to its end as a player would, with `keys` (skip by default)
    // held until the stage moves on to its next step; the keys are released afterwards.
    void endStageDialogue(KeySet keys = keyBit(KEY_LCTRL));
    const FrameRecord& lastFrame() const { return platform.lastFrame(); }
    // One frame with `keys` held.
    void step(KeySet keys) {
        hold(keys);
        runFrames(1);
    }
    // The last frame's draws of one picture, in order.
    std::vector<DrawCall> draws(const std::string& image) const;
    // The last frame's draws of one kind (texts, boxes...), in order.
    std::vector<DrawCall> drawsOf(DrawCall::Op op) const;
    // How often the last frame asked `op` of a sound.
    int soundCalls(SoundCall::Op op, const std::string& sound) const;
    // How often the last frame started a sound once (not looped), and looped.
    int plays(const std::string& sound) const { return soundCalls(SoundCall::Op::Play, sound); }
    int loops(const std::string& sound) const { return soundCalls(SoundCall::Op::Loop, sound); }

    // A file of the save folder as little-endian 32-bit integers, as the game keeps its saves.
    std::vector<int32_t> readInts(const std::string& name) const;
    void writeInts(const std::string& name, const std::vector<int32_t>& values) const;

    TempSaveFolder saveFolder;
    HeadlessPlatform platform;
    std::unique_ptr<GameState> state = makeGameState();
    GameState& g = *state;
    std::unique_ptr<Comforts> comfortsHolder = std::make_unique<Comforts>();
    Comforts& comforts = *comfortsHolder;
};

}  // namespace orv::test
