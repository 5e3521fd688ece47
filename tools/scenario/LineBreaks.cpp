#include "LineBreaks.h"

#include <algorithm>

#include "story/ScenarioText.h"

namespace orv::scenario {

namespace {

// Marks that may not open a line of the window (iteration marks repeat what stands before
// them), and brackets that may not close one.
constexpr std::string_view kNeverStartsALine[] = {
    "、", "。", "，", "．", "・", "：", "；", "？", "！", "ー", "』", "」", "）", "〕", "］", "｝",
    "〉", "》", "】", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ",
    "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "々", "ゝ", "ゞ", "ヽ", "ヾ"};
constexpr std::string_view kNeverEndsALine[] = {"「", "『", "（", "〔", "［",
                                                "｛", "〈", "《", "【"};
// Marks written doubled as one sign (……, ――) that a break may not cut in two.
constexpr std::string_view kNeverSplit[] = {"…", "―"};

// Characters shown around a break in its message.
constexpr size_t kContext = 8;

template <size_t N>
bool isOneOf(std::string_view character, const std::string_view (&set)[N]) {
    for (std::string_view member : set) {
        if (member == character) return true;
    }
    return false;
}

size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The characters of a page as the window places them: every multi-byte character takes one
// place, the one-byte control letters none.
std::vector<std::string_view> charactersOf(std::string_view page) {
    std::vector<std::string_view> characters;
    for (size_t at = 0; at < page.size();) {
        const auto lead = static_cast<unsigned char>(page[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const size_t length = std::min(utf8Length(lead), page.size() - at);
        characters.push_back(page.substr(at, length));
        at += length;
    }
    return characters;
}

std::string joined(const std::vector<std::string_view>& characters, size_t from, size_t to) {
    std::string text;
    for (size_t k = from; k < to && k < characters.size(); ++k) text += characters[k];
    return text;
}

}  // namespace

void checkLineBreaks(std::string_view page, const std::string& where,
                     std::vector<std::string>& errors) {
    const std::vector<std::string_view> characters = charactersOf(page);
    const size_t width = kLineCharacters;
    for (size_t lineEnd = width; lineEnd < characters.size(); lineEnd += width) {
        const std::string_view last = characters[lineEnd - 1];
        const std::string_view first = characters[lineEnd];
        const size_t line = lineEnd / width;
        std::string fault;
        if (isOneOf(first, kNeverStartsALine)) {
            fault = "line " + std::to_string(line + 1) + " of the window starts with " +
                    std::string(first);
        } else if (isOneOf(last, kNeverEndsALine)) {
            fault =
                "line " + std::to_string(line) + " of the window ends with " + std::string(last);
        } else if (first == last && isOneOf(first, kNeverSplit)) {
            fault = "lines " + std::to_string(line) + " and " + std::to_string(line + 1) +
                    " of the window split " + std::string(last) + std::string(first);
        } else {
            continue;
        }
        errors.push_back(where + fault + " (\"" + joined(characters, lineEnd - kContext, lineEnd) +
                         " / " + joined(characters, lineEnd, lineEnd + kContext) +
                         "\"); reword the page so the break falls between words");
    }
}

}  // namespace orv::scenario
