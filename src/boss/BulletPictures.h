#pragma once

#include <cstdint>

namespace orv {

constexpr int kPictureRows = 200;
constexpr int kPictureColumns = 90;

// A drawing the fifth boss fires row by row: each row holds 90 cells, 's' for a bullet and ' '
// for a gap, then a terminating 0. Rows past the drawing are all 0.
struct BulletPicture {
    char cells[kPictureRows][kPictureColumns + 1];
};

extern const BulletPicture fanPicture;
extern const BulletPicture fallPicture;
extern const BulletPicture mazeMap;

// The cell at (row, column); 0 for a place outside the picture.
char pictureCell(const BulletPicture& picture, int32_t row, int32_t column);

}  // namespace orv
