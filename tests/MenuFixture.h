#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/Shell.h"
#include "support/GameFixture.h"

namespace orv::test {

constexpr KeySet kSpace = keyBit(KEY_SPACE);
constexpr KeySet kEsc = keyBit(KEY_ESC);
constexpr KeySet kUp = keyBit(KEY_UP);
constexpr KeySet kDown = keyBit(KEY_DOWN);
constexpr KeySet kLeft = keyBit(KEY_LEFT);
constexpr KeySet kRight = keyBit(KEY_RIGHT);

constexpr const char* kCursorSe = "SE\\idou.ogg";
constexpr const char* kCancelSe = "SE\\kyanseru.ogg";
constexpr const char* kConfirmSe = "SE\\kettei.ogg";
constexpr const char* kTitleMusic = "BGM\\miraduna_piano.ogg";

// The game started on the headless back end, for driving the menus frame by frame and looking
// at what they drew, played and wrote.
class MenuFixture : public GameFixture {
  protected:
    // Holds `keys` for n frames.
    void step(KeySet keys, int n = 1) {
        hold(keys);
        runFrames(n);
    }

    // Presses Down `items` times, letting go after each, then holds confirm for a frame.
    void chooseItem(int items) {
        for (int i = 0; i < items; ++i) {
            step(kDown);
            step(0);
        }
        step(kSpace);
    }

    // The title picture and its menu, faded in and waiting for input.
    void openTitleMenu() {
        startGame();
        g.titlePhase = 2;
        returnToTitle();
    }

    // Back to the title as every other screen hands over to it: it fades in and resets the run.
    void returnToTitle() {
        g.scene = SCENE_TITLE;
        g.fadeAlpha = 0;
        step(0, 30);
    }

    std::vector<DrawCall> draws(const std::string& image) const {
        std::vector<DrawCall> result;
        for (const DrawCall& draw : lastFrame().draws) {
            if (draw.image == image) result.push_back(draw);
        }
        return result;
    }

    std::vector<DrawCall> texts() const { return drawsOf(DrawCall::Op::Text); }

    // Loops started in the last frame, of any track.
    std::vector<std::string> musicLoops() const {
        std::vector<std::string> result;
        for (const SoundCall& call : lastFrame().sounds) {
            if (call.op == SoundCall::Op::Loop) result.push_back(call.sound);
        }
        return result;
    }

    // Volumes given in the last frame to the handles whose file starts with `folder` ("BGM\\").
    std::vector<int> volumesOf(const std::string& folder) const {
        std::vector<int> result;
        for (const SoundCall& call : lastFrame().sounds) {
            if (call.op == SoundCall::Op::Volume && call.sound.starts_with(folder)) {
                result.push_back(call.volume);
            }
        }
        return result;
    }

    std::filesystem::path savePath(const std::string& name) const {
        return saveFolder.path() / name;
    }

    bool saved(const std::string& name) const { return std::filesystem::exists(savePath(name)); }
};

}  // namespace orv::test
