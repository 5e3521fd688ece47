#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/RenderQueue.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextRenderer.h"

namespace orv {
namespace {

constexpr Colour kWhite{255, 255, 255};

// The game's 800 x 600 shown in a window of another size, with text drawn on it. (Off screen,
// a window cannot grow past the size it was made at, so only smaller windows are tried here.)
class SdlTextScaleTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_TRUE(window_.open(true));
        ASSERT_TRUE(text_.open(window_.renderer()));
        renderQueue_.attach(window_.renderer());
        text_.setFace("\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9");  // ＭＳ 明朝
        text_.setSize(22);
    }
    void TearDown() override {
        text_.close();
        window_.close();
        SDL_Quit();
    }

    void resize(int width, int height) {
        SDL_SetWindowSize(window_.window(), width, height);
        SDL_PumpEvents();
    }

    // Draws the string at (x, y) of the game's screen; its place and size there.
    SDL_FRect draw(int x, int y, const char* cp932) {
        renderQueue_.clear();
        const TextRenderer::Rendered* rendered = text_.render(cp932, kWhite);
        if (!rendered) return {};
        const SDL_FRect place = rendered->placedAt(x, y);
        renderQueue_.copy(rendered->texture.get(), {0, 0, rendered->width, rendered->height},
                          place);
        renderQueue_.flush();  // the queue batches its copies
        return place;
    }

    SdlWindow window_;
    TextRenderer text_;
    RenderQueue renderQueue_;
};

// "子" at the message window's size: across its middle runs one long thin stroke, which is what
// tells it from "了". Drawn at every vertical position modulo the scaling, the stroke is there.
TEST_P(SdlTextScaleTest, TheLongThinStrokeOfAMinchoLetterSurvivesScaling) {
    resize(GetParam(), GetParam() * 3 / 4);
    for (int y = 100; y < 105; ++y) {
        draw(100, y, "\x8e\x71");  // 子
        const ScreenPixels screen = window_.readPixels();
        ASSERT_GT(screen.width, 0);
        const float scale = screen.width / 800.0f;
        int widest = 0;
        for (int row = int(y * scale); row < int((y + 22) * scale); ++row) {
            int lit = 0;
            for (int x = int(95 * scale); x < int(127 * scale); ++x)
                lit += screen.at(x, row).r > 96;
            widest = std::max(widest, lit);
        }
        EXPECT_GE(widest, int(16 * scale)) << "at y " << y;
    }
}

TEST_P(SdlTextScaleTest, TextCoversTheSamePlaceOfTheGamesScreenAtEverySize) {
    const char* line = "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8";  // あいうえお
    const SDL_FRect native = draw(20, 430, line);
    resize(GetParam(), GetParam() * 3 / 4);
    const SDL_FRect scaled = draw(20, 430, line);
    EXPECT_EQ(scaled.x, 20);
    EXPECT_EQ(scaled.y, 430);
    EXPECT_NEAR(scaled.w, native.w, native.w * 0.05);
    EXPECT_NEAR(scaled.h, native.h, native.h * 0.1);
}

INSTANTIATE_TEST_SUITE_P(WindowWidths, SdlTextScaleTest, ::testing::Values(560, 640, 800),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Wide";
                         });

}  // namespace
}  // namespace orv
