#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace orv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = ORVENNA_SOURCE_DIR;

// The folders the README's source map names in its list: "- `src/stage/`: ...".
std::set<std::string> mappedFolders() {
    static const std::regex entry(R"(^- `((?:src|tools|tests|bench|fuzz)(?:/[A-Za-z0-9_]+)*)/`)");
    std::set<std::string> folders;
    std::ifstream in(kSource / "README.md");
    std::string line;
    bool inMap = false;
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) inMap = line == "## Source map";
        std::smatch m;
        if (inMap && std::regex_search(line, m, entry)) folders.insert(m[1]);
    }
    return folders;
}

// The folders the map must name: every folder of the game's code, every tool, the tests with
// their folders of code, the bench and the fuzz targets.
std::set<std::string> foldersOfCode() {
    std::set<std::string> folders = {"tests", "bench", "fuzz"};
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
        if (entry.is_directory()) folders.insert(entry.path().lexically_relative(kSource).string());
    }
    for (const char* parent : {"tools", "tests"}) {
        for (const auto& entry : fs::directory_iterator(kSource / parent)) {
            if (entry.is_directory()) {
                folders.insert(entry.path().lexically_relative(kSource).string());
            }
        }
    }
    return folders;
}

TEST(SourceMap, TheReadmeNamesEveryFolderOfCodeAndNoOther) {
    EXPECT_EQ(mappedFolders(), foldersOfCode());
}

}  // namespace
}  // namespace orv::test
