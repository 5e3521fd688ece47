// The opening movie through the real SDL back end, off screen: how it ends, what it leaves
// behind, and files it cannot play.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/SdlPlatform.h"
#include "support/OffscreenPlatform.h"
#include "support/TempFolder.h"
#include "support/TestMovie.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Space going down (again by itself when `repeat`, as a held key does) or coming up.
SDL_Event spaceKey(Uint32 type, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = SDL_SCANCODE_SPACE;
    event.key.keysym.sym = SDLK_SPACE;
    return event;
}

SDL_Event padButton() {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    event.cbutton.state = SDL_PRESSED;
    return event;
}

SDL_Event windowClosed() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

void push(std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// An offscreen SDL platform over a data folder of its own, one iteration begun.
class SdlMovieTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform_ = test::startOffscreenPlatform({}, dir_.string());
        ASSERT_NE(platform_, nullptr);
    }

    SdlPlatform& p() { return *platform_; }

    test::TempFolder folder_{"orvenna-movie"};
    const fs::path& dir_ = folder_.path();
    std::unique_ptr<SdlPlatform> platform_;  // closed before the folder goes
};

struct EndCase {
    const char* name;
    // Taken by a frame of the game before the movie starts, as a key pressed then would be.
    std::vector<SDL_Event> earlier;
    // Waiting in the queue when the movie starts.
    std::vector<SDL_Event> during;
    MovieEnd end;
};

const EndCase kEndCases[] = {
    {"NothingPressedPlaysToTheEnd", {}, {}, MovieEnd::Finished},
    {"KeyPressEndsIt", {}, {spaceKey(SDL_KEYDOWN)}, MovieEnd::Skipped},
    {"PadButtonEndsIt", {}, {padButton()}, MovieEnd::Skipped},
    {"KeyHeldFromBeforeDoesNotEndIt",
     {spaceKey(SDL_KEYDOWN)},
     {spaceKey(SDL_KEYDOWN, true), spaceKey(SDL_KEYDOWN, true)},
     MovieEnd::Finished},
    {"ReleasingAHeldKeyDoesNotEndIt",
     {spaceKey(SDL_KEYDOWN)},
     {spaceKey(SDL_KEYUP)},
     MovieEnd::Finished},
    {"HeldKeyPressedAgainEndsIt",
     {spaceKey(SDL_KEYDOWN)},
     {spaceKey(SDL_KEYUP), spaceKey(SDL_KEYDOWN)},
     MovieEnd::Skipped},
    {"ClosingTheWindowEndsIt", {}, {windowClosed()}, MovieEnd::Closed},
};

class SdlMovieEndTest : public SdlMovieTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SdlMovieEndTest, EndsAsTheInputSays) {
    ASSERT_TRUE(test::writeTestMovie(dir_ / "OP.mpeg", true));
    push(GetParam().earlier);
    EXPECT_FALSE(p().pumpMessages());
    push(GetParam().during);

    p().playMovie("OP.mpeg");

    const MovieOutcome outcome = p().lastMovie();
    EXPECT_EQ(outcome.end, GetParam().end);
    if (GetParam().end == MovieEnd::Finished) {
        EXPECT_GE(outcome.picturesShown, 1);
        EXPECT_LE(outcome.picturesShown, test::kTestMoviePictures);
    } else {
        EXPECT_EQ(outcome.picturesShown, 0);  // the press was there before the first picture
    }
    // The mixer's music is free again and the window's close, if any, is reported next frame.
    EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
    EXPECT_EQ(p().pumpMessages(), GetParam().end == MovieEnd::Closed);
}

INSTANTIATE_TEST_SUITE_P(SdlMovieInputs, SdlMovieEndTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlMovieTest, PicturesAreShownCentredAtTheirOwnSize) {
    ASSERT_TRUE(test::writeTestMovie(dir_ / "OP.mpeg", false));
    p().playMovie("OP.mpeg");
    ASSERT_EQ(p().lastMovie().end, MovieEnd::Finished);

    // The last picture (white) stays on screen, 64 x 48 in the middle of the 800 x 600 picture.
    const ScreenPixels screen = p().readScreen();
    const int left = (800 - test::kTestMovieWidth) / 2, top = (600 - test::kTestMovieHeight) / 2;
    const int right = left + test::kTestMovieWidth - 1, bottom = top + test::kTestMovieHeight - 1;
    for (auto [x, y] : {std::pair{left + 2, top + 2}, {right - 2, bottom - 2}, {400, 300}}) {
        const Colour c = screen.at(x, y);
        EXPECT_GE(c.r, 230) << x << ", " << y;
        EXPECT_GE(c.b, 230) << x << ", " << y;
    }
    for (auto [x, y] :
         {std::pair{left - 2, 300}, {right + 2, 300}, {400, top - 2}, {400, bottom + 2}, {0, 0}}) {
        EXPECT_EQ(screen.at(x, y), Colour{}) << x << ", " << y;
    }
}

TEST_F(SdlMovieTest, WindowClosedBeforeTheMovieSkipsIt) {
    ASSERT_TRUE(test::writeTestMovie(dir_ / "OP.mpeg", true));
    push({windowClosed()});
    EXPECT_TRUE(p().pumpMessages());

    p().playMovie("OP.mpeg");

    EXPECT_EQ(p().lastMovie().end, MovieEnd::Closed);
    EXPECT_EQ(p().lastMovie().picturesShown, 0);
    EXPECT_TRUE(p().pumpMessages());
}

struct BadFileCase {
    const char* name;
    const char* contents;  // null: no file at all
};

const BadFileCase kBadFiles[] = {
    {"Missing", nullptr},
    {"Empty", ""},
    {"NotAMovie", "This is not a movie, only a few words of plain text.\n"},
};

class SdlMovieBadFileTest : public SdlMovieTest,
                            public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(SdlMovieBadFileTest, ReturnsAtOnceWithOneLineOnStderr) {
    if (GetParam().contents)
        std::ofstream(dir_ / "OP.mpeg", std::ios::binary) << GetParam().contents;

    ::testing::internal::CaptureStderr();
    p().playMovie("OP.mpeg");
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(p().lastMovie().end, MovieEnd::Unplayable);
    EXPECT_EQ(p().lastMovie().picturesShown, 0);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find("OP.mpeg"), std::string::npos) << printed;
    EXPECT_EQ(Mix_GetMusicHookData(), nullptr);
    EXPECT_FALSE(p().pumpMessages());  // the game goes on
}

INSTANTIATE_TEST_SUITE_P(SdlMovieFiles, SdlMovieBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv
