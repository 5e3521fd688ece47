#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "support/LateBossFixture.h"

namespace orv::test {
namespace {

using std::numbers::pi;

constexpr int kSide = 50;
constexpr int32_t kPixelKind = 4;

// Writes a 50 x 50 24-bit picture, black but for the given pixels.
struct Pixel {
    int x, y;
    Colour colour;
};

void writePicture(const std::filesystem::path& path, const std::vector<Pixel>& pixels) {
    constexpr int kRowBytes = (kSide * 3 + 3) / 4 * 4;
    std::vector<uint8_t> data(kRowBytes * kSide, 0);
    for (const Pixel& p : pixels) {
        uint8_t* at = &data[(kSide - 1 - p.y) * kRowBytes + 3 * p.x];  // rows bottom-up
        at[0] = p.colour.b;
        at[1] = p.colour.g;
        at[2] = p.colour.r;
    }
    auto put32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<char*>(&v), 4); };
    auto put16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    out.write("BM", 2);
    put32(out, 54 + data.size());
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, kSide);
    put32(out, kSide);
    put16(out, 1);
    put16(out, 24);
    for (int k = 0; k < 6; ++k) put32(out, 0);
    out.write(reinterpret_cast<const char*>(data.data()), data.size());
}

class FifthBossPixelGridTest : public LateBossFixture {
  protected:
    void SetUp() override {
        enter(4);
        protectHeroine();
    }
    // Loads a picture of the test's own in place of "chara\danmaku.bmp".
    void useBulletImage(const std::vector<Pixel>& pixels) {
        const std::filesystem::path file = saveFolder.path() / "danmaku.bmp";
        writePicture(file, pixels);
        const std::string relative =
            std::filesystem::relative(file, ORVENNA_TEST_DATA_DIR).string();
        g.danmakuImage = platform.loadSoftImage(relative.c_str());
        ASSERT_GE(g.danmakuImage, 0);
    }
    void fireGrid() {
        bossAtRest(300, -220);
        nextFrameAt(2000);
        g.bossCooldown[3] = 0;
        frame();
    }
};

// Only pixels with red exactly 255 fire, whatever their other colours; each becomes a bullet
// at (10 px + 25, 10 py + 30), and every pixel read takes a slot and restarts the sound.
TEST_F(FifthBossPixelGridTest, PureRedPixelsBecomeALattice) {
    useBulletImage({
        {0, 0, {255, 0, 0}},
        {5, 5, {254, 0, 0}},
        {7, 7, {255, 255, 255}},
        {10, 20, {255, 0, 0}},
    });
    fireGrid();
    const std::vector<int> grid = liveSlotsOfKind(kPixelKind);
    ASSERT_EQ(grid.size(), 3u);
    const int expected[][2] = {{25, 30}, {95, 100}, {125, 230}};
    for (int k = 0; k < 3; ++k) {
        const Bullet& b = bullet(grid[k]);
        EXPECT_EQ(grid[k], k);  // the free slot a pixel takes stays free until a red one
        EXPECT_DOUBLE_EQ(b.x, expected[k][0]);
        EXPECT_DOUBLE_EQ(b.y, expected[k][1]);
        EXPECT_DOUBLE_EQ(b.angle, 2 * pi * k / 178);
        EXPECT_DOUBLE_EQ(b.dirX, std::cos(2 * pi * k / 178));
    }
    EXPECT_EQ(fireSounds(), kSide * kSide);
    EXPECT_EQ(g.pictureGrid[10][20], 1);
    EXPECT_EQ(g.pictureGrid[20][10], 0);
    EXPECT_EQ(g.pictureGrid[5][5], 0);
    EXPECT_EQ(g.pictureGrid[7][7], 1);
    EXPECT_EQ(g.pixelRed, 0);  // the last pixel read, (49, 49)
    // The black pixels after the last red one all took the same free slot and left their angle.
    EXPECT_DOUBLE_EQ(bullet(3).angle, 2 * pi * 3 / 178);
    EXPECT_EQ(bullet(3).active, 0);
}

// A full picture puts 2500 bullets into the pool in one frame; with its reload of 200 the grid
// comes once in its 100-frame window.
TEST_F(FifthBossPixelGridTest, AllRedPictureFillsTheGridOncePerWindow) {
    std::vector<Pixel> all;
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) all.push_back({x, y, {255, 0, 0}});
    }
    useBulletImage(all);
    fireGrid();
    EXPECT_EQ(liveSlotsOfKind(kPixelKind).size(), 2500u);
    EXPECT_DOUBLE_EQ(bullet(2499).x, 515);
    EXPECT_DOUBLE_EQ(bullet(2499).y, 520);
    EXPECT_DOUBLE_EQ(bullet(50).x, 35);  // px outer, py inner
    runUntilTimer(2099);
    EXPECT_EQ(liveSlotsOfKind(kPixelKind).size(), 2500u);
    EXPECT_EQ(g.bossCooldown[3], 200 - 99);
}

// A grid bullet flashes, rests while growing a little past full size, and from age 100 flies
// along its slot's direction at 1 pixel a frame; it is drawn at angle 0.
TEST_F(FifthBossPixelGridTest, GridBulletFlashesRestsThenFlies) {
    useBulletImage({{20, 20, {255, 0, 0}}, {21, 20, {255, 0, 0}}});
    fireGrid();
    Bullet& b = bullet(1);
    ASSERT_EQ(b.kind, kPixelKind);
    EXPECT_DOUBLE_EQ(b.scale, 0);
    frame();  // age 1
    EXPECT_DOUBLE_EQ(b.scale, 0);
    while (b.age <= 24) frame();
    EXPECT_EQ(b.shownImage, g.bulletImages[9]);
    EXPECT_NEAR(b.scale, 0, 1e-9);
    frame();  // age 25
    EXPECT_EQ(b.shownImage, g.bulletImages[1]);
    EXPECT_NEAR(b.scale, 0.1, 1e-9);
    while (b.age <= 99) frame();
    EXPECT_NEAR(b.scale, 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(b.x, 235);
    EXPECT_DOUBLE_EQ(b.y, 230);
    const std::vector<DrawCall> draws = drawsOf("chara\\shoot2.bmp");
    ASSERT_FALSE(draws.empty());
    EXPECT_DOUBLE_EQ(draws.back().angle, 0);
    frame();  // age 100
    EXPECT_DOUBLE_EQ(b.x, 235 + std::cos(2 * pi / 178));
    EXPECT_DOUBLE_EQ(b.y, 230 + std::sin(2 * pi / 178));
}

}  // namespace
}  // namespace orv::test
