/*
 * Reads input scripts into key ranges and checkpoints, answers what an iteration holds or should
 * hash to, and writes recordings back in the same syntax. Parsing cuts the text into lines, each
 * line into words, and each line yields a range, a checkpoint or nothing. The checkpoints are then
 * sorted, which the binary search in hashAfter relies on. What formatKeys writes uses the key
 * names and hash width that parse accepts.
 */
#include "platform/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

namespace orv {

namespace {

// The whole text must be a number: from_chars stops at the first odd character, so "12x" fails on
// the end test. Empty and overflowing text fail through the error code.
bool parseFrame(std::string_view text, int& frame) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frame);
    return error == std::errc() && end == text.data() + text.size() && frame >= 0;
}

// The words are views into `line` and last only as long as its text. Counting '\r' as a blank lets
// files with Windows line ends parse.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r')) {
            ++pos;
        }
        const size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t' && line[pos] != '\r') {
            ++pos;
        }
        if (pos > start) result.push_back(line.substr(start, pos - start));
    }
    return result;
}

// Takes bare hex digits; "0x1f" fails because reading stops at the x. The length limit also
// refuses longer texts whose extra digits are leading zeros.
bool parseHash(std::string_view text, uint64_t& hash) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hash, 16);
    return error == std::errc() && end == text.data() + text.size() && text.size() <= 16;
}

// "hash FRAME HEX"
bool parseCheckpoint(const std::vector<std::string_view>& parts,
                     InputScript::Checkpoint& checkpoint, std::string& error) {
    if (parts.size() != 3) {
        error = "a hash line is 'hash FRAME HEX'";
        return false;
    }
    if (!parseFrame(parts[1], checkpoint.frame)) {
        error = "bad frame '" + std::string(parts[1]) + "'";
        return false;
    }
    if (!parseHash(parts[2], checkpoint.hash)) {
        error = "bad hash '" + std::string(parts[2]) + "'";
        return false;
    }
    return true;
}

// Tells parse which of parseLine's two outputs was filled; for Blank it is neither.
enum class LineKind { Blank, Keys, Hash };

// Reads one line into `range` or `checkpoint`, as its kind says.
bool parseLine(std::string_view line, InputScript::Range& range,
               InputScript::Checkpoint& checkpoint, LineKind& kind, std::string& error) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    const auto parts = words(line);
    if (parts.empty()) {
        kind = LineKind::Blank;
        return true;
    }
    if (parts[0] == "hash") {
        kind = LineKind::Hash;
        return parseCheckpoint(parts, checkpoint, error);
    }
    kind = LineKind::Keys;

    const std::string_view frames = parts[0];
    const size_t dash = frames.find('-');
    // Without a dash this takes the whole word. "10-20" gives 10 here and 20 below; "-5" fails, as
    // nothing stands before the dash.
    if (!parseFrame(frames.substr(0, dash), range.from)) {
        error = "bad frame '" + std::string(frames) + "'";
        return false;
    }
    range.to = range.from;
    if (dash != std::string_view::npos && !parseFrame(frames.substr(dash + 1), range.to)) {
        error = "bad frame range '" + std::string(frames) + "'";
        return false;
    }
    if (range.to < range.from) {
        error = "frame range '" + std::string(frames) + "' runs backwards";
        return false;
    }
    range.keys = 0;
    // A line with frames but no keys is valid and leaves the range holding nothing.
    for (size_t i = 1; i < parts.size(); ++i) {
        const auto key = keyFromName(parts[i]);
        if (!key) {
            error = "unknown key '" + std::string(parts[i]) + "'";
            return false;
        }
        range.keys |= keyBit(*key);
    }
    return true;
}

}  // namespace

