#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv::scenario {

// The one-byte letters the interpreter acts on where a character would start.
bool isControlLetter(char byte);

// Turns UTF-8 pages into code page 932 rows: every character two bytes, the control letters one.
class Cp932Encoder {
  public:
    Cp932Encoder();
    ~Cp932Encoder();
    Cp932Encoder(const Cp932Encoder&) = delete;
    Cp932Encoder& operator=(const Cp932Encoder&) = delete;

    // The page in code page 932. Each character that has no two-byte form, and each one-byte
    // character that is not a control letter, adds a message starting with `where` to `errors`
    // and is left out.
    std::string encode(std::string_view utf8, const std::string& where,
                       std::vector<std::string>& errors);
    // One UTF-8 character in code page 932: its one or two bytes, empty when it has no form.
    std::string encodeCharacter(std::string_view character);

  private:
    void* converter_;  // iconv_t
};

}  // namespace orv::scenario
