/*
 * Emits JSON text piece by piece without building a tree. Values, keys and opening brackets first
 * pass through beforeValue, which decides on a comma from two flags shared by the whole nesting.
 * No stack is needed: an opening bracket clears needsComma_, and a finished value or closing
 * bracket sets it for whatever comes next.
 */
#include "state/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace orv {

void JsonWriter::beginObject() {
    open('{');
}
void JsonWriter::endObject() {
    close('}');
}
void JsonWriter::beginArray() {
    open('[');
}
void JsonWriter::endArray() {
    close(']');
}

void JsonWriter::key(std::string_view name) {
    beforeValue();
    quoted(name);
    out_.put(':');
    // Holds back the comma before this key's value, since needsComma_ may still be set from the
    // previous member.
    afterKey_ = true;
}

void JsonWriter::integer(int64_t value) {
    beforeValue();
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out_.write(text, end - text);
    needsComma_ = true;
}

void JsonWriter::number(double value) {
    // Must come before beforeValue, which null calls itself; a second call could put a stray
    // comma.
    if (!std::isfinite(value)) return null();
    beforeValue();
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out_.write(text, end - text);
    needsComma_ = true;
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out_ << (value ? "true" : "false");
    needsComma_ = true;
}

void JsonWriter::string(std::string_view text) {
    beforeValue();
    quoted(text);
    needsComma_ = true;
}

void JsonWriter::quoted(std::string_view text) {
    out_.put('"');
    for (const char c : text) {
        switch (c) {
            case '"':
                out_ << "\\\"";
                break;
            case '\\':
                out_ << "\\\\";
                break;
            case '\n':
                out_ << "\\n";
                break;
            case '\r':
                out_ << "\\r";
                break;
            case '\t':
                out_ << "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out_ << "\\u00" << kHex[c >> 4] << kHex[c & 0xf];
                } else {
                    out_.put(c);
                }
        }
    }
    out_.put('"');
}

void JsonWriter::null() {
    beforeValue();
    out_ << "null";
    needsComma_ = true;
}

void JsonWriter::beforeValue() {
    if (needsComma_ && !afterKey_) out_.put(',');
    afterKey_ = false;
}

void JsonWriter::open(char bracket) {
    beforeValue();
    out_.put(bracket);
    needsComma_ = false;
}

void JsonWriter::close(char bracket) {
    out_.put(bracket);
    needsComma_ = true;
}

}  // namespace orv
