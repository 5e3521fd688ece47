#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace orv::test {

// An empty folder of its own for one test, removed with everything in it afterwards.
class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix) {
        static std::atomic<int> counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace orv::test
