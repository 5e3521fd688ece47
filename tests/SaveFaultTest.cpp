#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "save/SaveFiles.h"
#include "state/StateDump.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// Every save writer, the file it replaces first, and a change to the state that makes the new
// file differ from the old one.
struct Writer {
    const char* name;
    const char* file;
    std::function<void(GameState&)> change;
    std::function<void(GameState&)> write;
};

const Writer kWriters[] = {
    {"Settings", "setting.dat", [](GameState& g) { g.settings.bgmVolume += 17; },
     [](GameState& g) { writeSettings(g); }},
    {"SaveSlot", "save.dat", [](GameState& g) { g.storyRow += 3; },
     [](GameState& g) { writeSaveSlot(g); }},
    {"UnlockFiles", "mdata.dat", [](GameState& g) { g.musicFlags[5] = 1; },
     [](GameState& g) { writeUnlockFiles(g); }},
    {"MusicFlags", "mdata.dat", [](GameState& g) { g.musicFlags[13] = 1; },
     [](GameState& g) { writeMusicFlags(g); }},
};

// The files a writer leaves are compared whole, and read back as the game reads them.
std::string folderSnapshot(const fs::path& folder) {
    std::string snapshot;
    for (const char* name : {"setting.dat", "save.dat", "mdata.dat", "cdata.dat", "pdata.dat"}) {
        std::ifstream in(folder / name, std::ios::binary);
        snapshot +=
            std::string(name) + ":" + std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
    }
    return snapshot;
}

std::string stateReadBack() {
    auto g = makeGameState();
    readSettings(*g);
    readUnlockRecords(*g);
    readSaveSlot(*g);
    std::ostringstream dump;
    writeStateJson(*g, dump);
    return dump.str();
}

// From here on this process may not grow any file past `bytes`: a write past it is cut short
// there and the next one fails, as on a full disk. With `killed`, that next write ends the
// process instead (SIGXFSZ), as a crash or a power cut in the middle of a save would.
void limitFileSize(rlim_t bytes, bool killed) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

constexpr rlim_t kPartialBytes = 10;

struct ChildEnd {
    int exitCode = -1;  // -1 when the child did not exit by itself
    std::string error;  // what it wrote to standard error
};

// Runs `body` in a child process. Its standard error is a pipe, which a file size limit does not
// cut short as it would the file a death test keeps it in.
ChildEnd runInChild(const std::function<void()>& body) {
    int ends[2];
    if (pipe(ends) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        body();
        _exit(0);
    }
    close(ends[1]);
    ChildEnd end;
    char buffer[256];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) end.error.append(buffer, n);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    return end;
}

void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

class SaveFault : public ::testing::TestWithParam<Writer> {
  protected:
    // Writes every file once with the state as it was, then changes the state.
    void SetUp() override {
        g.settings = Settings{1, 100, 75, 372, 400, 453, 128};
        g.scene = SCENE_PAUSE;
        g.storyRow = 12;
        g.storyChapter = 2;
        g.musicFlags[3] = 1;
        g.cgFlags[4] = 1;
        g.stageRecords.bestScores[1] = 15000;
        writeSettings(g);
        writeSaveSlot(g);
        writeUnlockFiles(g);
        oldFiles = folderSnapshot(saveFolder.path());
        oldState = stateReadBack();
        GetParam().change(g);
    }

    void expectOldFilesIntact() {
        EXPECT_EQ(folderSnapshot(saveFolder.path()), oldFiles);
        EXPECT_EQ(stateReadBack(), oldState);
    }

    TempSaveFolder saveFolder;
    std::unique_ptr<GameState> state = makeGameState();
    GameState& g = *state;
    std::string oldFiles, oldState;
};

TEST_P(SaveFault, KilledHalfWayLeavesTheOldFileIntact) {
    EXPECT_EXIT(
        {
            limitFileSize(kPartialBytes, true);
            GetParam().write(g);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    expectOldFilesIntact();
    // The process died with the new file half written beside the old one.
    const fs::path partial = saveFolder.path() / (std::string(GetParam().file) + ".tmp");
    ASSERT_TRUE(fs::exists(partial));
    EXPECT_EQ(fs::file_size(partial), kPartialBytes);

    // The next save goes through and replaces the leftover.
    GetParam().write(g);
    EXPECT_FALSE(fs::exists(partial));
    EXPECT_NE(stateReadBack(), oldState);
}

TEST_P(SaveFault, FullDiskEndsTheGameWithTheOldFileIntact) {
    const ChildEnd end = runInChild([&] {
        limitFileSize(kPartialBytes, false);
        GetParam().write(g);
    });
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_NE(end.error.find("cannot write the save file"), std::string::npos) << end.error;
    EXPECT_NE(end.error.find(GetParam().file), std::string::npos) << end.error;
    EXPECT_NE(end.error.find("File too large"), std::string::npos) << end.error;
    expectOldFilesIntact();
    EXPECT_FALSE(fs::exists(saveFolder.path() / (std::string(GetParam().file) + ".tmp")));
}

// A link left where the temporary file goes is replaced, never written through.
TEST_P(SaveFault, LinkInPlaceOfTheTemporaryFileIsNotFollowed) {
    const fs::path outside = saveFolder.path() / "outside.txt";
    std::ofstream(outside) << "not the game's";
    fs::create_symlink(outside, saveFolder.path() / (std::string(GetParam().file) + ".tmp"));

    GetParam().write(g);
    EXPECT_NE(stateReadBack(), oldState);
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, SaveFault, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
