#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

namespace orv {

namespace {

// An absolute path from the environment; empty when unset or relative (the XDG rules say a
// relative path is to be ignored).
std::string absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    return value;
}

std::string homeFolder() {
    std::string home = absoluteFromEnvironment("HOME");
    if (!home.empty()) return home;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

// The folder a line of user-dirs.dirs gives for `key` ("XDG_PICTURES_DIR"). The file is written
// in shell syntax, but only its documented form is taken, KEY="$HOME/sub" or KEY="/absolute":
// nothing is expanded or run, and a line in any other form is passed over. A later line wins,
// as it would in the shell.
std::string userDirFromFile(const std::string& file, std::string_view key,
                            const std::string& home) {
    std::ifstream in(file);
    std::string folder;
    std::string line;
    while (std::getline(in, line)) {
        std::string_view text = line;
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        if (!text.starts_with(key) || !text.substr(key.size()).starts_with("=\"")) continue;
        text.remove_prefix(key.size() + 2);
        const size_t close = text.find('"');
        if (close == std::string_view::npos) continue;
        const std::string_view value = text.substr(0, close);
        if (value.find_first_of("\\`") != std::string_view::npos) continue;
        if (value == "$HOME" || value.starts_with("$HOME/")) {
            if (!home.empty()) folder = home + std::string(value.substr(5));
        } else if (value.starts_with("/")) {
            folder = value;
        }
    }
    return folder;
}

}  // namespace

std::string userDataHome() {
    const std::string dataHome = absoluteFromEnvironment("XDG_DATA_HOME");
    if (!dataHome.empty()) return dataHome;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.local/share";
}

std::string userPicturesFolder() {
    const std::string home = homeFolder();
    std::string configHome = absoluteFromEnvironment("XDG_CONFIG_HOME");
    if (configHome.empty() && !home.empty()) configHome = home + "/.config";
    if (!configHome.empty()) {
        const std::string fromFile =
            userDirFromFile(configHome + "/user-dirs.dirs", "XDG_PICTURES_DIR", home);
        if (!fromFile.empty()) return fromFile;
    }
    const std::string fromEnvironment = absoluteFromEnvironment("XDG_PICTURES_DIR");
    if (!fromEnvironment.empty()) return fromEnvironment;
    return home.empty() ? std::string() : home + "/Pictures";
}

}  // namespace orv
