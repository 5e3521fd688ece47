#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

namespace orv {

// Writes compact JSON straight to a stream, placing the commas and colons itself. The caller
// keeps the nesting balanced: every begin has its end, and inside an object every value follows
// a key. Numbers are written independently of the stream's locale; a double comes out in the
// shortest form that reads back as the same double, and as null when it is not finite.
class JsonWriter {
  public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);

    void integer(int64_t value);
    void number(double value);
    void boolean(bool value);
    // UTF-8 text; quotes, backslashes and control characters are escaped.
    void string(std::string_view text);
    void null();

  private:
    // Puts the comma between two members of the same array or object.
    void beforeValue();
    void quoted(std::string_view text);
    void open(char bracket);
    void close(char bracket);

    std::ostream& out_;
    bool needsComma_ = false;
    bool afterKey_ = false;
};

}  // namespace orv
