/*
 * Checks the functions that read and write the game's five save files, comparing whole files byte
 * for byte. The fixture points the save folder, which is process-wide state, at a directory named
 * after the running test and puts it back afterwards. Tests either fill a GameState, write it and
 * load the file into a second state, or plant raw bytes and look at what the readers accept. A
 * missing, short, long or out-of-range file has a fixed outcome that differs between the slot and
 * the other files. Writers that cannot finish must end the process with status 1, so those cases
 * run in a child.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "save/SaveFiles.h"
#include "state/GameState.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Little-endian bytes of the given integers, as the files hold them.
Bytes le(std::initializer_list<int32_t> values) {
    Bytes bytes;
    for (int32_t value : values) {
        // Shifting the unsigned value keeps the result well defined for negative numbers: -1
        // becomes 0xFFFFFFFF and gives four FF bytes.
        const auto u = static_cast<uint32_t>(value);
        // The lowest byte goes first: 528 is 0x210 and comes out as 10 02 00 00.
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>(u >> 8 * k));
    }
    return bytes;
}

// The left operand is a copy, so the caller's bytes stay unchanged. The tests use this to put a
// few odd bytes after whole integers.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Records compared field by field, in file order.
std::array<int32_t, 7> fieldsOf(const Settings& s) {
    // An array gives the record an equality that EXPECT_EQ can use and print. A field left out
    // here would go unchecked in every comparison of settings.
    return {s.windowMode, s.bgmVolume,    s.textWaitMs, s.bgmSliderX,
            s.seSliderX,  s.speedMarkerX, s.seVolume};
}

// Same order as the six integers of save.dat, with the scene last.
std::array<int32_t, 6> fieldsOf(const SaveSlot& s) {
    return {s.storyRow, s.stillStep, s.musicId, s.chapter, s.storyChapter, s.scene};
}

// What applyDefaultSettings must produce, and what stays in place where a settings file is missing
// or ends early. The text wait of 100 is speed level 2, the middle of levels 0 to 4.
constexpr Settings kDefaults{1, 198, 100, 528, 528, 399, 198};

// Each test gets a save folder of its own that does not exist yet.
class SaveFilesTest : public ::testing::Test {
  protected:
    // Clears what an interrupted earlier run may have left under the same name. The save folder
    // itself is not created, so a test can see whether the code under test creates it. The name of
    // a parameterized test holds a slash, which makes root two levels deep; create_directories
    // makes both.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("orvenna-save-" + std::string(info->name()));
        fs::remove_all(root);
        fs::create_directories(root);
        folder = root / "save";
        setSaveFolder(folder.string());
    }

    void TearDown() override {
        // The folder setting outlives the fixture, so without this it would go on naming a
        // directory that the next line deletes.
        setSaveFolder("save");
        fs::remove_all(root);
    }

    // Plants a file without going through the writers, which is how damaged and odd-sized files
    // get in. It creates the folder first, since SetUp does not, and replaces a file already
    // there.
    void putFile(const char* name, const Bytes& bytes) {
        fs::create_directories(folder);
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // A missing file reads as no bytes, just like an empty one. Tests that care about the
    // difference also look at folderEntries.
    Bytes fileBytes(const char* name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Lists everything in the folder, so an exact comparison also catches a leftover temporary
    // file. Throws when the folder does not exist.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::unique_ptr<GameState> freshState() { return makeGameState(); }

    fs::path root;
    fs::path folder;
    std::unique_ptr<GameState> g = freshState();
};

// --- Round trips
// ----------------------------------------------------------------------------------

TEST_F(SaveFilesTest, SettingsAreStoredAsSevenLittleEndianIntegers) {
    // 256, 528, 272 and 453 need a second byte, so a writer that stored one byte per setting or
    // swapped the byte order would fail: 453 is 0x1C5, stored as C5 01 00 00.
    g->settings = {0, 256, 75, 528, 272, 453, 0};
    writeSettings(*g);

    EXPECT_EQ(fileBytes("setting.dat"),
              (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x4B, 0x00,
                     0x00, 0x00, 0x10, 0x02, 0x00, 0x00, 0x10, 0x01, 0x00, 0x00,
                     0xC5, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));

    // Loading into a second state shows that the values came from the file and not from the state
    // that wrote it.
    auto loaded = freshState();
    ASSERT_TRUE(readSettings(*loaded));
    EXPECT_EQ(fieldsOf(loaded->settings), fieldsOf(g->settings));
}

TEST_F(SaveFilesTest, SaveSlotRecordsThePlaceInTheRun) {
    g->storyRow = 137;
    g->stillStep = 42;
    g->musicId = 7;
    g->chapter = 13;
    g->storyChapter = 5;
    g->scene = SCENE_PAUSE;
    writeSaveSlot(*g);

    const SaveSlot expected{137, 42, 7, 13, 5, SCENE_PAUSE};
    // Writing also refreshes the slot held in memory from the running state, so memory and file
    // agree after a save.
    EXPECT_EQ(fieldsOf(g->saveSlot), fieldsOf(expected));
    // The last integer pins SCENE_PAUSE to 4. Renumbering the scenes would change the meaning of
    // existing save files and fails here.
    EXPECT_EQ(fileBytes("save.dat"), (Bytes{0x89, 0, 0, 0, 0x2A, 0, 0, 0, 0x07, 0, 0, 0,  //
                                            0x0D, 0, 0, 0, 0x05, 0, 0, 0, 0x04, 0, 0, 0}));

    auto loaded = freshState();
    ASSERT_TRUE(readSaveSlot(*loaded));
    EXPECT_EQ(fieldsOf(loaded->saveSlot), fieldsOf(expected));
}

TEST_F(SaveFilesTest, UnlockFilesHoldFlagsScoresAndClearedRecord) {
    g->musicFlags[0] = 1;
    g->musicFlags[13] = 1;
    g->cgFlags[3] = 1;
    g->cgFlags[15] = 1;
    // The scores cover byte order, a zero and a negative value: 987654 is 0xF1206, stored as 06 12
    // 0F 00. The 1 after them is the cleared record, which ends pdata.dat.
    g->stageRecords = {{0x12345678, 15000, 0, 987654, -1}, 1};
    writeUnlockFiles(*g);

    EXPECT_EQ(fileBytes("mdata.dat"), le({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(fileBytes("cdata.dat"), le({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(fileBytes("pdata.dat"),
              (Bytes{0x78, 0x56, 0x34, 0x12, 0x98, 0x3A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                     0x06, 0x12, 0x0F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}));

    auto loaded = freshState();
    readUnlockRecords(*loaded);
    // Fourteen flags of four bytes make 56, still so after the reading.
    EXPECT_EQ(fileBytes("mdata.dat").size(), 56u);
    for (int i = 0; i < kMusicFlagCount; ++i) EXPECT_EQ(loaded->musicFlags[i], g->musicFlags[i]);
    for (int i = 0; i < kCgFlagCount; ++i) EXPECT_EQ(loaded->cgFlags[i], g->cgFlags[i]);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(loaded->stageRecords.bestScores[i], g->stageRecords.bestScores[i]);
    }
    EXPECT_EQ(loaded->stageRecords.gameCleared, 1);
}

TEST_F(SaveFilesTest, RunnerGiveUpWritesOnlyTheMusicFlags) {
    g->musicFlags[13] = 1;
    writeMusicFlags(*g);

    // writeUnlockFiles leaves three files, while this writer must not touch cdata.dat or
    // pdata.dat.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"mdata.dat"});
    EXPECT_EQ(fileBytes("mdata.dat"), le({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(SaveFilesTest, SavingTwiceLeavesOneSlotWithTheLaterState) {
    g->storyRow = 10;
    g->chapter = 1;
    g->scene = SCENE_PAUSE;
    writeSaveSlot(*g);
    // Each value set before the first save changes, so anything left over from it would show in
    // the bytes below. The music was never set and stays 0.
    g->storyRow = 20;
    g->stillStep = 3;
    g->chapter = 4;
    g->storyChapter = 2;
    g->scene = SCENE_STAGE;
    writeSaveSlot(*g);

    EXPECT_EQ(folderEntries(), std::vector<std::string>{"save.dat"});
    EXPECT_EQ(fileBytes("save.dat"), le({20, 3, 0, 4, 2, SCENE_STAGE}));
}

// --- Missing files
// --------------------------------------------------------------------------------

TEST_F(SaveFilesTest, FirstRunFindsNoFiles) {
    applyDefaultSettings(*g);
    // Values other than zero are put in first, to show that readers finding no file leave the
    // state as it is instead of clearing it.
    g->musicFlags[4] = 1;
    g->stageRecords.bestScores[2] = 300;

    EXPECT_FALSE(readSettings(*g));
    readUnlockRecords(*g);
    EXPECT_FALSE(readSaveSlot(*g));

    EXPECT_EQ(fieldsOf(g->settings), fieldsOf(kDefaults));
    EXPECT_EQ(g->musicFlags[4], 1);
    EXPECT_EQ(g->stageRecords.bestScores[2], 300);
    EXPECT_EQ(fieldsOf(g->saveSlot), fieldsOf(SaveSlot{}));
    // Reading alone must not create the folder.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(SaveFilesTest, DefaultSettingsAreWindowedWithVolume198AndMiddleSpeed) {
    applyDefaultSettings(*g);
    EXPECT_EQ(fieldsOf(g->settings), fieldsOf(kDefaults));
}

// The five waits from 150 down to 50 in steps of 25 map to levels 0 to 4. Anything else, such as
// 110, a negative wait or the 0 of an empty settings file, falls back to level 2.
TEST(SpeedLevel, FollowsTheTextWait) {
    const struct {
        int waitMs;
        int level;
    } cases[] = {{150, 0}, {125, 1}, {100, 2}, {75, 3}, {50, 4}, {0, 2}, {110, 2}, {-50, 2}};
    for (const auto& c : cases) EXPECT_EQ(speedLevelFor(c.waitMs), c.level) << c.waitMs;
}

// --- Short and long files
// -------------------------------------------------------------------------

TEST_F(SaveFilesTest, EmptySettingsFileGivesEverySettingZero) {
    // An empty file still counts as found, so the result is true. No defaults are applied
    // beforehand here, and every setting ends up zero.
    putFile("setting.dat", {});
    ASSERT_TRUE(readSettings(*g));
    EXPECT_EQ(fieldsOf(g->settings), fieldsOf(Settings{}));
}

TEST_F(SaveFilesTest, ShortFilesFillOnlyTheWholeIntegersPresent) {
    applyDefaultSettings(*g);
    // Ten bytes hold two whole integers and half of a third. The stray 07 00 must be dropped, so
    // the text wait keeps its 100 and does not become 7.
    putFile("setting.dat", le({0, 50}) + Bytes{0x07, 0x00});
    g->stageRecords = {{1, 2, 3, 4, 5}, 1};
    // Three integers reach only the first three scores; the last two and the cleared record keep
    // the values set just above.
    putFile("pdata.dat", le({900, 800, 700}));
    g->cgFlags[15] = 1;
    putFile("cdata.dat", le({1}));

    ASSERT_TRUE(readSettings(*g));
    readUnlockRecords(*g);

    EXPECT_EQ(fieldsOf(g->settings), fieldsOf(Settings{0, 50, 100, 528, 528, 399, 198}));
    EXPECT_EQ(g->stageRecords.bestScores[0], 900);
    EXPECT_EQ(g->stageRecords.bestScores[1], 800);
    EXPECT_EQ(g->stageRecords.bestScores[2], 700);
    EXPECT_EQ(g->stageRecords.bestScores[3], 4);
    EXPECT_EQ(g->stageRecords.bestScores[4], 5);
    EXPECT_EQ(g->stageRecords.gameCleared, 1);
    EXPECT_EQ(g->cgFlags[0], 1);
    EXPECT_EQ(g->cgFlags[15], 1);
}

// The slot is always written whole: a shorter or longer file is damaged, and mixing it with an
// older slot would put the run at a place it never was.
TEST_F(SaveFilesTest, SaveFileOfAnyOtherLengthIsNoSave) {
    // A slot is exactly 24 bytes; these files have 12, 23, 25 and 32. Their values are all in
    // range, and the 23-byte one lacks just a zero byte, so the length alone must refuse them.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"three integers", le({200, 6, 1})},
        {"a byte short", le({1, 2, 3, 4, 5}) + Bytes{0x04, 0x00, 0x00}},
        {"a byte over", le({1, 2, 3, 4, 5, SCENE_PAUSE}) + Bytes{0x00}},
        {"two integers over", le({1, 2, 3, 4, 5, SCENE_STAGE, 99, 99})},
    };
    const SaveSlot previous{100, 5, 2, 7, 3, SCENE_PAUSE};
    for (const auto& c : cases) {
        putFile("save.dat", c.bytes);
        // Set again for each case, so a slot wrongly taken from one file cannot upset the check of
        // the next.
        g->saveSlot = previous;
        EXPECT_FALSE(readSaveSlot(*g)) << c.what;
        EXPECT_EQ(fieldsOf(g->saveSlot), fieldsOf(previous)) << c.what;
    }
}

TEST_F(SaveFilesTest, EmptySaveFileOnAFreshStartIsNoSave) {
    putFile("save.dat", {});
    EXPECT_FALSE(readSaveSlot(*g));
}

TEST_F(SaveFilesTest, ExtraBytesAfterARecordAreIgnored) {
    // Nine integers where seven belong, fifteen flags for fourteen, and a score file with five
    // bytes too many. These files are cut to their record, unlike save.dat, which is refused for
    // one extra byte.
    putFile("setting.dat", le({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    putFile("mdata.dat", le({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    putFile("pdata.dat", le({10, 20, 30, 40, 50, 1, 77}) + Bytes{0xFF});

    ASSERT_TRUE(readSettings(*g));
    readUnlockRecords(*g);

    EXPECT_EQ(fieldsOf(g->settings), fieldsOf(Settings{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(g->musicFlags[13], 1);
    EXPECT_EQ(g->stageRecords.bestScores[4], 50);
    EXPECT_EQ(g->stageRecords.gameCleared, 1);
}

// --- Corrupt save slot
// ----------------------------------------------------------------------------

TEST_F(SaveFilesTest, SlotOutsideTheStoryAndStagesIsNoSave) {
    // The accepted ranges are rows 0 to 249, still steps 0 to 68, stage steps 0 to 15 and story
    // chapters 0 to 8, with the scene either pause or stage. Fields also depend on each other:
    // stage step 15 lies past the last stage, so it is refused with SCENE_STAGE, and with
    // SCENE_PAUSE it passes in story chapter 6 but not in 4. The music number is not checked, so
    // 99 passes.
    const struct {
        const char* what;
        SaveSlot slot;
        bool usable;
    } cases[] = {
        {"first place", {0, 0, 0, 0, 0, SCENE_PAUSE}, true},
        {"last place in the story", {249, 68, 7, 15, 8, SCENE_PAUSE}, true},
        {"last stage", {249, 68, 7, 14, 5, SCENE_STAGE}, true},
        {"stage after the last", {0, 0, 0, 15, 5, SCENE_STAGE}, false},
        {"epilogue after the last stage", {3, 60, 0, 15, 6, SCENE_PAUSE}, true},
        {"after the last stage in an early chapter", {0, 0, 0, 15, 4, SCENE_PAUSE}, false},
        {"unknown music only", {0, 0, 99, 0, 0, SCENE_PAUSE}, true},
        {"row below", {-1, 0, 0, 0, 0, SCENE_PAUSE}, false},
        {"row above", {250, 0, 0, 0, 0, SCENE_PAUSE}, false},
        {"still below", {0, -1, 0, 0, 0, SCENE_PAUSE}, false},
        {"still above", {0, 69, 0, 0, 0, SCENE_PAUSE}, false},
        {"stage step below", {0, 0, 0, -1, 0, SCENE_STAGE}, false},
        {"stage step above", {0, 0, 0, 16, 0, SCENE_STAGE}, false},
        {"story chapter below", {0, 0, 0, 0, -1, SCENE_PAUSE}, false},
        {"story chapter above", {0, 0, 0, 0, 9, SCENE_PAUSE}, false},
        {"scene zero", {0, 0, 0, 0, 0, 0}, false},
        {"story scene", {0, 0, 0, 0, 0, SCENE_STORY}, false},
        {"title scene", {0, 0, 0, 0, 0, SCENE_TITLE}, false},
        {"runner scene", {0, 0, 0, 0, 0, SCENE_RUNNER}, false},
        {"huge row", {INT32_MAX, 0, 0, 0, 0, SCENE_PAUSE}, false},
    };
    const SaveSlot previous{1, 2, 3, 4, 5, SCENE_PAUSE};
    for (const auto& c : cases) {
        const SaveSlot& s = c.slot;
        putFile("save.dat",
                le({s.storyRow, s.stillStep, s.musicId, s.chapter, s.storyChapter, s.scene}));
        g->saveSlot = previous;
        EXPECT_EQ(readSaveSlot(*g), c.usable) << c.what;
        // A refused file must leave the earlier slot complete, with no field copied over before
        // the bad one was found.
        EXPECT_EQ(fieldsOf(g->saveSlot), fieldsOf(c.usable ? s : previous)) << c.what;
    }
}

// --- Writing
// --------------------------------------------------------------------------------------

TEST_F(SaveFilesTest, MissingFolderIsCreatedOnTheFirstSave) {
    // Three levels are missing here, not one. The path stays under root, so TearDown still removes
    // it, and changing the member makes the helpers look in the new place.
    folder = root / "fresh" / "install" / "save";
    setSaveFolder(folder.string());
    applyDefaultSettings(*g);
    writeSettings(*g);

    EXPECT_EQ(folderEntries(), std::vector<std::string>{"setting.dat"});
    EXPECT_EQ(fileBytes("setting.dat"), le({1, 198, 100, 528, 528, 399, 198}));
}

TEST_F(SaveFilesTest, RewritingReplacesTheWholeFile) {
    // Forty bytes, longer than the 24 of the record, so overwriting in place would leave nines at
    // the end.
    putFile("pdata.dat", le({9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
    writeUnlockFiles(*g);

    EXPECT_EQ(fileBytes("pdata.dat"), le({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"cdata.dat", "mdata.dat", "pdata.dat"}));
}

using SaveWriter = std::function<void(GameState&)>;

TEST_F(SaveFilesTest, UnwritableSaveFolderEndsTheGameNamingTheFile) {
    // A regular file where the folder should be blocks both creating the folder and opening a file
    // in it, even for a superuser, whom permission bits would not stop. The temporary stream
    // closes at the end of the statement.
    std::ofstream(root / "blocked") << "not a folder";
    setSaveFolder((root / "blocked").string());
    const struct {
        const char* file;
        SaveWriter write;
    } cases[] = {
        {"setting.dat", [](GameState& s) { writeSettings(s); }},
        {"save.dat", [](GameState& s) { writeSaveSlot(s); }},
        {"mdata.dat", [](GameState& s) { writeUnlockFiles(s); }},
        {"mdata.dat", [](GameState& s) { writeMusicFlags(s); }},
    };
    for (const auto& c : cases) {
        // The writer exits the process, so each call runs in a child; the pattern is matched
        // against what the child printed to standard error.
        EXPECT_EXIT(c.write(*g), ::testing::ExitedWithCode(1),
                    std::string("cannot write the save file .*") + c.file)
            << c.file;
    }
}

TEST_F(SaveFilesTest, FailedReplaceKeepsTheFolderClean) {
    // A directory named save.dat cannot be replaced by a file, while the folder around it stays
    // writable. The save therefore fails at the replacing step, after the new file was written.
    fs::create_directories(folder / "save.dat" / "occupied");
    g->scene = SCENE_PAUSE;

    EXPECT_EXIT(writeSaveSlot(*g), ::testing::ExitedWithCode(1), "save\\.dat");
    // The temporary file must be removed before the process ends, leaving only the obstacle.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"save.dat"});
    EXPECT_TRUE(fs::is_directory(folder / "save.dat" / "occupied"));
}

// The desktop's full-screen keys keep the display mode for the next start and nothing else:
// the file holds what start-up would read, with the mode changed.
struct WindowModeCase {
    const char* name;
    std::optional<Bytes> before;  // nullopt: no settings file
    // Goes into the first integer of the file: 1 is a window, as in the defaults, and 0 is full
    // screen.
    int32_t mode;
    Bytes after;
};

// The base already is a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test.
class WindowModeKept : public SaveFilesTest,
                       public ::testing::WithParamInterface<WindowModeCase> {};

TEST_P(WindowModeKept, ChangesOnlyTheModeOfTheSettingsFile) {
    if (GetParam().before) putFile("setting.dat", *GetParam().before);
    // Takes no GameState: the other six values have to come from the file, or from the defaults
    // when there is none.
    writeWindowMode(GetParam().mode);
    EXPECT_EQ(fileBytes("setting.dat"), GetParam().after);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowModeKept,
    ::testing::Values(WindowModeCase{"NoFileGivesTheDefaults", std::nullopt, 0,
                                     le({0, 198, 100, 528, 528, 399, 198})},
                      WindowModeCase{"StoredValuesAreKept", le({1, 40, 50, 312, 400, 506, 128}), 0,
                                     le({0, 40, 50, 312, 400, 506, 128})},
                      WindowModeCase{"BackToAWindow", le({0, 40, 50, 312, 400, 506, 128}), 1,
                                     le({1, 40, 50, 312, 400, 506, 128})},
                      // Start-up reads a short file over zeros.
                      WindowModeCase{"ShortFileIsCompletedAsStartUpReadsIt", le({1, 40}), 0,
                                     le({0, 40, 0, 0, 0, 0, 0})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv
