/*
 * Keeps the practice bests in memory for the current save folder and mirrors them to a text file.
 * Both reading and keeping a score go through practiceBests(), which loads the file when the
 * folder differs from the one last read. A new best changes the memory first, then the whole file
 * is rewritten from it.
 */
#include "save/PracticeRecords.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "save/SaveFiles.h"
#include "save/SaveFolderLock.h"
#include "save/WholeFileWrite.h"

namespace orv {

namespace {

// `folder` is the one `bests` was read from; it is empty before the first read, which makes it
// unequal to any folder name.
struct KeptBests {
    std::optional<std::string> folder;
    PracticeBests bests;
};

KeptBests& kept() {
    static KeptBests bests;
    return bests;
}

std::filesystem::path practiceFilePath() {
    return std::filesystem::path(saveFolder()) / kPracticeFile;
}

PracticeBests readPracticeBests() {
    PracticeBests bests;
    std::ifstream in(practiceFilePath(), std::ios::binary);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream words(line);
        std::string kind, rest;
        int stage = 0;
        int32_t score = 0;
        // Extra words, a score too large for int32 and a stage outside 1 to 5 all reject the line.
        // If a stage is listed twice, the later line wins.
        if (!(words >> kind >> stage >> score) || (words >> rest) || stage < 1 || stage > kStages ||
            score < 0 || (kind != "stage" && kind != "boss")) {
            std::cerr << "orvenna: " << practiceFilePath().string() << " line " << number
                      << " is not `stage K SCORE` or `boss K SCORE` (K 1 to 5), skipped\n";
            continue;
        }
        (kind == "stage" ? bests.stage : bests.boss)[stage - 1] = score;
    }
    return bests;
}

std::string formatPracticeBests(const PracticeBests& bests) {
    std::string text;
    for (int i = 0; i < kStages; ++i) {
        // A best of 0 is left out, since a stage without a line reads back as 0.
        if (bests.stage[i] > 0) {
            text += "stage " + std::to_string(i + 1) + " " + std::to_string(bests.stage[i]) + "\n";
        }
    }
    for (int i = 0; i < kStages; ++i) {
        if (bests.boss[i] > 0) {
            text += "boss " + std::to_string(i + 1) + " " + std::to_string(bests.boss[i]) + "\n";
        }
    }
    return text;
}

}  // namespace

bool practiceReached(const StageRecords& records, int stage) {
    if (stage < 1 || stage > kStages) return false;
    // Scores are indexed from 0, so stage 3 looks at bestScores[1], the score of stage 2.
    return stage == 1 || records.gameCleared != 0 || records.bestScores[stage - 2] > 0;
}

const PracticeBests& practiceBests() {
    KeptBests& bests = kept();
    if (bests.folder != saveFolder()) {
        bests.bests = readPracticeBests();
        bests.folder = saveFolder();
    }
    return bests.bests;
}

void keepPracticeScore(const GameState& g) {
    if (g.practiceStage < 1 || g.practiceStage > kStages || saveWritesHeldBack()) return;
    // Loads the file's bests first; otherwise the rewrite below could drop them.
    practiceBests();
    PracticeBests& bests = kept().bests;
    int32_t& best = (g.practiceBoss != 0 ? bests.boss : bests.stage)[g.practiceStage - 1];
    if (g.score <= best) return;
    // Set before the folder is claimed, so the best holds for this run even when nothing can be
    // written.
    best = g.score;
    if (!claimSaveFolder(saveFolder(), true)) return;
    const std::filesystem::path path = practiceFilePath();
    if (const std::string reason = writeWholeFile(path, formatPracticeBests(bests));
        !reason.empty()) {
        std::cerr << "orvenna: cannot keep the practice scores in " << path.string() << ": "
                  << reason << '\n';
    }
}

}  // namespace orv
