/*
 * Gives each test its own save folder and drives the game frame by frame on the headless platform.
 * The folder exists and is set as the save folder before startGame can run, since it is made along
 * with the fixture. The queries for draws and sounds look at the latest frame only, so a test must
 * ask before running the next one.
 */
#include "support/GameFixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "save/SaveFiles.h"
#include "shell/Shell.h"

namespace orv::test {

TempSaveFolder::TempSaveFolder() {
    static std::atomic<int> counter = 0;
    // The process id keeps test programs running at the same time apart, and the counter separates
    // folders within one process.
    path_ = std::filesystem::temp_directory_path() /
            ("orvenna-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left a folder behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    setSaveFolder(path_.string());
}

TempSaveFolder::~TempSaveFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw; an exception leaving a destructor would end
    // the program.
    std::filesystem::remove_all(path_, ignored);
    setSaveFolder("save");
}

HeadlessOptions testOptions(int loadsPerIteration) {
    return HeadlessOptions{ORVENNA_TEST_DATA_DIR, 1, loadsPerIteration};
}

GameFixture::GameFixture(int loadsPerIteration) : platform(testOptions(loadsPerIteration)) {}

void GameFixture::startGame() {
    ASSERT_EQ(startUp(g, platform), 0);
}

std::vector<DrawCall> GameFixture::draws(const std::string& image) const {
    std::vector<DrawCall> result;
    for (const DrawCall& draw : lastFrame().draws) {
        if (draw.image == image) result.push_back(draw);
    }
    return result;
}

std::vector<DrawCall> GameFixture::drawsOf(DrawCall::Op op) const {
    std::vector<DrawCall> result;
    for (const DrawCall& draw : lastFrame().draws) {
        if (draw.op == op) result.push_back(draw);
    }
    return result;
}

int GameFixture::soundCalls(SoundCall::Op op, const std::string& sound) const {
    int count = 0;
    for (const SoundCall& call : lastFrame().sounds) {
        if (call.sound == sound && call.op == op) ++count;
    }
    return count;
}

std::vector<int32_t> GameFixture::readInts(const std::string& name) const {
    std::ifstream in(saveFolder.path() / name, std::ios::binary);
    std::vector<int32_t> values;
    unsigned char b[4];
    // A missing file gives an empty list, and one to three leftover bytes at the end are dropped.
    while (in.read(reinterpret_cast<char*>(b), 4)) {
        // The lowest byte comes first: 44, 1, 0, 0 gives 44 + 256 = 300. The top byte is made
        // unsigned before its shift, as 128 or more would not fit a signed int.
        values.push_back(static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 |
                                              static_cast<uint32_t>(b[3]) << 24));
    }
    return values;
}

void GameFixture::writeInts(const std::string& name, const std::vector<int32_t>& values) const {
    std::ofstream out(saveFolder.path() / name, std::ios::binary);
    for (int32_t value : values) {
        for (int byte = 0; byte < 4; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
    }
}

void GameFixture::runFrames(int n) {
    for (int i = 0; i < n; ++i) {
        ASSERT_NE(runFrame(g, comforts, platform), FrameResult::Ended)
            << "loop ended at frame " << i;
    }
}

void GameFixture::endStageDialogue(KeySet keys) {
    // A dialogue block holds at most ten pages of 127 characters, each typed one a frame, and a
    // few pauses of 35 frames.
    constexpr int kLongestDialogueFrames = 3000;
    // Remembered because a change of g.chapter is the sign that the dialogue is over.
    const int chapter = g.chapter;
    hold(keys);
    for (int frame = 0; frame < kLongestDialogueFrames && g.chapter == chapter; ++frame) {
        ASSERT_NE(runFrame(g, comforts, platform), FrameResult::Ended);
    }
    hold(0);
    ASSERT_NE(g.chapter, chapter) << "the dialogue of stage step " << chapter << " never ended";
}

}  // namespace orv::test
