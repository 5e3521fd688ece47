/*
 * Turns a folder into a sorted list of replay headers, passing over the files that do not read.
 */
#include "replay/ReplayShelf.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace orv {

std::vector<ShelvedReplay> readReplayShelf(const std::filesystem::path& folder,
                                           std::ostream& errors) {
    std::vector<ShelvedReplay> shelf;
    std::error_code error;
    // Given an error code, opening a missing folder yields an end iterator instead of throwing, so
    // the shelf stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".orvrep" || !entry.is_regular_file(error)) continue;
        ShelvedReplay replay{entry.path(), {}};
        std::string problem;
        if (!readReplayHeader(replay.file, replay.header, problem)) {
            errors << "orvenna: " << replay.file.string() << ": " << problem
                   << ", left out of the list\n";
            continue;
        }
        shelf.push_back(std::move(replay));
    }
    std::sort(shelf.begin(), shelf.end(), [](const ShelvedReplay& a, const ShelvedReplay& b) {
        // Dates compare as text, which follows time while they are written year first with padded
        // fields: "2026-12-15" goes above "2026-09-30".
        if (a.header.date != b.header.date) return a.header.date > b.header.date;
        return a.file.filename() > b.file.filename();
    });
    return shelf;
}

}  // namespace orv
