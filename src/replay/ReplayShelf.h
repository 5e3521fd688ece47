#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "replay/ReplayFile.h"

namespace orv {

// A replay kept in the save folder, as its list shows it.
struct ShelvedReplay {
    std::filesystem::path file;
    ReplayHeader header;
};

// The replays (".orvrep" files) of `folder`, newest first: by the date their attempt began, then
// by name. Only their headers are read. A file whose header does not read is named on `errors` in
// one line and left out; a missing folder holds none.
std::vector<ShelvedReplay> readReplayShelf(const std::filesystem::path& folder,
                                           std::ostream& errors);

}  // namespace orv
