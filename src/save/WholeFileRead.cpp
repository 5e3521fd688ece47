/*
 * Loads a file into a string in one go, checking its size first so that one over 256 MiB is
 * refused before any of it is read.
 */
#include "save/WholeFileRead.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace orv {

namespace {

constexpr std::uintmax_t kMostInputBytes = 256u << 20;

}  // namespace

bool readWholeFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    // On refusal `text` keeps what it held.
    if (!in || std::filesystem::file_size(path, error) > kMostInputBytes || error) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace orv
