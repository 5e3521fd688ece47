#include "save/SaveFiles.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <utility>
#include <vector>

#include "save/SaveFolderLock.h"
#include "save/WholeFileWrite.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsFile = "setting.dat";
constexpr const char* kSlotFile = "save.dat";
constexpr const char* kMusicFile = "mdata.dat";
constexpr const char* kGalleryFile = "cdata.dat";
constexpr const char* kStageFile = "pdata.dat";

std::string folderOfSaves = "save";
bool writesHeldBack = false;

fs::path pathOf(const char* name) {
    return fs::path(folderOfSaves) / name;
}

constexpr Settings kDefaultSettings{
    .windowMode = 1,
    .bgmVolume = 198,
    .textWaitMs = 100,
    .bgmSliderX = 528,
    .seSliderX = 528,
    .speedMarkerX = 399,
    .seVolume = 198,
};

// The fields of the settings and the slot, in the order they are stored.
constexpr std::array<int32_t Settings::*, 7> kSettingsLayout = {
    &Settings::windowMode, &Settings::bgmVolume,    &Settings::textWaitMs, &Settings::bgmSliderX,
    &Settings::seSliderX,  &Settings::speedMarkerX, &Settings::seVolume,
};
constexpr std::array<int32_t SaveSlot::*, 6> kSlotLayout = {
    &SaveSlot::storyRow, &SaveSlot::stillStep,    &SaveSlot::musicId,
    &SaveSlot::chapter,  &SaveSlot::storyChapter, &SaveSlot::scene,
};

template <typename Record, std::size_t N>
std::array<int32_t, N> valuesOf(const Record& record,
                                const std::array<int32_t Record::*, N>& layout) {
    std::array<int32_t, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = record.*layout[i];
    return values;
}

template <typename Record, std::size_t N>
void assign(Record& record, const std::array<int32_t Record::*, N>& layout,
            const std::array<int32_t, N>& values) {
    for (std::size_t i = 0; i < N; ++i) record.*layout[i] = values[i];
}

std::array<int32_t, 6> valuesOf(const StageRecords& records) {
    const int32_t* best = records.bestScores;
    return {best[0], best[1], best[2], best[3], best[4], records.gameCleared};
}

void assign(StageRecords& records, const std::array<int32_t, 6>& values) {
    for (int i = 0; i < 5; ++i) records.bestScores[i] = values[i];
    records.gameCleared = values[5];
}

// Reads as many whole integers as the file holds, up to values.size(), over the front of values.
// False when the file does not open.
bool readInts(const char* name, std::span<int32_t> values) {
    std::ifstream in(pathOf(name), std::ios::binary);
    if (!in) return false;
    for (int32_t& value : values) {
        unsigned char b[4];
        if (!in.read(reinterpret_cast<char*>(b), 4)) break;
        value = static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 |
                                     uint32_t{b[3]} << 24);
    }
    return true;
}

[[noreturn]] void failWrite(const fs::path& path, const std::string& reason) {
    std::cerr << "Orvenna: cannot write the save file " << path << ": " << reason << '\n';
    std::exit(1);
}

// Every save is written whole, the old file kept until the new one is complete; a file that
// cannot be written ends the game. Nothing is written while writes are held back, nor into a
// folder another copy of the game holds.
void writeInts(const char* name, std::span<const int32_t> values) {
    if (writesHeldBack || !claimSaveFolder(folderOfSaves, true)) return;
    std::vector<char> bytes;
    for (int32_t value : values) {
        const auto u = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(u >> shift));
    }
    const fs::path path = pathOf(name);
    if (const std::string reason = writeWholeFile(path, bytes); !reason.empty()) {
        failWrite(path, reason);
    }
}

bool inRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// The stage step after the last stage, and the first story chapter that follows it.
constexpr int kAfterLastStage = 15;
constexpr int kFirstChapterAfterLastStage = 5;

