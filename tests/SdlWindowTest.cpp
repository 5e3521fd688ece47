/*
 * Opens a window on SDL's offscreen driver and checks that a title and mode set beforehand take
 * effect, that later mode changes apply at once, and that drawing keeps its 800 x 600 coordinates.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlWindow.h"

namespace orv {
namespace {

bool fullScreen(const SdlWindow& window) {
    // The desktop value includes the plain full-screen bit, so the whole mask is compared; a
    // nonzero test would accept either kind.
    return (SDL_GetWindowFlags(window.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

TEST(SdlWindowTest, WindowModeIsRememberedBeforeOpeningAndAppliedAfter) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SdlWindow window;
    window.setTitle("Orvenna");
    window.setMode(0);
    ASSERT_TRUE(window.open(true));
    EXPECT_STREQ(SDL_GetWindowTitle(window.window()), "Orvenna");
    EXPECT_TRUE(fullScreen(window));
    EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_RESIZABLE);

    window.setMode(1);
    EXPECT_FALSE(fullScreen(window));
    window.setMode(2);  // not a mode: ignored
    EXPECT_FALSE(fullScreen(window));
    window.setMode(0);
    EXPECT_TRUE(fullScreen(window));

    int width = 0, height = 0;
    // Read while full screen: the logical size does not follow the window's.
    SDL_RenderGetLogicalSize(window.renderer(), &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    window.close();
    SDL_Quit();
}

}  // namespace
}  // namespace orv