bool InputScript::parse(std::string_view text, InputScript& script, std::string& error) {
    // Filled apart from `script`, so a failed parse leaves the caller's script as it was.
    InputScript parsed;
    int lineNumber = 0;
    size_t pos = 0;
    // With <= the empty rest after a final newline is read as one more blank line; pos then
    // becomes size + 1 and the loop ends.
    while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        ++lineNumber;
        Range range;
        Checkpoint checkpoint;
        LineKind kind = LineKind::Blank;
        std::string problem;
        if (!parseLine(text.substr(pos, end - pos), range, checkpoint, kind, problem)) {
            error = "input script line " + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        if (kind == LineKind::Keys) parsed.ranges_.push_back(range);
        if (kind == LineKind::Hash) parsed.checkpoints_.push_back(checkpoint);
        pos = end + 1;
    }
    auto& checkpoints = parsed.checkpoints_;
    // Hash lines may come in any order in the text. Sorting also puts equal frames side by side,
    // where adjacent_find can see them.
    std::stable_sort(checkpoints.begin(), checkpoints.end(),
                     [](const Checkpoint& a, const Checkpoint& b) { return a.frame < b.frame; });
    const auto twice = std::adjacent_find(
        checkpoints.begin(), checkpoints.end(),
        [](const Checkpoint& a, const Checkpoint& b) { return a.frame == b.frame; });
    if (twice != checkpoints.end()) {
        error = "input script: two hashes for frame " + std::to_string(twice->frame);
        return false;
    }
    script = std::move(parsed);
    return true;
}

std::string InputScript::format(const std::vector<KeySet>& heldByIteration, uint64_t seed,
                                const std::vector<Checkpoint>& checkpoints) {
    // The seed line starts with '#', so parse skips it; the seed is for the person replaying.
    return "# recorded run; replay with --seed " + std::to_string(seed) + "\n" +
           formatKeys(heldByIteration, checkpoints);
}

std::string InputScript::formatKeys(const std::vector<KeySet>& heldByIteration,
                                    const std::vector<Checkpoint>& checkpoints) {
    std::ostringstream out;
    // Moves forward only and is shared by all calls of the lambda, so each checkpoint is written
    // once and the input must already be in frame order.
    auto nextCheckpoint = checkpoints.begin();
    // Writes the checkpoints of the frames before `frame`.
    auto checkpointsBefore = [&](int64_t frame) {
        for (; nextCheckpoint != checkpoints.end() && nextCheckpoint->frame < frame;
             ++nextCheckpoint) {
            // Sixteen digits and the ending zero.
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx",
                          static_cast<unsigned long long>(nextCheckpoint->hash));
            out << "hash " << nextCheckpoint->frame << ' ' << hex << '\n';
        }
    };
    const int count = static_cast<int>(heldByIteration.size());
    // Each pass takes one run of equal key sets. For the sets {0, 4, 4, 0} it writes the single
    // line "1-2 left": the idle iterations need none, because keysAt gives 0 where no range
    // matches. A checkpoint for frame 2 follows that line, written when the next run starts at 3.
    for (int from = 0; from < count;) {
        checkpointsBefore(from);
        int to = from;
        while (to + 1 < count && heldByIteration[to + 1] == heldByIteration[from]) ++to;
        if (const KeySet keys = heldByIteration[from]; keys != 0) {
            out << from;
            if (to > from) out << '-' << to;
            for (int k = 0; k < KEY_COUNT; ++k) {
                if (keys & keyBit(static_cast<Key>(k))) out << ' ' << keyName(static_cast<Key>(k));
            }
            out << '\n';
        }
        from = to + 1;
    }
    // Writes the checkpoints left over, those within the last run or past the end of the keys.
    checkpointsBefore(INT64_MAX);
    return out.str();
}

// Overlapping ranges add up: with "0-5 z" and "3 up", iteration 3 holds both keys.
KeySet InputScript::keysAt(int iteration) const {
    KeySet keys = 0;
    for (const Range& range : ranges_) {
        if (iteration >= range.from && iteration <= range.to) keys |= range.keys;
    }
    return keys;
}

std::optional<uint64_t> InputScript::hashAfter(int iteration) const {
    const auto found = std::lower_bound(
        checkpoints_.begin(), checkpoints_.end(), iteration,
        [](const Checkpoint& checkpoint, int frame) { return checkpoint.frame < frame; });
    // lower_bound finds the first checkpoint at or after the iteration, so the frame must still be
    // compared: with checkpoints at 10 and 20, asking for 15 lands on 20 and gives nothing.
    if (found == checkpoints_.end() || found->frame != iteration) return std::nullopt;
    return found->hash;
}

}  // namespace orv
