#pragma once

#include <string>
#include <vector>

namespace orv::scenario {

// A scenario source file as read from disk: its path (used in messages) and its UTF-8 text.
struct SourceFile {
    std::string path;
    std::string text;
};

// One page as the writer wrote it: the line it stands on and its UTF-8 text.
struct SourcePage {
    int line = 0;
    std::string text;
};

// A story chapter or a dialogue block: the pages of one part of a table, with where they came
// from, so every message can name the file, the part and the line.
struct SourceUnit {
    std::string path;
    std::string name;  // "chapter 3", "block 7"
    int index = 0;
    std::vector<SourcePage> pages;
};

// The pages of a file: one per line, skipping blank lines and lines starting with '#'. A UTF-8
// byte-order mark and the carriage returns of CRLF line ends are dropped.
std::vector<SourcePage> readPages(const std::string& text);

// The dialogue file split at its block markers ("== 4" starts block 4) into `blockCount` blocks.
// Problems with the markers are appended to `errors`.
std::vector<SourceUnit> readDialogueBlocks(const SourceFile& file, int blockCount,
                                           std::vector<std::string>& errors);

}  // namespace orv::scenario
