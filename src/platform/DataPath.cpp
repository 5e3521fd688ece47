/*
 * Builds paths inside the data folder and finds the program's own folder through Linux's /proc,
 * with "." as the fallback for both.
 */
#include "platform/DataPath.h"

namespace orv {

std::string dataFilePath(const std::string& dataDir, const char* gamePath) {
    std::string path = dataDir.empty() ? std::string(".") : dataDir;
    path += '/';
    // With an empty dataDir, "a\b" becomes "./a/b".
    for (const char* c = gamePath; *c; ++c) path += (*c == '\\') ? '/' : *c;
    return path;
}

}  // namespace orv

#include <filesystem>

namespace orv {

std::string executableDirectory() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}

}  // namespace orv
