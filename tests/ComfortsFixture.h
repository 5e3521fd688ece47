#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "platform/Cp932.h"
#include "shell/Shell.h"
#include "state/StateDump.h"
#include "support/GameFixture.h"

namespace orv::test {

inline constexpr KeySet kEsc = keyBit(KEY_ESC);
inline constexpr KeySet kSpace = keyBit(KEY_SPACE);
inline constexpr KeySet kClick = keyBit(KEY_CLICK);
inline constexpr KeySet kWheelUp = keyBit(KEY_WHEELUP);
inline constexpr KeySet kWheelDown = keyBit(KEY_WHEELDOWN);
inline constexpr KeySet kAutoKey = keyBit(KEY_A);

// The whole state as the dump writes it: what a replay's fingerprint is taken over.
inline std::string dumpOf(const GameState& g) {
    std::ostringstream out;
    writeStateJson(g, out);
    return out.str();
}

// The page on the message window, as UTF-8 lines.
inline std::vector<std::string> windowLines(const GameState& g) {
    std::vector<std::string> lines;
    for (const char* line : g.messageLines) {
        if (line[0] != '\0') lines.push_back(cp932ToUtf8(line));
    }
    return lines;
}

// A second game beside a fixture's, for comparing two ways of playing the same moment.
struct SideGame {
    HeadlessPlatform platform{testOptions()};
    std::unique_ptr<GameState> state = makeGameState();
    std::unique_ptr<Comforts> comforts = std::make_unique<Comforts>();
    GameState& g = *state;

    void start() { ASSERT_EQ(startUp(g, platform), 0); }
    void step(KeySet keys, int frames = 1) {
        platform.setHeldKeys(keys);
        for (int i = 0; i < frames; ++i) {
            ASSERT_NE(runFrame(g, *comforts, platform), FrameResult::Ended);
        }
    }
};

}  // namespace orv::test
