#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace orv::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = ORVENNA_SOURCE_DIR;

// The files git tracks, relative to the source tree; empty when it is not a git checkout.
std::set<std::string> trackedFiles() {
    std::set<std::string> files;
    const std::string command = "git -C '" + kSource.string() + "' ls-files -z 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    if (!out) return files;
    std::string name;
    for (int c = std::fgetc(out.get()); c != EOF; c = std::fgetc(out.get())) {
        if (c == '\0') {
            files.insert(name);
            name.clear();
        } else {
            name += static_cast<char>(c);
        }
    }
    return files;
}

bool isLocal(const std::string& target) {
    return !target.empty() && target.front() != '#' && target.find("://") == std::string::npos &&
           !target.starts_with("mailto:");
}

// Local targets of the links and pictures of one page: [text](target), ![alt](target),
// reference definitions "[name]: target" and <img src="target">, outside code.
std::vector<std::string> localTargets(const fs::path& page) {
    static const std::regex inlineLink(R"(\]\(<?([^)\s>]+)>?(?:\s+"[^"]*")?\))");
    static const std::regex reference(R"(^\s{0,3}\[[^\]]+\]:\s*<?([^\s>]+))");
    static const std::regex image(R"re(<img[^>]*\ssrc="([^"]+)")re");
    static const std::regex codeSpan("`[^`]*`");
    std::vector<std::string> targets;
    std::ifstream in(page);
    std::string line;
    bool inFence = false;
    while (std::getline(in, line)) {
        if (line.starts_with("```") || line.starts_with("~~~")) inFence = !inFence;
        if (inFence || line.starts_with("    ") || line.starts_with("\t")) continue;
        const std::string text = std::regex_replace(line, codeSpan, "");
        for (const std::regex* pattern : {&inlineLink, &reference, &image}) {
            for (std::sregex_iterator m(text.begin(), text.end(), *pattern), end; m != end; ++m) {
                std::string target = (*m)[1];
                target = target.substr(0, target.find('#'));
                if (isLocal(target)) targets.push_back(target);
            }
        }
    }
    return targets;
}

std::vector<fs::path> markdownPages(const std::set<std::string>& tracked) {
    std::vector<fs::path> pages;
    if (!tracked.empty()) {
        for (const std::string& file : tracked) {
            if (file.ends_with(".md")) pages.push_back(kSource / file);
        }
        return pages;
    }
    for (auto it = fs::recursive_directory_iterator(kSource); it != fs::end(it); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
            it.disable_recursion_pending();
        } else if (it->path().extension() == ".md") {
            pages.push_back(it->path());
        }
    }
    return pages;
}

// A fresh clone has only what git tracks: a picture that is ignored would be missing from the
// front page there, so every local target must be tracked (or, outside a git checkout, exist).
TEST(MarkdownLinks, EveryLocalFileAPageLinksOrShowsIsInTheSourceTree) {
    const std::set<std::string> tracked = trackedFiles();
    const auto isThere = [&](const fs::path& file) {
        if (tracked.empty()) return fs::exists(file);
        const std::string relative = file.lexically_relative(kSource).generic_string();
        if (tracked.contains(relative)) return true;
        // A folder is there when it holds a tracked file.
        const auto next = tracked.lower_bound(relative + "/");
        return next != tracked.end() && next->starts_with(relative + "/");
    };
    const std::vector<fs::path> pages = markdownPages(tracked);
    ASSERT_FALSE(pages.empty());
    for (const fs::path& page : pages) {
        for (const std::string& target : localTargets(page)) {
            const fs::path file = target.starts_with("/")
                                      ? (kSource / target.substr(1)).lexically_normal()
                                      : (page.parent_path() / target).lexically_normal();
            EXPECT_TRUE(isThere(file)) << page.lexically_relative(kSource).string() << " links to "
                                       << target << ", which is not in the source tree";
        }
    }
}

}  // namespace
}  // namespace orv::test
