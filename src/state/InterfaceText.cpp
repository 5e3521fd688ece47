#include "state/InterfaceText.h"

#include <string>
#include <unordered_map>

namespace orv {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// "Japanese = English" lines; '#' notes and blank lines are skipped. A Japanese text listed
// twice keeps its first English. The Japanese keeps a trailing ideographic space (the best
// scores' labels end in one); only plain spaces around the '=' are trimmed.
std::unordered_map<std::string_view, std::string_view> parseTable(std::string_view source) {
    std::unordered_map<std::string_view, std::string_view> table;
    while (!source.empty()) {
        const size_t end = source.find('\n');
        const std::string_view line = source.substr(0, end);
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        const size_t equals = line.find(" = ");
        if (equals == std::string_view::npos) continue;
        table.emplace(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 3)));
    }
    return table;
}

}  // namespace

std::string_view englishInterfaceText(std::string_view japanese) {
    static const auto table = parseTable(englishInterfaceSource());
    const auto found = table.find(japanese);
    return found == table.end() ? std::string_view() : found->second;
}

std::string_view interfaceText(Language language, std::string_view japanese) {
    if (language != LANGUAGE_ENGLISH) return japanese;
    const std::string_view english = englishInterfaceText(japanese);
    return english.empty() ? japanese : english;
}

}  // namespace orv
