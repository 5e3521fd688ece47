#include <gtest/gtest.h>

#include <cstdlib>

#include "support/GameBinary.h"

namespace orv::test {
namespace {

bool installed(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null").c_str()) == 0;
}

// A real X display of its own (Xvfb), on which the game's window is destroyed by another program,
// as a window manager may do: the game ends as after a normal close, with nothing reported.
TEST_F(GameBinary, AWindowDestroyedFromOutsideEndsTheGameLikeAClose) {
    if (!installed("xvfb-run") || !installed("xdotool")) GTEST_SKIP() << "needs xvfb and xdotool";
    write("session.sh",
          std::string("timeout 120 '") + ORVENNA_GAME_BINARY + "' --data '" +
              ORVENNA_TEST_DATA_DIR + "' > out.txt 2> err.txt &\n" +
              "window=$(timeout 60 xdotool search --sync --name '^Orvenna$' | head -n 1)\n"
              "sleep 1\n"
              "xdotool windowclose \"$window\"\n"
              "wait $!\n");
    const std::string command = "cd '" + folder.path().string() +
                                "' && SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1024x768x24' "
                                "sh session.sh";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read("err.txt"), "");
}

}  // namespace
}  // namespace orv::test
