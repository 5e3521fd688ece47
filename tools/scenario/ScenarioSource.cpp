/*
 * Splits source text into pages that remember their line, and splits the dialogue file further
 * into numbered blocks. Dialogue text goes through the same page reader first, so blank and
 * comment lines are gone before markers are looked for. Marker problems are reported and reading
 * goes on with the next good marker.
 */
#include "ScenarioSource.h"

#include <charconv>
#include <string_view>

namespace orv::scenario {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlockMarker = "== ";

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The block number of a marker line, or -1 when the line is not a well-formed marker.
int blockNumberOf(std::string_view line) {
    // The caller must have checked that the line starts with the marker; substr would throw on a
    // line shorter than it.
    std::string_view digits = line.substr(kBlockMarker.size());
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must run to the end of the line, so "== 4" gives 4 while "== 4x" and "== 4 " give
    // -1.
    if (error != std::errc() || end != digits.data() + digits.size()) return -1;
    return number;
}

}  // namespace

std::vector<SourcePage> readPages(const std::string& text) {
    std::string_view rest = text;
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
    std::vector<SourcePage> pages;
    // Skipped lines are counted too, so the number matches the line in the source file.
    for (int line = 1; !rest.empty(); ++line) {
        const size_t end = rest.find('\n');
        std::string_view row = rest.substr(0, end);
        // The last line may lack a line feed. Adding 1 to npos would wrap to 0, remove nothing and
        // loop forever.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // This comes before the blank test, which knows only spaces and tabs; an empty CRLF line
        // would otherwise become a page.
        if (row.ends_with('\r')) row.remove_suffix(1);
        // Only a "#" in the first column makes a comment; an indented one is page text.
        if (isBlank(row) || row.starts_with('#')) continue;
        pages.push_back({line, std::string(row)});
    }
    return pages;
}

std::vector<SourceUnit> readDialogueBlocks(const SourceFile& file, int blockCount,
                                           std::vector<std::string>& errors) {
    // The vector gets its full size here and never grows, so the pointer current stays valid.
    std::vector<SourceUnit> blocks(blockCount);
    // Zero means the block has not started, which works because line numbers begin at 1.
    std::vector<int> markerLine(blockCount, 0);
    for (int b = 0; b < blockCount; ++b) {
        blocks[b] = {file.path, "block " + std::to_string(b), b, {}};
    }
    SourceUnit* current = nullptr;
    bool afterBadMarker = false;  // its pages were reported with the marker
    for (SourcePage& page : readPages(file.text)) {
        const std::string where = file.path + ":" + std::to_string(page.line) + ": ";
        if (!page.text.starts_with(kBlockMarker)) {
            if (current) {
                current->pages.push_back(std::move(page));
            } else if (!afterBadMarker) {
                errors.push_back(where + "a page before the first block marker (\"== 0\")");
            }
            continue;
        }
        const int number = blockNumberOf(page.text);
        // After a bad or repeated marker no block is open, so its pages are dropped rather than
        // added to the block before it.
        current = nullptr;
        afterBadMarker = true;
        if (number < 0 || number >= blockCount) {
            errors.push_back(where + "\"" + page.text +
                             "\" is not a block marker \"== N\" with N 0 to " +
                             std::to_string(blockCount - 1));
        } else if (markerLine[number] != 0) {
            errors.push_back(where + "block " + std::to_string(number) +
                             " was already started on line " + std::to_string(markerLine[number]));
        } else {
            markerLine[number] = page.line;
            current = &blocks[number];
            afterBadMarker = false;
        }
    }
    return blocks;
}

}  // namespace orv::scenario
