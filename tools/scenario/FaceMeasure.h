#pragma once

#include <string>
#include <string_view>

struct _TTF_Font;

namespace orv::scenario {

// Measures UTF-8 text in a face installed under `family` (found through fontconfig, as the game
// finds it) at a size in pixels, as the game draws it.
class FaceMeasure {
  public:
    FaceMeasure() = default;
    FaceMeasure(const FaceMeasure&) = delete;
    FaceMeasure& operator=(const FaceMeasure&) = delete;
    ~FaceMeasure();

    // False, with why, when the face is not installed or does not open.
    bool open(const std::string& family, int size, std::string& error);
    int width(std::string_view utf8) const;

  private:
    _TTF_Font* font_ = nullptr;
};

}  // namespace orv::scenario
