/*
 * Installs the built game into a temporary prefix and runs it through the shell, checking where it
 * looks for its data, where it writes its settings, and the desktop files, icons and manual page
 * installed with it. The installation is made once and shared by the suite, so tests must leave it
 * unchanged, while each test has its own working, home, data and output folders. A run sends its
 * output to files that the test reads back afterwards. The tests need a POSIX shell and the
 * outside tools they call, such as the desktop entry and AppStream validators.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "shell/CommandLine.h"
#include "support/TempFolder.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// The script of GameBinaryTest that reaches the settings through the title and leaves them
// through save and return, so the settings file is written.
constexpr const char* kSaveSettings =
    "0-127 space\n158 down\n160 down\n162 space\n195 down\n197 down\n199 down\n201 space\n";

// std::system returns a wait status, not an exit code, so the code has to be unpacked from it.
// When the command did not exit normally the result is -1, which matches no code a test expects.
int shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty string, so this can also be used in failure
// messages.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Single quotes keep the shell from splitting or expanding the path. The path itself must not
// contain a single quote.
std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The game installed as `cmake --install build --prefix P` lays it out, once for the suite, and
// run from an empty working folder with a home and a data home of its own.
class InstalledGame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        prefix_ = std::make_unique<TempFolder>("orvenna-prefix");
        const fs::path log = prefix_->path() / "install.log";
        // The prefix folder has to exist first, because the shell opens the log inside it before
        // CMake starts.
        ASSERT_EQ(shell(std::string("'") + ORVENNA_CMAKE + "' --install '" + ORVENNA_BUILD_DIR +
                        "' --prefix " + quoted(prefix_->path()) + " > " + quoted(log) + " 2>&1"),
                  0)
            << readFile(log);
    }
    static void TearDownTestSuite() { prefix_.reset(); }

    static fs::path installed(const std::string& relative) { return prefix_->path() / relative; }
    // For example, "applications" and ".desktop" give share/applications/, the application's id
    // and .desktop, under the prefix.
    static fs::path appFile(const char* folder, const char* suffix) {
        return installed(std::string("share/") + folder + "/" + ORVENNA_APP_ID + suffix);
    }

    // Runs the installed game in `work` with HOME at `home` and XDG_DATA_HOME at `dataHome`
    // (left unset when empty); returns its exit status.
    int run(const std::string& arguments, const fs::path& dataHome = {}) {
        write("in.txt", kSaveSettings);
        // The variable is first removed from the environment the tests were started with, and set
        // again only when a data home is given. Otherwise a run meant to have none would write to
        // the data home of whoever runs the tests.
        const std::string environment =
            "env -u XDG_DATA_HOME HOME=" + quoted(home.path()) +
            (dataHome.empty() ? "" : " XDG_DATA_HOME=" + quoted(dataHome));
        // The arguments are pasted in as they are so that they can hold several options, which
        // leaves the quoting of paths to the caller. Each run overwrites the output files of the
        // one before.
        return shell("cd " + quoted(work.path()) + " && " + environment + " " +
                     quoted(installed("games/orvenna")) + " " + arguments + " > " +
                     quoted(files.path() / "out.txt") + " 2> " + quoted(files.path() / "err.txt"));
    }
    // The script's last key press is on frame 201, so 210 frames leave time for the settings to be
    // saved. `more` is appended directly to the arguments and must begin with a space. Returns
    // what the game wrote on stderr.
    std::string runSavingSettings(const fs::path& dataHome = {}, const std::string& more = "") {
        EXPECT_EQ(run("--headless --frames 210 --input " + quoted(files.path() / "in.txt") + more,
                      dataHome),
                  0)
            << readFile(files.path() / "err.txt");
        return readFile(files.path() / "err.txt");
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(files.path() / name, std::ios::binary) << text;
    }
    bool workIsEmpty() const { return fs::is_empty(work.path()); }

    static std::unique_ptr<TempFolder> prefix_;
    TempFolder work{"orvenna-work"};
    TempFolder home{"orvenna-home"};
    // The parameter of `run` with the same name hides this member, so a test that wants this
    // folder used has to pass its path.
    TempFolder dataHome{"orvenna-data-home"};
    TempFolder files{"orvenna-files"};  // the script and the game's output, apart from `work`
};

std::unique_ptr<TempFolder> InstalledGame::prefix_;

TEST_F(InstalledGame, FindsItsPackAndKeepsTheSettingsInTheDataHome) {
    runSavingSettings(dataHome.path());
    EXPECT_EQ(fs::file_size(dataHome.path() / "orvenna" / "setting.dat"), 28u);
    EXPECT_TRUE(workIsEmpty()) << "nothing is written in the working folder";
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(InstalledGame, WithoutADataHomeKeepsThemUnderTheHomeFolder) {
    runSavingSettings();
    // With XDG_DATA_HOME unset, .local/share under the home folder is the default of the XDG base
    // directory standard.
    EXPECT_EQ(fs::file_size(home.path() / ".local/share/orvenna/setting.dat"), 28u);
    EXPECT_TRUE(workIsEmpty());
}

TEST_F(InstalledGame, SaveDirWinsOverTheDataHome) {
    TempFolder chosen("orvenna-chosen");
    // The `saves` folder does not exist yet, so the game has to make it. The file then lies
    // directly in it, without the `orvenna` level used in the data home.
    runSavingSettings(dataHome.path(), " --save-dir " + quoted(chosen.path() / "saves"));
    EXPECT_EQ(fs::file_size(chosen.path() / "saves" / "setting.dat"), 28u);
    EXPECT_TRUE(fs::is_empty(dataHome.path()));
    EXPECT_TRUE(workIsEmpty());
}

TEST_F(InstalledGame, MakesNoFolderWhileNothingIsSaved) {
    // Without the input script the run never gets to saving the settings, so even the `orvenna`
    // folder must not appear.
    ASSERT_EQ(run("--headless --frames 20", dataHome.path()), 0);
    EXPECT_TRUE(fs::is_empty(dataHome.path()));
    EXPECT_TRUE(workIsEmpty());
}

TEST_F(InstalledGame, AnUnwritableSaveFolderEndsTheGameWithItsMessage) {
    fs::create_directories(dataHome.path() / "orvenna");
    // The folder must exist before its rights are cut down. Read and execute still let the game
    // look inside, but not create a file there.
    fs::permissions(dataHome.path() / "orvenna", fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not hold back root, so the test asks the system whether the folder is
    // still writable and skips if it is.
    if (access((dataHome.path() / "orvenna").c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running as a user who can write anywhere";
    }
    EXPECT_EQ(
        run("--headless --frames 210 --input " + quoted(files.path() / "in.txt"), dataHome.path()),
        1);
    EXPECT_NE(readFile(files.path() / "err.txt").find("cannot write the save file"),
              std::string::npos);
}

TEST_F(InstalledGame, PrintsItsVersion) {
    ASSERT_EQ(run("--version"), 0);
    EXPECT_EQ(readFile(files.path() / "out.txt"), std::string("orvenna ") + ORVENNA_VERSION + "\n");
}

// Only the binary is copied, so no pack lies near it. The message must name both places derived
// from where the binary lies: `data` beside it, and `share/games/orvenna` beside the folder that
// holds it. The single newline keeps the message to one line.
TEST(GameWithoutItsPack, SaysWhereItLookedAndStops) {
    TempFolder tree("orvenna-bare");
    fs::create_directories(tree.path() / "games");
    fs::copy_file(ORVENNA_GAME_BINARY, tree.path() / "games" / "orvenna");
    const std::string err = (tree.path() / "err.txt").string();
    ASSERT_EQ(shell("cd '" + tree.path().string() +
                    "' && games/orvenna --headless --frames 5 2> '" + err + "'"),
              1);
    const std::string message = readFile(err);
    EXPECT_NE(message.find((tree.path() / "games" / "data").string()), std::string::npos)
        << message;
    EXPECT_NE(message.find((tree.path() / "share" / "games" / "orvenna").string()),
              std::string::npos)
        << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

TEST_F(InstalledGame, DesktopEntryNamesTheInstalledGameAndPassesTheValidator) {
    const fs::path entry = appFile("applications", ".desktop");
    EXPECT_EQ(shell("desktop-file-validate " + quoted(entry)), 0) << readFile(entry);
    // The newline in front ties the match to the start of a line. The entry has to hold the full
    // installed path, and %f stands for the one file the desktop passes on.
    EXPECT_NE(readFile(entry).find("\nExec=" + installed("games/orvenna").string() + " %f\n"),
              std::string::npos)
        << readFile(entry);
}

TEST_F(InstalledGame, MetainfoPassesTheAppStreamValidator) {
    // Without network access the validator does not try the links in the file, so the result does
    // not depend on a connection.
    EXPECT_EQ(
        shell("appstreamcli validate --no-net " + quoted(appFile("metainfo", ".metainfo.xml"))), 0);
}

TEST_F(InstalledGame, ReplayFileTypeIsDeclaredAndReadByTheMimeDatabase) {
    const std::string types = readFile(appFile("mime/packages", ".xml"));
    EXPECT_NE(types.find("type=\"application/x-orvenna-replay\""), std::string::npos);
    EXPECT_NE(types.find("<glob pattern=\"*.orvrep\"/>"), std::string::npos);
    // Built into a database of its own, as the package's installation does for the system's.
    TempFolder mime("orvenna-mime");
    // The tool writes its results into the folder it is given, so it works on a copy and the
    // shared prefix stays as installed.
    fs::copy(installed("share/mime"), mime.path(), fs::copy_options::recursive);
    EXPECT_EQ(shell("update-mime-database " + quoted(mime.path()) + " > /dev/null 2>&1"), 0);
    EXPECT_TRUE(fs::exists(mime.path() / "application" / "x-orvenna-replay.xml"));
}

TEST_F(InstalledGame, HasAnIconAtEverySizeAndAScalableOne) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::string box = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon =
            installed("share/icons/hicolor/" + box + "/apps/" + ORVENNA_APP_ID + ".png");
        const std::string png = readFile(icon);
        // The width and height fill bytes 16 to 23, so this check must come before the indexing
        // below.
        ASSERT_GT(png.size(), 24u) << icon;
        EXPECT_EQ(png.substr(1, 3), "PNG") << icon;
        // Width and height, big-endian, in the header chunk.
        const auto at = [&](size_t i) { return static_cast<unsigned char>(png[i]); };
        // The bytes are read as unsigned, since a negative char would spoil the other bits when
        // joined. For 256 they are 0, 0, 1, 0, and 1 << 8 gives 256.
        EXPECT_EQ(at(16) << 24 | at(17) << 16 | at(18) << 8 | at(19), size) << icon;
        EXPECT_EQ(at(20) << 24 | at(21) << 16 | at(22) << 8 | at(23), size) << icon;
    }
    const std::string svg = readFile(
        installed(std::string("share/icons/hicolor/scalable/apps/") + ORVENNA_APP_ID + ".svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
}

TEST_F(InstalledGame, ManualPageListsEveryOptionOfHelp) {
    const fs::path page = files.path() / "orvenna.6";
    ASSERT_EQ(shell("gzip -dc " + quoted(installed("share/man/man6/orvenna.6.gz")) + " > " +
                    quoted(page)),
              0);
    const std::string text = readFile(page);
    for (const OptionHelp& option : optionHelp()) {
        std::string name;
        // The page's source writes a hyphen as \-, so --save-dir is looked for as \-\-save\-dir.
        for (const char c : option.name) name += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(text.find(name), std::string::npos) << option.name;
    }
    // Fixed locale and width keep the formatting the same on every machine, and -l reads the given
    // file instead of searching the installed manuals. Warnings go to stderr and need not change
    // the exit status, so that output is checked on its own below.
    EXPECT_EQ(shell("LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l " +
                    quoted(page) + " > /dev/null 2> " + quoted(files.path() / "man.txt")),
              0);
    EXPECT_EQ(readFile(files.path() / "man.txt"), "");
}

}  // namespace
}  // namespace orv::test
