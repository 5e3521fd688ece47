#include "platform/InputScript.h"

#include <charconv>
#include <sstream>

namespace orv {

namespace {

bool parseFrame(std::string_view text, int& frame) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frame);
    return error == std::errc() && end == text.data() + text.size() && frame >= 0;
}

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

// Reads one line; an empty optional range with an empty error means a blank line.
bool parseLine(std::string_view line, InputScript::Range& range, bool& blank, std::string& error) {
    line = line.substr(0, line.find('#'));
    const auto parts = words(line);
    blank = parts.empty();
    if (blank) return true;

    const std::string_view frames = parts[0];
    const size_t dash = frames.find('-');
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
    InputScript parsed;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        ++lineNumber;
        Range range;
        bool blank = false;
        std::string problem;
        if (!parseLine(text.substr(pos, end - pos), range, blank, problem)) {
            error = "input script line " + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        if (!blank) parsed.ranges_.push_back(range);
        pos = end + 1;
    }
    script = std::move(parsed);
    return true;
}

std::string InputScript::format(const std::vector<KeySet>& heldByIteration, uint64_t seed) {
    std::ostringstream out;
    out << "# recorded run; replay with --seed " << seed << "\n";
    const int count = static_cast<int>(heldByIteration.size());
    for (int from = 0; from < count;) {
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
    return out.str();
}

KeySet InputScript::keysAt(int iteration) const {
    KeySet keys = 0;
    for (const Range& range : ranges_) {
        if (iteration >= range.from && iteration <= range.to) keys |= range.keys;
    }
    return keys;
}

}  // namespace orv
