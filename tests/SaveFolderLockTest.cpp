#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameBinary.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveFiles[] = {"setting.dat", "save.dat", "mdata.dat", "cdata.dat",
                                      "pdata.dat"};

// Left Ctrl through stage 2's dialogue, the heroine sitting still until the game is over, and from
// the field on confirm and down held: save and return to the title. A run that writes the slot,
// the unlock files and a replay.
constexpr const char* kLostStage = "0-4999 lctrl\n150-4999 space down\n";
constexpr const char* kPlayLostStage = "--headless --stage 2 --frames 5000 --input keys.txt";

class TwoCopies : public GameBinary {
  protected:
    // A first copy's progress, which a second copy must leave as it is.
    void SetUp() override {
        fs::create_directories(folder.path() / "save");
        write("save/setting.dat", std::string("\x01\0\0\0\x10\0\0\0\x32\0\0\0\x20\x01\0\0\x20\x01"
                                              "\0\0\xfd\x01\0\0\x10\0\0\0",
                                              28));
        write("save/save.dat", std::string("\x0c\0\0\0\0\0\0\0\0\0\0\0\x03\0\0\0\x01\0\0\0\x04"
                                           "\0\0\0",
                                           24));
        write("save/mdata.dat", std::string(56, '\x01'));
        write("save/cdata.dat", std::string(64, '\0'));
        write("save/pdata.dat", std::string(20, '\x7f') + std::string("\x01\0\0\0", 4));
        write("keys.txt", kLostStage);
        before = saveFiles();
    }

    std::string saveFiles() {
        std::string files;
        for (const char* name : kSaveFiles)
            files += std::string(name) + ":" + read("save/" + std::string(name)) + "\n";
        return files;
    }

    // The first copy, running headless on the folder until the second has played; its status.
    int runBesideAFirstCopy() {
        const std::string game =
            std::string("'") + ORVENNA_GAME_BINARY + "' --data '" + ORVENNA_TEST_DATA_DIR + "' ";
        write("session.sh",
              "timeout 120 " + game +
                  "--headless --frames 2000000000 > first-out.txt 2> first-err.txt &\n"
                  "first=$!\n"
                  "sleep 1\n" +
                  game + kPlayLostStage +
                  " > out.txt 2> err.txt\n"
                  "echo $? > second-status.txt\n"
                  "kill -TERM $first\n"
                  "wait $first\n");
        const int status =
            std::system(("cd '" + folder.path().string() + "' && sh session.sh").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string before;
};

// The second copy says so in one line and plays on without writing: the first copy's five files
// stay byte for byte and no replay is kept.
TEST_F(TwoCopies, TheSecondSaysTheFolderIsInUseAndWritesNothing) {
    EXPECT_EQ(runBesideAFirstCopy(), 0) << "the first copy ends by SIGTERM as by a close";
    EXPECT_EQ(read("first-err.txt"), "");
    EXPECT_EQ(read("second-status.txt"), "0\n");
    EXPECT_EQ(read("err.txt"),
              "orvenna: the save folder save is in use by another copy of the game; this one "
              "saves nothing\n");
    EXPECT_EQ(saveFiles(), before);
    EXPECT_FALSE(fs::exists(folder.path() / "save" / "replays"));
}

// Alone on the folder, the same run writes the slot and keeps its replay.
TEST_F(TwoCopies, ACopyAloneWrites) {
    ASSERT_EQ(run(kPlayLostStage), 0) << read("err.txt");
    EXPECT_EQ(read("err.txt"), "");
    EXPECT_NE(saveFiles(), before);
    EXPECT_TRUE(fs::exists(folder.path() / "save" / "replays"));
}

}  // namespace
}  // namespace orv::test
