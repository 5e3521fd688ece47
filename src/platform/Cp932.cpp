#include "platform/Cp932.h"

#include <iconv.h>

namespace orv {

namespace {

// Converts with iconv, skipping bytes the source encoding does not know.
std::string convert(std::string_view text, const char* from, const char* to) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string out(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
        ++in;  // an invalid or incomplete sequence: drop one byte and go on
        --inLeft;
    }
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::string cp932ToUtf8(std::string_view cp932) {
    return convert(cp932, "CP932", "UTF-8");
}

std::string utf8ToCp932(std::string_view utf8) {
    return convert(utf8, "UTF-8", "CP932");
}

}  // namespace orv
