/*
 * Checks the way from an SDL key event to what the player sees on the desktop. First desktopKeyOf
 * sorts events into full screen, screenshot or nothing; then the folder lookups run against a
 * temporary home, and saveScreenshotIn is tried by itself. The last tests join these parts: they
 * push events into SDL's queue, let the off-screen back end handle them, and look at its display
 * mode and at the files in the same temporary home.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/UserFolders.h"
#include "platform/sdl/DesktopKeys.h"
#include "platform/sdl/ScreenshotFile.h"
#include "support/OffscreenPlatform.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// Builds a key event as SDL would send it. The state follows the type, so an SDL_KEYUP event also
// says released, and a repeat other than 0 marks a key that is being held down. Key and scancode
// are both filled in, so the event answers for either.
SDL_Event keyEvent(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint32 type = SDL_KEYDOWN,
                   Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = mod;
    return event;
}

struct KeyCase {
    const char* name;
    SDL_Event event;
    DesktopKey key;
};

class DesktopKeyOf : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DesktopKeyOf, NamesWhatTheKeyAsksFor) {
    EXPECT_EQ(desktopKeyOf(GetParam().event), GetParam().key);
}

// Enter asks for full screen only together with Alt, and either Alt and either Enter will do.
// Repeats and releases give None; otherwise holding F11 down would keep switching the display back
// and forth.
INSTANTIATE_TEST_SUITE_P(
    Keys, DesktopKeyOf,
    ::testing::Values(
        KeyCase{"F11", keyEvent(SDLK_F11), DesktopKey::FullScreen},
        KeyCase{"AltEnter", keyEvent(SDLK_RETURN, KMOD_LALT), DesktopKey::FullScreen},
        KeyCase{"RightAltKeypadEnter", keyEvent(SDLK_KP_ENTER, KMOD_RALT), DesktopKey::FullScreen},
        KeyCase{"EnterAlone", keyEvent(SDLK_RETURN), DesktopKey::None},
        KeyCase{"F12", keyEvent(SDLK_F12), DesktopKey::Screenshot},
        KeyCase{"F11Repeating", keyEvent(SDLK_F11, KMOD_NONE, SDL_KEYDOWN, 1), DesktopKey::None},
        KeyCase{"F11Released", keyEvent(SDLK_F11, KMOD_NONE, SDL_KEYUP), DesktopKey::None},
        KeyCase{"GameKey", keyEvent(SDLK_z), DesktopKey::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Alt goes down before the Enter of Alt+Enter and arrives as an event of its own, so it already
// counts as a desktop key.
TEST(DesktopKeys, AltAloneIsADesktopKeyButAGameKeyIsNot) {
    EXPECT_TRUE(isDesktopKeyPress(keyEvent(SDLK_LALT)));
    EXPECT_TRUE(isDesktopKeyPress(keyEvent(SDLK_F12)));
    EXPECT_FALSE(isDesktopKeyPress(keyEvent(SDLK_SPACE)));
}

// A home folder of its own, with its desktop configuration in .config.
class UserFolders : public ::testing::Test {
  protected:
    // HOME points at the temporary folder and the XDG variables are cleared, so settings of the
    // machine running the tests cannot decide a result.
    UserFolders() {
        environment.set("HOME", home.path().string());
        environment.set("XDG_CONFIG_HOME", std::nullopt);
        environment.set("XDG_DATA_HOME", std::nullopt);
        environment.set("XDG_PICTURES_DIR", std::nullopt);
    }
    void writeUserDirs(const std::string& text) {
        fs::create_directories(home.path() / ".config");
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before a test asks for a folder. A second call replaces the text.
        std::ofstream(home.path() / ".config" / "user-dirs.dirs") << text;
    }
    std::string inHome(const std::string& relative) const {
        return (home.path() / relative).string();
    }

    // Declared before environment, so the folder is made first and removed last: it outlives the
    // object that points HOME at it.
    TempFolder home{"orvenna-home"};
    ScopedEnvironment environment;
};

TEST_F(UserFolders, DataHomeIsXdgDataHomeOrDotLocalShare) {
    EXPECT_EQ(userDataHome(), inHome(".local/share"));
    // A relative path in this variable is passed over, and the answer stays at the default under
    // the home folder.
    environment.set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(userDataHome(), inHome(".local/share"));
    environment.set("XDG_DATA_HOME", "/srv/games-data");
    EXPECT_EQ(userDataHome(), "/srv/games-data");
}

TEST_F(UserFolders, PicturesAreInPicturesWithoutAnyConfiguration) {
    EXPECT_EQ(userPicturesFolder(), inHome("Pictures"));
    environment.set("XDG_PICTURES_DIR", "/srv/pictures");
    EXPECT_EQ(userPicturesFolder(), "/srv/pictures");
}

// In each case exactly one of folderInHome and absolute is filled in.
struct UserDirsCase {
    const char* name;
    const char* file;
    const char* folderInHome;  // empty: the absolute folder in `absolute`
    const char* absolute;
};

// UserFolders already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UserDirsFile : public UserFolders, public ::testing::WithParamInterface<UserDirsCase> {};

TEST_P(UserDirsFile, NamesThePicturesFolderOnlyInItsDocumentedForm) {
    writeUserDirs(GetParam().file);
    const std::string expected =
        *GetParam().folderInHome ? inHome(GetParam().folderInHome) : GetParam().absolute;
    EXPECT_EQ(userPicturesFolder(), expected);
}

// An expected "Pictures" means that the line was passed over and the default holds. Accepted
// values stand in double quotes and start with $HOME/ or a slash. That alone is not enough: the
// value with backquotes starts with a slash and is still refused, so nothing in the file is run as
// a command.
INSTANTIATE_TEST_SUITE_P(
    Lines, UserDirsFile,
    ::testing::Values(
        UserDirsCase{"UnderHome",
                     "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                     "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                     "Bilder", ""},
        UserDirsCase{"Absolute", "XDG_PICTURES_DIR=\"/srv/shots\"\n", "", "/srv/shots"},
        UserDirsCase{"LaterLineWins",
                     "XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", "New", ""},
        UserDirsCase{"CommandIsNotRun", "XDG_PICTURES_DIR=\"$(touch /tmp/x)\"\n", "Pictures", ""},
        UserDirsCase{"OtherVariableIsNotExpanded", "XDG_PICTURES_DIR=\"$USER/pics\"\n", "Pictures",
                     ""},
        UserDirsCase{"UnquotedIsPassedOver", "XDG_PICTURES_DIR=$HOME/raw\n", "Pictures", ""},
        UserDirsCase{"BackquoteIsPassedOver", "XDG_PICTURES_DIR=\"/srv/`id`\"\n", "Pictures", ""}),
    [](const auto& info) { return std::string(info.param.name); });

ScreenPixels smallScreen() {
    ScreenPixels screen;
    screen.width = 4;
    screen.height = 2;
    // One value for each pixel: 4 by 2 makes 8.
    screen.argb.assign(8, 0xff204080u);
    return screen;
}

TEST(ScreenshotFile, IsNamedForTheMomentAndNeverReplacesAFile) {
    TempFolder folder("orvenna-shots");
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
    // Minute 5 and second 9 show the padding in 140509.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 15;
    when.tm_hour = 14;
    when.tm_min = 5;
    when.tm_sec = 9;
    const fs::path taken = folder.path() / "new" / "orvenna-2026-12-15-140509.png";
    std::string error;
    // The folder "new" does not exist yet, so saving has to create it.
    EXPECT_EQ(saveScreenshotIn(smallScreen(), (folder.path() / "new").string(), when, error),
              taken.string())
        << error;
    const auto firstSize = fs::file_size(taken);
    // The same moment gives the same name, which is now taken, so the second file gets "-2" before
    // its extension.
    EXPECT_EQ(saveScreenshotIn(smallScreen(), (folder.path() / "new").string(), when, error),
              (folder.path() / "new" / "orvenna-2026-12-15-140509-2.png").string())
        << error;
    EXPECT_EQ(fs::file_size(taken), firstSize);
}

// The SDL back end off screen with the built pack, a home of its own and the display mode
// switches it reports.
class SdlDesktopKeys : public UserFolders {
  protected:
    void SetUp() override {
        SdlOptions options;
        // The value reported is 1 for a window and 0 for full screen.
        options.windowModeSwitched = [this](int windowed) { switches.push_back(windowed); };
        platform = startOffscreenPlatform(std::move(options), ORVENNA_TEST_DATA_DIR);
        ASSERT_NE(platform, nullptr);
    }
    // SDL_PushEvent copies the event into the queue, so the same variable can be turned into the
    // release and pushed again before pumpMessages handles both.
    void press(SDL_Event event) {
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        SDL_PushEvent(&event);
        platform->pumpMessages();
    }
    bool fullScreen() const { return platform->fullScreen(); }

    // Declared before platform, so it is destroyed after it: the callback given to the back end
    // writes into this list.
    std::vector<int> switches;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlDesktopKeys, F11AndAltEnterSwitchTheDisplayAndReportItButReachNoGameKey) {
    press(keyEvent(SDLK_F11));
    EXPECT_TRUE(fullScreen());
    EXPECT_EQ(platform->heldKeys(), 0u);
    press(keyEvent(SDLK_RETURN, KMOD_LALT));
    EXPECT_FALSE(fullScreen());
    // F11 entered full screen, reported as 0, and Alt+Enter went back to the window, reported as
    // 1.
    EXPECT_EQ(switches, (std::vector<int>{0, 1}));
}

TEST_F(SdlDesktopKeys, F12SavesTheNextFrameInThePicturesFolder) {
    writeUserDirs("XDG_PICTURES_DIR=\"$HOME/Shots\"\n");
    press(keyEvent(SDLK_F12));
    EXPECT_FALSE(fs::exists(home.path() / "Shots")) << "taken when the frame is complete";
    // The key press only leaves a request; the file is written when the frame is presented.
    platform->present();
    ASSERT_TRUE(fs::is_directory(home.path() / "Shots"));
    // The folder is new, so its first entry is the screenshot. Its name carries the current time,
    // so only the start and the extension can be checked.
    const auto shot = fs::directory_iterator(home.path() / "Shots")->path();
    EXPECT_TRUE(shot.filename().string().starts_with("orvenna-")) << shot;
    EXPECT_EQ(shot.extension(), ".png");
    EXPECT_EQ(platform->heldKeys(), 0u);
}

}  // namespace
}  // namespace orv::test
