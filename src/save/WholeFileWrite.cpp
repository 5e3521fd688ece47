#include "save/WholeFileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace orv {

namespace fs = std::filesystem;

std::string writeWholeFile(const fs::path& path, std::span<const char> bytes) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error.message();

    // A leftover of an interrupted write is removed, and the temporary file is made afresh ("x"):
    // never written through a link someone left in its place.
    fs::path temporary = path;
    temporary += ".tmp";
    fs::remove(temporary, error);
    std::FILE* out = std::fopen(temporary.c_str(), "wbx");
    if (!out) return std::strerror(errno);
    int problem = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fflush(out) != 0) {
        problem = errno;
    }
    if (std::fclose(out) != 0 && problem == 0) problem = errno;
    if (problem != 0) {
        fs::remove(temporary, error);
        return std::strerror(problem);
    }
    fs::rename(temporary, path, error);
    if (error) {
        const std::string reason = error.message();
        fs::remove(temporary, error);
        return reason;
    }
    return "";
}

}  // namespace orv
