#include "save/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace orv {

namespace {

namespace fs = std::filesystem;

// The folder this copy holds (or was refused), and the descriptor that holds its lock. A lock
// belongs to one opening of the folder, so the folder is opened once while it is the save folder.
struct Claim {
    fs::path folder;
    int descriptor = -1;
    bool refused = false;
};
Claim claim;

void letGo() {
    if (claim.descriptor >= 0) close(claim.descriptor);
    claim = {};
}

}  // namespace

bool claimSaveFolder(const fs::path& folder, bool make) {
    if (claim.folder != folder) letGo();
    if (claim.refused) return false;
    if (claim.descriptor >= 0) return true;

    std::error_code error;
    if (make) fs::create_directories(folder, error);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return true;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        close(descriptor);
        if (!taken) return true;
        claim = {folder, -1, true};
        std::cerr << "orvenna: the save folder " << folder.string()
                  << " is in use by another copy of the game; this one saves nothing\n";
        return false;
    }
    claim = {folder, descriptor, false};
    return true;
}

}  // namespace orv
