/*
 * Converts story text from UTF-8 to code page 932 one character at a time, so that each problem
 * can be reported by character. encode cuts off a character with utf8Length, copies it if it is a
 * control letter, and otherwise sends it through encodeCharacter and checks that two bytes come
 * back. Problems are added to the caller's list and the rest of the row is still converted, except
 * after malformed UTF-8.
 */
#include "Cp932Encoder.h"

#include <iconv.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace orv::scenario {

namespace {

// Holds the lone letters listed in EnglishPages.cpp plus w, s and g, which English pages write as
// marks in braces. The digit 9 is not among them.
constexpr std::string_view kControlLetters = "012345678cegmostwy";

// The length of the UTF-8 sequence at the start of `text`, 0 when it is not well formed.
size_t utf8Length(std::string_view text, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || length > text.size()) return 0;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. E3
    // 81 82 starts with 3, then gives 0xC1 and finally 0x3042.
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next >> 6) != 0x2) return 0;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    return length;
}

std::string describe(std::string_view character, char32_t codePoint) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codePoint));
    // Control characters are named by number alone, so a line break shows as U+000A and does not
    // split the message.
    if (codePoint < 0x20 || codePoint == 0x7F) return hex;
    return std::string("'").append(character).append("' (").append(hex).append(")");
}

}  // namespace

bool isControlLetter(char byte) {
    return byte != '\0' && kControlLetters.find(byte) != std::string_view::npos;
}

Cp932Encoder::Cp932Encoder() : converter_(iconv_open("CP932", "UTF-8")) {
    // iconv_open reports failure as -1, not null. Throwing here means the destructor never runs on
    // that value.
    if (converter_ == reinterpret_cast<void*>(-1)) {
        throw std::runtime_error("iconv knows no conversion from UTF-8 to CP932");
    }
}

Cp932Encoder::~Cp932Encoder() {
    iconv_close(static_cast<iconv_t>(converter_));
}

std::string Cp932Encoder::encode(std::string_view utf8, const std::string& where,
                                 std::vector<std::string>& errors) {
    std::string row;
    while (!utf8.empty()) {
        char32_t codePoint = 0;
        const size_t length = utf8Length(utf8, codePoint);
        // Where the next character starts is unknown after a broken sequence, so the row ends here
        // with what was converted so far.
        if (length == 0) {
            errors.push_back(where + "the text is not valid UTF-8");
            return row;
        }
        const std::string_view character = utf8.substr(0, length);
        utf8.remove_prefix(length);
        if (length == 1) {
            if (isControlLetter(character[0])) {
                row += character[0];
            } else {
                errors.push_back(where + "one-byte character " + describe(character, codePoint) +
                                 " is not a control letter; write text in full-width characters");
            }
            continue;
        }
        const std::string encoded = encodeCharacter(character);
        if (encoded.empty()) {
            errors.push_back(where + "character " + describe(character, codePoint) +
                             " cannot be written in code page 932");
        } else if (encoded.size() != 2) {
            // Half-width katakana end up here: U+FF71 is the single byte B1, which would break the
            // rule of two bytes for each character of text.
            errors.push_back(where + "character " + describe(character, codePoint) +
                             " is one byte in code page 932 (half-width); use its full-width form");
        } else {
            row += encoded;
        }
    }
    return row;
}

std::string Cp932Encoder::encodeCharacter(std::string_view character) {
    char out[8];
    char* in = const_cast<char*>(character.data());
    size_t inLeft = character.size();
    char* outPtr = out;
    size_t outLeft = sizeof out;
    auto* converter = static_cast<iconv_t>(converter_);
    // Returns the converter to its initial state, so a character that failed before cannot affect
    // this one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    const bool converted =
        iconv(converter, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
    if (!converted || inLeft != 0) return {};
    return std::string(out, outPtr);
}

}  // namespace orv::scenario
