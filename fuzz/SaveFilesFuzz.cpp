// The five save files as a player's save folder may hold them: any bytes in any one of them
// read without harm; what was read writes back and reads again as the same record; a save slot
// that names no place in the game is refused and leaves the slot in memory, and its file, as
// they were.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "save/SaveFiles.h"

namespace {

using namespace orv;
using orv::fuzz::require;

// The records as the files hold them: flat arrays of int32.
template <class Record>
using Ints = std::array<int32_t, sizeof(Record) / 4>;

template <class Record>
Ints<Record> ints(const Record& record) {
    static_assert(sizeof(Record) % 4 == 0);
    Ints<Record> values;
    std::memcpy(values.data(), &record, sizeof record);
    return values;
}

// Every record a file fills gets values no file is likely to hold, so a read shows which
// integers it replaced.
void fillWithMarks(GameState& g) {
    int32_t mark = 1000001;
    auto fill = [&](auto& record) {
        auto values = ints(record);
        for (int32_t& value : values) value = mark++;
        std::memcpy(&record, values.data(), sizeof record);
    };
    fill(g.settings);
    fill(g.saveSlot);
    fill(g.musicFlags);
    fill(g.cgFlags);
    fill(g.stageRecords);
}

// What reading `bytes` over `before` must give: the whole integers present (little-endian, as
// this machine is), then the rest as they were.
template <class Record>
Ints<Record> expectedRead(std::string_view bytes, const Record& before) {
    auto values = ints(before);
    std::memcpy(values.data(), bytes.data(), std::min(bytes.size() / 4, values.size()) * 4);
    return values;
}

// The state lives for the whole run: it is large, and every field a file fills is reset.
GameState& state() {
    static const auto g = [] {
        setSaveFolder(orv::fuzz::scratchFolder());
        return makeGameState();
    }();
    return *g;
}

struct File {
    const char* name;
    void (*check)(GameState& g, std::string_view bytes, const std::string& path);
};

void checkSettings(GameState& g, std::string_view bytes, const std::string&) {
    const Settings before = g.settings;
    require(readSettings(g), "a settings file that is there is read");
    require(ints(g.settings) == expectedRead(bytes, before),
            "the settings hold the file's integers");
    const int level = speedLevelFor(g.settings.textWaitMs);
    require(level >= 0 && level <= 4, "any text wait gives a known speed");
    const Settings read = g.settings;
    writeSettings(g);
    fillWithMarks(g);
    require(readSettings(g) && ints(g.settings) == ints(read), "the settings read back as written");
}

void checkSlot(GameState& g, std::string_view bytes, const std::string& path) {
    const SaveSlot before = g.saveSlot;
    if (!readSaveSlot(g)) {
        require(ints(g.saveSlot) == ints(before), "a refused slot leaves the slot in memory");
        require(orv::fuzz::readFile(path) == bytes, "a refused slot leaves its file as it was");
        return;
    }
    const SaveSlot slot = g.saveSlot;
    require(ints(slot) == expectedRead(bytes, before), "the slot holds the file's integers");
    g.storyRow = slot.storyRow;
    g.stillStep = slot.stillStep;
    g.musicId = slot.musicId;
    g.chapter = slot.chapter;
    g.storyChapter = slot.storyChapter;
    g.scene = slot.scene;
    writeSaveSlot(g);
    fillWithMarks(g);
    require(readSaveSlot(g) && ints(g.saveSlot) == ints(slot),
            "an accepted slot reads back as written");
}

// One of the three record files is there; the other two are missing and leave their records.
template <int Which>
void checkRecords(GameState& g, std::string_view bytes, const std::string&) {
    const auto music = ints(g.musicFlags);
    const auto gallery = ints(g.cgFlags);
    const auto stage = ints(g.stageRecords);
    readUnlockRecords(g);
    require(ints(g.musicFlags) == (Which == 0 ? expectedRead(bytes, music) : music) &&
                ints(g.cgFlags) == (Which == 1 ? expectedRead(bytes, gallery) : gallery) &&
                ints(g.stageRecords) == (Which == 2 ? expectedRead(bytes, stage) : stage),
            "each record holds its own file's integers and only those");
    const auto readMusic = ints(g.musicFlags);
    const auto readGallery = ints(g.cgFlags);
    const auto readStage = ints(g.stageRecords);
    writeUnlockFiles(g);
    fillWithMarks(g);
    readUnlockRecords(g);
    require(ints(g.musicFlags) == readMusic && ints(g.cgFlags) == readGallery &&
                ints(g.stageRecords) == readStage,
            "the records read back as written");
}

constexpr File kFiles[] = {
    {"setting.dat", checkSettings}, {"save.dat", checkSlot},        {"mdata.dat", checkRecords<0>},
    {"cdata.dat", checkRecords<1>}, {"pdata.dat", checkRecords<2>},
};

}  // namespace

// The first byte picks the file, the rest is its contents.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    GameState& g = state();
    const File& file = kFiles[data[0] % std::size(kFiles)];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (const File& other : kFiles) {
        std::remove((orv::fuzz::scratchFolder() + "/" + other.name).c_str());
    }
    const std::string path = orv::fuzz::scratchFolder() + "/" + file.name;
    orv::fuzz::writeFile(path, bytes);
    fillWithMarks(g);
    file.check(g, bytes, path);
    return 0;
}
