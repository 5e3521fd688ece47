#include "boss/BulletPictures.h"

#include <cstddef>

namespace orv {

namespace {

// Rows firstRow..lastRow of a drawing and the columns in them that differ from the drawing's
// background cell: single columns or "a-b" ranges (both ends included), separated by spaces.
struct MarkedRows {
    int firstRow, lastRow;
    const char* columns;
};

constexpr int readNumber(const char*& text) {
    int number = 0;
    while (*text >= '0' && *text <= '9') number = number * 10 + (*text++ - '0');
    return number;
}

// Rows 0..drawnRows-1 are filled with `background` and then the marked columns with `marked`;
// the rest of the 200 rows stays 0.
template <size_t N>
constexpr BulletPicture drawPicture(int drawnRows, char background, char marked,
                                    const MarkedRows (&rows)[N]) {
    BulletPicture picture{};
    for (int row = 0; row < drawnRows; ++row) {
        for (int column = 0; column < kPictureColumns; ++column) {
            picture.cells[row][column] = background;
        }
    }
    for (const MarkedRows& marks : rows) {
        const char* text = marks.columns;
        while (*text != '\0') {
            const int first = readNumber(text);
            int last = first;
            if (*text == '-') last = readNumber(++text);
            while (*text == ' ') ++text;
            for (int row = marks.firstRow; row <= marks.lastRow; ++row) {
                for (int column = first; column <= last; ++column) {
                    picture.cells[row][column] = marked;
                }
            }
        }
    }
    return picture;
}

// The maze: bullets everywhere but along its corridor. 167 rows are drawn; a lap of the battle
// reaches row 83 at most, and the rows after the listed ones are solid.
constexpr MarkedRows kMazeGaps[] = {
    {0, 1, "35-40"},         {2, 3, "35-60"},      {4, 4, "35-53"},      {5, 8, "44-53"},
    {9, 11, "44-49"},        {12, 12, "44-57"},    {13, 14, "48-57"},    {15, 15, "48-65"},
    {16, 20, "56-65"},       {21, 22, "47-60"},    {23, 25, "47-56"},    {26, 29, "44-51"},
    {30, 32, "30-51"},       {33, 41, "33-37"},    {42, 43, "35-40"},    {44, 46, "35-53"},
    {47, 50, "44-53"},       {51, 53, "44-49"},    {54, 54, "44-57"},    {55, 56, "48-57"},
    {57, 57, "48-65"},       {58, 58, "56-65"},    {59, 60, "56 61-65"}, {61, 62, "56-65"},
    {63, 64, "47-60"},       {65, 67, "47-56"},    {68, 71, "44-51"},    {72, 74, "30-51"},
    {75, 76, "33-37 49-51"}, {77, 83, "33-37 50"},
};

// The curtain picture: 26 rows, bullets only where listed (rows 0, 24 and 25 are empty).
constexpr MarkedRows kFallBullets[] = {
    {1, 1, "28-31 52-67"},
    {2, 2, "30-33 51-52 66-67"},
    {3, 3, "32-34 51-52 67"},
    {4, 4, "34-36 51-52 68"},
    {5, 5, "36-37 51-52"},
    {6, 6, "37-38 51-52"},
    {7, 7, "38-39 51-52"},
    {8, 8, "39-40 51-52"},
    {9, 9, "30-31 40-41 51-52"},
    {10, 10, "14-31 41-42 51-52"},
    {11, 12, "14-15 30-31 41-42 50-52"},
    {13, 14, "14-15 30-31 41-43 50-52"},
    {15, 15, "13-14 31-32 41-43 50-52 55-56"},
    {16, 16, "13-14 31-32 37-56"},
    {17, 17, "13-32 37-38 55-56"},
    {18, 20, "37-38 55-56"},
    {21, 22, "36-37 56-57"},
    {23, 23, "36-57"},
};

// The fan picture: 26 rows, bullets only where listed (rows 0, 21 and 25 are empty).
constexpr MarkedRows kFanBullets[] = {
    {1, 1, "58-63"},
    {2, 2, "56-58"},
    {3, 3, "8-33 54-56"},
    {4, 4, "9-10 32-33 52-54"},
    {5, 5, "9-10 32-33 51-52"},
    {6, 6, "10 32-33 50-51"},
    {7, 7, "10 32-33 49-50"},
    {8, 8, "10 32-33 48-49"},
    {9, 9, "32-33 47-48"},
    {10, 10, "32-33 46-47 64"},
    {11, 11, "32-33 44-46 62-63"},
    {12, 12, "32-33 43-45 60-62"},
    {13, 13, "26-33 42-44 47-50 59-61"},
    {14, 14, "22-25 32-33 41-43 51-54 58-60"},
    {15, 15, "19-21 32-33 40-42 55-59"},
    {16, 16, "17-19 32-33 39-40 57-58"},
    {17, 17, "16-18 32-33 38-39 56-58"},
    {18, 18, "32-33 37-39 56-58"},
    {19, 19, "31-33 37-39 56-58"},
    {20, 20, "37-58"},
    {22, 22, "14-16"},
    {23, 23, "13-62"},
    {24, 24, "63-64"},
};

}  // namespace

constexpr BulletPicture mazeMap = drawPicture(167, 's', ' ', kMazeGaps);
constexpr BulletPicture fallPicture = drawPicture(26, ' ', 's', kFallBullets);
constexpr BulletPicture fanPicture = drawPicture(26, ' ', 's', kFanBullets);

char pictureCell(const BulletPicture& picture, int32_t row, int32_t column) {
    if (row < 0 || row >= kPictureRows || column < 0 || column >= kPictureColumns) return 0;
    return picture.cells[row][column];
}

}  // namespace orv
