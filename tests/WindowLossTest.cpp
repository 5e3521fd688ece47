#include <gtest/gtest.h>

#include <cstdlib>

#include "support/GameBinary.h"

namespace orv::test {
namespace {

bool installed(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null").c_str()) == 0;
}

// How the game's window goes while it runs on a real X display of its own (Xvfb), with or
// without a window manager.
struct WindowEnd {
    const char* name;
    bool windowManager;
    const char* action;  // shell, with $window and $game
};

void PrintTo(const WindowEnd& end, std::ostream* out) {
    *out << end.name;
}

class WindowEnds : public GameBinary, public ::testing::WithParamInterface<WindowEnd> {};

// The window destroyed by another program (as a window manager may do), or the game asked to stop
// by a signal: the game ends as after a normal close, with status 0 and nothing reported.
TEST_P(WindowEnds, EndTheGameLikeAClose) {
    if (!installed("xvfb-run") || !installed("xdotool")) GTEST_SKIP() << "needs xvfb and xdotool";
    if (GetParam().windowManager && !installed("openbox")) GTEST_SKIP() << "needs openbox";
    const std::string manager = GetParam().windowManager ? "openbox --sm-disable &\nsleep 1\n" : "";
    // A command in the background of a script starts with SIGINT ignored, as for Ctrl+C in a
    // terminal; the game is started as from a desktop instead.
    write("session.sh",
          manager + "env --default-signal=INT timeout 120 '" + ORVENNA_GAME_BINARY + "' --data '" +
              ORVENNA_TEST_DATA_DIR +
              "' > out.txt 2> err.txt &\n"
              "game=$!\n"
              // A search stops at the first window that goes while it looks (a window
              // manager's or the driver's), so it is tried again until it finds the game's.
              "window=\n"
              "for attempt in $(seq 120); do\n"
              "  window=$(xdotool search --name '^Orvenna$' 2>/dev/null | head -n 1)\n"
              "  [ -n \"$window\" ] && break\n"
              "  sleep 0.5\n"
              "done\n"
              "sleep 1\n" +
              GetParam().action +
              "\n"
              "wait $game\n");
    const std::string command = "cd '" + folder.path().string() +
                                "' && SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1024x768x24' "
                                "sh session.sh";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read("err.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, WindowEnds,
    ::testing::Values(WindowEnd{"DestroyedFromOutside", false, "xdotool windowclose \"$window\""},
                      WindowEnd{"DestroyedFromOutsideUnderAWindowManager", true,
                                "xdotool windowclose \"$window\""},
                      WindowEnd{"Terminated", false, "kill -TERM $game"},
                      WindowEnd{"TerminatedUnderAWindowManager", true, "kill -TERM $game"},
                      WindowEnd{"Interrupted", false, "kill -INT $game"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
