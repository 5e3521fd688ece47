/*
 * Checks which folders the game takes for its data pack and its saves. Each test lays out
 * directories under a temporary prefix, sets the command line options it needs and calls find,
 * which fills folders on success and error on failure. The directories must exist before find is
 * called, since the choice depends on what is on the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/GameFolders.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// A program folder `games/` under a prefix of its own, with a pack beside it or installed.
class GameFoldersTest : public ::testing::Test {
  protected:
    GameFoldersTest() {
        fs::create_directories(games());
        // Points the data home into the prefix, so the expected save folder does not depend on the
        // account running the tests.
        environment.set("XDG_DATA_HOME", (prefix.path() / "home-data").string());
    }
    fs::path games() const { return prefix.path() / "games"; }
    bool find() { return findGameFolders(options, games().string(), folders, error); }

    TempFolder prefix{"orvenna-folders"};
    ScopedEnvironment environment;
    CommandLine options;
    GameFolders folders;
    std::string error;
};

TEST_F(GameFoldersTest, BuildTreeGameUsesItsPackAndSaveInTheWorkingFolder) {
    fs::create_directories(games() / "data");
    // Both packs exist here, so the test also shows that the one beside the program comes before
    // the installed one.
    fs::create_directories(prefix.path() / "share/games/orvenna");
    ASSERT_TRUE(find()) << error;
    EXPECT_EQ(folders.data, (games() / "data").string());
    EXPECT_EQ(folders.save, "save");
}

TEST_F(GameFoldersTest, InstalledGameUsesTheInstalledPackAndTheDataHome) {
    fs::create_directories(prefix.path() / "share/games/orvenna");
    ASSERT_TRUE(find()) << error;
    EXPECT_EQ(folders.data, (prefix.path() / "share/games/orvenna").string());
    EXPECT_EQ(folders.save, (prefix.path() / "home-data" / "orvenna").string());
    EXPECT_FALSE(fs::exists(prefix.path() / "home-data")) << "made by the first save only";
}

TEST_F(GameFoldersTest, ChosenFoldersWin) {
    // A usable pack beside the program is present, and the chosen folder must still win over it.
    fs::create_directories(games() / "data");
    fs::create_directories(prefix.path() / "pack");
    options.dataDir = (prefix.path() / "pack").string();
    options.saveDir = "elsewhere";
    ASSERT_TRUE(find()) << error;
    EXPECT_EQ(folders.data, options.dataDir);
    EXPECT_EQ(folders.save, "elsewhere");
}

TEST_F(GameFoldersTest, AMissingChosenPackIsNamed) {
    // The good pack must not be used in place of a mistyped choice: find fails and names only the
    // chosen folder.
    fs::create_directories(games() / "data");
    options.dataDir = (prefix.path() / "typo").string();
    EXPECT_FALSE(find());
    EXPECT_EQ(error, "no game data found in " + options.dataDir);
}

TEST_F(GameFoldersTest, WithoutAnyPackBothPlacesAreNamed) {
    EXPECT_FALSE(find());
    EXPECT_EQ(error, "no game data found in " + (games() / "data").string() + " or " +
                         (prefix.path() / "share/games/orvenna").string());
}

}  // namespace
}  // namespace orv::test