// Stages are saved at steps 0 to 14; the story also after the last stage, but only in the
// chapters that follow it: an earlier chapter would hand over to a stage past the last one.
bool isSavedStep(const SaveSlot& slot) {
    if (inRange(slot.chapter, 0, kAfterLastStage - 1)) return true;
    return slot.chapter == kAfterLastStage && slot.scene == SCENE_PAUSE &&
           slot.storyChapter >= kFirstChapterAfterLastStage;
}

// A slot is used to index the story, the stills and the stages, so only a place the game can
// actually save at is accepted.
bool isUsable(const SaveSlot& slot) {
    return inRange(slot.storyRow, 0, 249) && inRange(slot.stillStep, 0, 68) && isSavedStep(slot) &&
           inRange(slot.storyChapter, 0, 8) &&
           (slot.scene == SCENE_STAGE || slot.scene == SCENE_PAUSE);
}

// The slot is written whole, so a file of any other length is damaged.
bool hasSlotLength(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return !error && size == kSlotLayout.size() * sizeof(int32_t);
}

}  // namespace

void setSaveFolder(std::string folder) {
    folderOfSaves = std::move(folder);
}

const std::string& saveFolder() {
    return folderOfSaves;
}

void holdBackSaveWrites(bool held) {
    writesHeldBack = held;
}

bool saveWritesHeldBack() {
    return writesHeldBack;
}

bool readSettings(GameState& g) {
    auto values = valuesOf(g.settings, kSettingsLayout);
    if (!readInts(kSettingsFile, values)) return false;
    assign(g.settings, kSettingsLayout, values);
    return true;
}

void applyDefaultSettings(GameState& g) {
    g.settings = kDefaultSettings;
}

int speedLevelFor(int textWaitMs) {
    for (int level = 0; level < kTextSpeedLevels; ++level) {
        if (kTextSpeeds[level].waitMs == textWaitMs) return level;
    }
    return kDefaultSpeedLevel;
}

void readUnlockRecords(GameState& g) {
    readInts(kMusicFile, g.musicFlags);
    readInts(kGalleryFile, g.cgFlags);
    auto stage = valuesOf(g.stageRecords);
    if (readInts(kStageFile, stage)) assign(g.stageRecords, stage);
}

bool readSaveSlot(GameState& g) {
    if (!hasSlotLength(pathOf(kSlotFile))) return false;
    std::array<int32_t, kSlotLayout.size()> values{};
    if (!readInts(kSlotFile, values)) return false;
    SaveSlot slot{};
    assign(slot, kSlotLayout, values);
    if (!isUsable(slot)) return false;
    g.saveSlot = slot;
    return true;
}

void writeSettings(const GameState& g) {
    writeInts(kSettingsFile, valuesOf(g.settings, kSettingsLayout));
}

void writeWindowMode(int32_t windowMode) {
    // Start-up reads a short file over zeros, and takes the defaults only when there is none.
    Settings settings{};
    auto values = valuesOf(settings, kSettingsLayout);
    if (readInts(kSettingsFile, values)) {
        assign(settings, kSettingsLayout, values);
    } else {
        settings = kDefaultSettings;
    }
    settings.windowMode = windowMode;
    writeInts(kSettingsFile, valuesOf(settings, kSettingsLayout));
}

void writeSaveSlot(GameState& g) {
    g.saveSlot = SaveSlot{
        .storyRow = g.storyRow,
        .stillStep = g.stillStep,
        .musicId = g.musicId,
        .chapter = g.chapter,
        .storyChapter = g.storyChapter,
        .scene = g.scene,
    };
    writeInts(kSlotFile, valuesOf(g.saveSlot, kSlotLayout));
}

void writeUnlockFiles(const GameState& g) {
    writeMusicFlags(g);
    writeInts(kGalleryFile, g.cgFlags);
    writeInts(kStageFile, valuesOf(g.stageRecords));
}

void writeMusicFlags(const GameState& g) {
    writeInts(kMusicFile, g.musicFlags);
}

}  // namespace orv
