#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "replay/ReplayFile.h"

namespace orv::test {

// The files of `folder` (the replays the game kept there), by name; none when it does not exist.
inline std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads a kept replay's header; fails the test when it does not read.
inline void readHeader(const std::filesystem::path& file, ReplayHeader& header) {
    std::string error;
    ASSERT_TRUE(parseReplayHeader(readText(file), header, error)) << error;
}

}  // namespace orv::test
