/*
 * Turns JSON text into a tree of JsonValue, or gives nullopt when the text does not parse.
 * parseValue picks a method by the first character of a value, and objects and arrays call back
 * into it for what they contain. All methods share one position that only moves forward. A failure
 * is handed straight up to the caller without trying another reading, so the position never has to
 * be restored.
 */
#include "support/JsonReader.h"

#include <charconv>
#include <cstdint>

namespace orv::test {
namespace {

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> document() {
        auto value = parseValue();
        skipSpace();
        // The whole text must be one value: in `1 2` the position stops before the 2, and the
        // document is refused.
        if (!value || pos_ != text_.size()) return std::nullopt;
        return value;
    }

  private:
    std::optional<JsonValue> parseValue() {
        skipSpace();
        // Catches empty text and text that ends where a value is due, before the character is read
        // below.
        if (pos_ >= text_.size()) return std::nullopt;
        switch (text_[pos_]) {
            case '{':
                return parseObject();
            case '[':
                return parseArray();
            case '"': {
                auto s = parseString();
                if (!s) return std::nullopt;
                return JsonValue{std::move(*s)};
            }
            case 't':
                return literal("true", JsonValue{true});
            case 'f':
                return literal("false", JsonValue{false});
            case 'n':
                return literal("null", JsonValue{nullptr});
            default:
                return parseNumber();
        }
    }

    std::optional<JsonValue> parseObject() {
        ++pos_;
        JsonValue::Object members;
        // The empty object is settled here because the loop insists on a member. For the same
        // reason `{"a":1,}` fails: after the comma a key must follow.
        if (consume('}')) return JsonValue{std::move(members)};
        do {
            // parseString expects the quote at the current position and skips no space itself.
            skipSpace();
            auto key = parseString();
            if (!key || !consume(':')) return std::nullopt;
            auto value = parseValue();
            // emplace reports false for a key that is already there, so an object with a duplicate
            // key is refused rather than keeping either value.
            if (!value || !members.emplace(std::move(*key), std::move(*value)).second) {
                return std::nullopt;
            }
        } while (consume(','));
        if (!consume('}')) return std::nullopt;
        return JsonValue{std::move(members)};
    }

    std::optional<JsonValue> parseArray() {
        ++pos_;
        JsonValue::Array elements;
        if (consume(']')) return JsonValue{std::move(elements)};
        // As with objects, a comma must be followed by another element, so `[1,]` fails.
        do {
            auto value = parseValue();
            if (!value) return std::nullopt;
            elements.push_back(std::move(*value));
        } while (consume(','));
        if (!consume(']')) return std::nullopt;
        return JsonValue{std::move(elements)};
    }

    std::optional<std::string> parseString() {
        if (pos_ >= text_.size() || text_[pos_] != '"') return std::nullopt;
        ++pos_;
        std::string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') return out;
            // Raw control characters are not allowed inside a string. Without the cast, bytes of
            // 0x80 and above would be negative where char is signed, and text in UTF-8 would be
            // refused.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) return std::nullopt;
            switch (text_[pos_++]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    // Enough for the escapes a writer uses for control characters.
                    if (pos_ + 4 > text_.size()) return std::nullopt;
                    unsigned code = 0;
                    const char* hex = text_.data() + pos_;
                    const auto [end, error] = std::from_chars(hex, hex + 4, code, 16);
                    if (error != std::errc{} || end != hex + 4 || code >= 0x80) {
                        return std::nullopt;
                    }
                    out += static_cast<char>(code);
                    pos_ += 4;
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    std::optional<JsonValue> parseNumber() {
        // JSON's grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        const size_t start = pos_;
        // Space is not skipped anywhere within a number, so `- 1` fails.
        consume('-', false);
        // A leading zero stands alone: in `012` only the 0 is taken, and the 1 left over makes the
        // caller fail.
        if (!consume('0', false) && !digits()) return std::nullopt;
        if (consume('.', false) && !digits()) return std::nullopt;
        if (consume('e', false) || consume('E', false)) {
            if (!consume('+', false)) consume('-', false);
            if (!digits()) return std::nullopt;
        }
        double value = 0;
        // The steps above have only found where the number ends; the conversion happens here. A
        // value out of double's range, such as 1e999, is an error and gives nullopt.
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
        if (error != std::errc{} || end != text_.data() + pos_) return std::nullopt;
        return JsonValue{value};
    }

    bool digits() {
        const size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        // False when no digit was there, which is how `1.` and `1e` are refused.
        return pos_ > start;
    }

    std::optional<JsonValue> literal(std::string_view word, JsonValue value) {
        // substr stops at the end of the text, so a cut-off word such as `tru` simply compares
        // unequal.
        if (text_.substr(pos_, word.size()) != word) return std::nullopt;
        pos_ += word.size();
        return value;
    }

    // Moves past `c` only if it comes next. Space skipped on the way stays skipped even when the
    // answer is false.
    bool consume(char c, bool skippingSpace = true) {
        if (skippingSpace) skipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void skipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // Only a view, so the caller's text must outlive the parser; the strings in the result are
    // copies.
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

std::optional<JsonValue> parseJson(std::string_view text) {
    return Parser(text).document();
}

}  // namespace orv::test
