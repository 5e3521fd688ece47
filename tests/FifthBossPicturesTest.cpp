/*
 * Checks three bullet pictures cell by cell through pictureCell(), where 's' is a bullet, a space
 * is a gap and a 0 byte lies beyond the drawing. Chosen rows are compared as whole strings built
 * from run lengths. A second test covers the byte that ends each stored row and reads outside the
 * grid.
 */
#include <gtest/gtest.h>

#include <string>

#include "boss/BulletPictures.h"

namespace orv {
namespace {

// Appends every column without stopping at a 0 byte, so a row past the drawing gives 90 zero
// characters, not an empty string.
std::string row(const BulletPicture& picture, int r) {
    std::string cells;
    for (int column = 0; column < kPictureColumns; ++column) {
        cells += pictureCell(picture, r, column);
    }
    return cells;
}

std::string bullets(int count) {
    return std::string(count, 's');
}
std::string gaps(int count) {
    return std::string(count, ' ');
}
std::string zeros() {
    return std::string(kPictureColumns, '\0');
}

struct RowCase {
    const char* picture;
    const BulletPicture& cells;
    int row;
    std::string expected;
};

// Rows spelled out from the drawings' cell lists: the maze is solid but for its corridor, the
// other two are gaps but for their strokes; rows past a drawing are 0 bytes.
TEST(FifthBossPicturesTest, RowsHoldTheDrawings) {
    // The runs of a row add up to 90 columns: maze row 0 is 35 + 6 + 49, which puts its gap at
    // columns 35 to 40.
    const RowCase cases[] = {
        {"maze", mazeMap, 0, bullets(35) + gaps(6) + bullets(49)},
        {"maze", mazeMap, 4, bullets(35) + gaps(19) + bullets(36)},
        {"maze", mazeMap, 59, bullets(56) + gaps(1) + bullets(4) + gaps(5) + bullets(24)},
        {"maze", mazeMap, 75, bullets(33) + gaps(5) + bullets(11) + gaps(3) + bullets(38)},
        {"maze", mazeMap, 83, bullets(33) + gaps(5) + bullets(12) + gaps(1) + bullets(39)},
        {"maze", mazeMap, 166, bullets(90)},
        {"maze", mazeMap, 167, zeros()},
        {"curtain", fallPicture, 0, gaps(90)},
        {"curtain", fallPicture, 1, gaps(28) + bullets(4) + gaps(20) + bullets(16) + gaps(22)},
        {"curtain", fallPicture, 17,
         gaps(13) + bullets(20) + gaps(4) + bullets(2) + gaps(16) + bullets(2) + gaps(33)},
        {"curtain", fallPicture, 23, gaps(36) + bullets(22) + gaps(32)},
        {"curtain", fallPicture, 25, gaps(90)},
        {"curtain", fallPicture, 26, zeros()},
        {"fan", fanPicture, 3, gaps(8) + bullets(26) + gaps(20) + bullets(3) + gaps(33)},
        {"fan", fanPicture, 6,
         gaps(10) + bullets(1) + gaps(21) + bullets(2) + gaps(16) + bullets(2) + gaps(38)},
        {"fan", fanPicture, 21, gaps(90)},
        {"fan", fanPicture, 24, gaps(63) + bullets(2) + gaps(25)},
        {"fan", fanPicture, 199, zeros()},
    };
    for (const RowCase& c : cases) {
        // std::string compares length and 0 bytes too, so an undrawn row cannot pass as a row of
        // gaps.
        EXPECT_EQ(row(c.cells, c.row), c.expected) << c.picture << " row " << c.row;
    }
}

TEST(FifthBossPicturesTest, EveryRowEndsInAZeroAndOutsideReadsAsZero) {
    for (const BulletPicture* picture : {&mazeMap, &fallPicture, &fanPicture}) {
        // Reads the array directly, because pictureCell() gives 0 for column 90 whatever is stored
        // there.
        for (int r = 0; r < kPictureRows; ++r) EXPECT_EQ(picture->cells[r][kPictureColumns], 0);
        EXPECT_EQ(pictureCell(*picture, 200, 0), 0);
        EXPECT_EQ(pictureCell(*picture, -1, 0), 0);
        EXPECT_EQ(pictureCell(*picture, 0, 90), 0);
    }
}

}  // namespace
}  // namespace orv
