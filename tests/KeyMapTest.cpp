// The player's own keys and pad buttons, read from `controls.conf` by the window back end.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/KeyMap.h"
#include "support/GameFixture.h"
#include "support/OffscreenPlatform.h"

namespace orv::test {
namespace {

// Named for the window back end, as the tests that open its renderer are: under the sanitizers
// they run apart, since the driver modules they load are gone before a leak check could name them.
class SdlPlayersKeys : public ::testing::Test {
  protected:
    // The window off screen over an empty data folder, with `conf` as the player's key map;
    // what it says on stderr while starting is kept in `startMessages`.
    void start(const std::string& conf) {
        const std::string file = (folder.path() / "controls.conf").string();
        std::ofstream(file, std::ios::binary) << conf;
        SdlOptions options;
        options.keyMapFile = file;
        ::testing::internal::CaptureStderr();
        platform = startOffscreenPlatform(std::move(options), folder.path().string());
        startMessages = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(platform, nullptr);
    }

    // What the game holds at the next frame after `key` is tapped between two frames.
    KeySet keysOfTap(SDL_Scancode key) {
        platform->pumpMessages();
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = key;
            event.key.keysym.sym = SDL_GetKeyFromScancode(key);
            SDL_PushEvent(&event);
        }
        platform->pumpMessages();
        return platform->heldKeys();
    }

    TempSaveFolder folder;
    std::unique_ptr<SdlPlatform> platform;
    std::string startMessages;
};

TEST_F(SdlPlayersKeys, GiveTheGameTheKeysTheirActionsStandFor) {
    start("shoot = W\nconfirm = Return\nslow = pad 5\n");
    EXPECT_EQ(startMessages, "");
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_W), keyBit(KEY_Z));
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_Z), 0u) << "the standard key of a moved action does nothing";
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_RETURN), keyBit(KEY_SPACE));
    EXPECT_EQ(platform->readPad(INPUT_KEY_PAD1), BTN_4);
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_X), keyBit(KEY_X)) << "the actions not named keep their keys";
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_S), keyBit(KEY_S)) << "keys of no action keep their role";
}

TEST_F(SdlPlayersKeys, WithoutAFileAreTheStandardKeys) {
    start("");
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_Z), keyBit(KEY_Z));
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_KP_8), keyBit(KEY_UP));
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_LCTRL), keyBit(KEY_LCTRL));
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_W), 0u);
}

TEST_F(SdlPlayersKeys, OnOneKeyGiveEveryActionOfIt) {
    start("bomb = Z\n");
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_Z), keyBit(KEY_Z) | keyBit(KEY_X));
}

// History stands for the wheel turned up: its key gives one turn a press, however long held.
TEST_F(SdlPlayersKeys, HistoryKeyTurnsTheWheelOnceAPress) {
    start("history = H\n");
    platform->pumpMessages();
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym.scancode = SDL_SCANCODE_H;
    SDL_PushEvent(&down);
    platform->pumpMessages();
    EXPECT_EQ(platform->heldKeys(), keyBit(KEY_WHEELUP));
    platform->pumpMessages();
    EXPECT_EQ(platform->heldKeys(), 0u);
}

TEST_F(SdlPlayersKeys, BadLinesAreNamedOnStderrAndSkipped) {
    start(
        "# my keys\n"
        "\n"
        "shoot = W\n"
        "jump = Space\n"
        "bomb = NoSuchKey\n"
        "confirm Return\n"
        "cancel = pad 11\n"
        "bomb = Q\n");
    const std::string file = (folder.path() / "controls.conf").string();
    EXPECT_EQ(startMessages,
              "orvenna: " + file + " line 4: no action is called \"jump\", skipped\n" +
                  "orvenna: " + file + " line 5: no key is called \"NoSuchKey\", skipped\n" +
                  "orvenna: " + file + " line 6: not `action = key`, skipped\n" +
                  "orvenna: " + file + " line 7: pad buttons are pad 1 to pad 10, skipped\n");
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_W), keyBit(KEY_Z));
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_Q), keyBit(KEY_X));
    EXPECT_EQ(keysOfTap(SDL_SCANCODE_SPACE), keyBit(KEY_SPACE));
}

// The pad's buttons give the game the pad's own buttons while they do what they always did, and
// the keys of their actions once moved; a button of no action keeps its own role.
TEST_F(SdlPlayersKeys, PadButtonsGiveTheirActionsKeysOnceMoved) {
    start("");
    const KeyMap standard;
    for (const int button : {1, 3, 4, 5, 6, 7, 8}) {
        EXPECT_EQ(standard.keysOfPadButton(button), keyBit(padKey(button))) << "button " << button;
    }

    std::vector<std::string> problems;
    const KeyMap moved =
        KeyMap::read("shoot = pad 5\nslow = pad 1\nauto = pad 8\nbomb = pad 2\n", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(moved.keysOfPadButton(5), keyBit(KEY_Z));
    EXPECT_EQ(moved.keysOfPadButton(1), keyBit(KEY_LSHIFT));
    EXPECT_EQ(moved.keysOfPadButton(8), keyBit(KEY_A));
    EXPECT_EQ(moved.keysOfPadButton(2), keyBit(KEY_X));
    EXPECT_EQ(moved.keysOfPadButton(3), keyBit(KEY_ESC)) << "cancel alone, no longer the bomb";
    EXPECT_EQ(moved.keysOfPadButton(6), keyBit(KEY_LCTRL)) << "skip alone";
    EXPECT_EQ(moved.keysOfPadButton(7), keyBit(padKey(7)));
}

// The file the map writes reads back as the same map, under the names the keyboard shows.
TEST_F(SdlPlayersKeys, WrittenMapReadsBackTheSame) {
    start("");
    std::vector<std::string> problems;
    KeyMap map;
    map.bindKey(ACTION_SHOOT, SDL_SCANCODE_RSHIFT);
    map.bindKey(ACTION_HISTORY, SDL_SCANCODE_H);
    map.bindPadButton(ACTION_BOMB, 9);
    const std::string text = map.text();
    EXPECT_NE(text.find("shoot = Right Shift\n"), std::string::npos) << text;
    EXPECT_NE(text.find("slow = Left Shift\n"), std::string::npos) << text;
    EXPECT_NE(text.find("bomb = pad 9\n"), std::string::npos) << text;

    const KeyMap read = KeyMap::read(text, problems);
    EXPECT_TRUE(problems.empty());
    for (int a = 0; a < ACTION_COUNT; ++a) {
        const auto action = static_cast<Action>(a);
        EXPECT_EQ(read.key(action), map.key(action)) << actionName(action);
        EXPECT_EQ(read.padButton(action), map.padButton(action)) << actionName(action);
    }
}

}  // namespace
}  // namespace orv::test
