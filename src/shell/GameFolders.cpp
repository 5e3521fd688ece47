/*
 * Picks the folder the game data is read from and the one the player's files go to, from the
 * options, the executable's place and the user's data home. The data folder must exist, while the
 * save folder is chosen without a look at the disk.
 */
#include "shell/GameFolders.h"

#include <filesystem>
#include <vector>

#include "platform/UserFolders.h"

namespace orv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kBuildTreePack = "data";
constexpr const char* kInstalledPack = "../share/games/orvenna";
constexpr const char* kBuildTreeSaves = "save";
constexpr const char* kInstalledSaves = "orvenna";

// With the error code, a path that is missing or cannot be examined gives false rather than an
// exception.
bool isFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

}  // namespace

bool findGameFolders(const CommandLine& options, const std::string& executableDir,
                     GameFolders& folders, std::string& error) {
    const fs::path buildTreePack = fs::path(executableDir) / kBuildTreePack;
    // Tested even with --data, as the choice of the save folder depends on it too.
    const bool inBuildTree = isFolder(buildTreePack);

    std::vector<fs::path> packs;
    if (!options.dataDir.empty()) {
        packs = {options.dataDir};
    } else {
        // From /opt/games the second becomes /share/games/orvenna under /opt: the ".." is resolved
        // in the text alone.
        packs = {buildTreePack, (fs::path(executableDir) / kInstalledPack).lexically_normal()};
    }
    // Emptied first, because an empty string tells below that no candidate was a folder.
    folders.data.clear();
    for (const fs::path& pack : packs) {
        if (isFolder(pack)) {
            folders.data = pack.string();
            break;
        }
    }
    if (folders.data.empty()) {
        error = "no game data found in " + packs.front().string();
        if (packs.size() > 1) error += " or " + packs.back().string();
        return false;
    }

    if (!options.saveDir.empty()) {
        folders.save = options.saveDir;
    } else if (inBuildTree) {
        folders.save = kBuildTreeSaves;
    } else {
        const std::string dataHome = userDataHome();
        if (dataHome.empty()) {
            error =
                "no home folder to keep the saves in: set HOME or XDG_DATA_HOME, or give "
                "--save-dir DIR";
            return false;
        }
        folders.save = (fs::path(dataHome) / kInstalledSaves).string();
    }
    return true;
}

}  // namespace orv
