/*
 * Runs the SDL platform offscreen and checks what it draws, plays, loads and reads as input. The
 * fixture gives each test a data folder and a running platform; tests write small BMP and WAV
 * files there, load them through the game's backslash paths, draw, and compare pixels read back
 * from the screen. Draw state such as the blend mode, the font and the key colour stays set
 * between calls, so the order of the setters matters. A test that needs other options calls start
 * again, which replaces the platform and makes earlier handles meaningless. Time is counted in
 * iterations, advanced by pumpMessages, and the first has already begun when a test starts.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/sdl/SdlPlatform.h"
#include "support/OffscreenPlatform.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Each channel is 0 or 255, and the BMP writer stores them unchanged, so unblended drawing can be
// compared for exact equality.
const Colour kBlack{0, 0, 0};
const Colour kWhite{255, 255, 255};
const Colour kBlue{0, 0, 255};
const Colour kRed{255, 0, 0};
const Colour kGreen{0, 255, 0};
const Colour kYellow{255, 255, 0};

// Appends the low byte first, as BMP and WAV require, whatever the byte order of the host: 0x0400
// becomes 00 04. Bits above the lower 16 are dropped.
void put16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>(value >> 8 & 0xff);
}

// The low half goes first, so 54 becomes 36 00 00 00.
void put32(std::string& out, uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// A 24-bit bottom-up BMP of `width` x rows, pixels given row by row from the top.
void writeBmp(const fs::path& file, int width, const std::vector<Colour>& pixels) {
    // The height follows from the pixel count, which therefore has to be a multiple of the width.
    const int height = static_cast<int>(pixels.size()) / width;
    // BMP rows are padded to a multiple of four bytes: a width of 3 gives 9 bytes, rounded up to
    // 12, and a width of 1 gives 3, rounded up to 4.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::string data = "BM";
    put32(data, 54 + rowBytes * height);
    put32(data, 0);
    // Pixel data starts after the 14-byte file header and the 40-byte info header.
    put32(data, 54);
    for (uint32_t field : {40u, uint32_t(width), uint32_t(height)}) put32(data, field);
    put16(data, 1);
    put16(data, 24);
    for (uint32_t field : {0u, uint32_t(rowBytes * height), 2835u, 2835u, 0u, 0u}) {
        put32(data, field);
    }
    // The rows are stored bottom first, which a positive height in the header announces; writing
    // them from the top would turn the pictures upside down.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Colour& c = pixels[y * width + x];
            // BMP keeps blue, green, red in that order.
            data += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r)};
        }
        data.append(rowBytes - width * 3, '\0');
    }
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // function returns and can be loaded at once.
    std::ofstream(file, std::ios::binary) << data;
}

// One second of a quiet 16-bit mono tone.
void writeWav(const fs::path& file) {
    constexpr uint32_t kRate = 22050;
    std::string samples;
    // A square wave: 50 samples at -1024 (0xfc00 as a signed value), then 50 at +1024, a period of
    // 100 samples or about 220 Hz.
    for (uint32_t i = 0; i < kRate; ++i) put16(samples, (i / 50) % 2 ? 0x0400 : 0xfc00);
    std::string data = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so of the 44 header bytes 36 count; with
    // 44100 bytes of samples the field holds 44136.
    put32(data, 36 + static_cast<uint32_t>(samples.size()));
    data += "WAVEfmt ";
    put32(data, 16);
    put16(data, 1);
    put16(data, 1);
    put32(data, kRate);
    // Bytes per second: one channel of two bytes per sample at 22050. This and the block size
    // below have to agree with the 16 bits and single channel declared.
    put32(data, kRate * 2);
    put16(data, 2);
    put16(data, 16);
    data += "data";
    put32(data, static_cast<uint32_t>(samples.size()));
    std::ofstream(file, std::ios::binary) << data << samples;
}

// Compares channel by channel with some slack, because blending may round differently by a step or
// two: 148 passes for 150, 147 does not.
bool near(Colour a, Colour b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Colours are compared through this text so that a failed check prints the channel values.
std::string show(Colour c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// An offscreen SDL platform over a data folder of its own, one iteration already begun.
class SdlPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name make the folder unique, so tests running at the same time
        // in separate processes do not remove each other's files.
        dir_ = fs::temp_directory_path() /
               ("orvenna-sdl-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "chara");
        start({});
    }
    void TearDown() override {
        // The platform goes first, so nothing is using the folder when it is removed.
        platform_.reset();
        fs::remove_all(dir_);
    }

    // May be called again within a test to change the options. The old platform is destroyed
    // before the new one is made, so two never exist at once. A failure here ends this function
    // alone, not the test that called it.
    void start(SdlOptions options) {
        platform_.reset();
        platform_ = test::startOffscreenPlatform(std::move(options), dir_.string());
        ASSERT_NE(platform_, nullptr);
    }

    SdlPlatform& p() { return *platform_; }
    // Reads back the whole screen for one pixel; tests that look at many pixels take one
    // readScreen and query that instead.
    Colour pixel(int x, int y) { return p().readScreen().at(x, y); }

    fs::path dir_;
    std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlPlatformTest, KeyColourIsLeftOutOnlyWhenDrawnWithTransparency) {
    writeBmp(dir_ / "chara" / "sprite.bmp", 3, {kBlue, kBlack, kRed});
    // The key colour is fixed to a picture when it is loaded. The same file is loaded under two
    // keys, and the draws come after the last change, so a key looked up at draw time would give
    // blueKeyed the wrong result.
    p().setTransparentColour(0, 0, 255);
    const ImageHandle blueKeyed = p().loadImage("chara\\sprite.bmp");
    p().setTransparentColour(0, 0, 0);
    const ImageHandle blackKeyed = p().loadImage("chara\\sprite.bmp");

    // The white backdrop makes a left-out pixel visible as white, which none of the picture's own
    // pixels are.
    p().drawBox(0, 0, 10, 10, kWhite, true);
    p().drawImage(0, 0, blueKeyed, true);
    p().drawImage(0, 2, blueKeyed, false);
    p().drawImage(0, 4, blackKeyed, true);
    p().drawImage(0, 6, blackKeyed, false);
    p().setBlend(BLEND_ALPHA, 255);
    p().drawImage(0, 8, blueKeyed, true);

    struct Row {
        int y;
        std::array<Colour, 3> expected;
    };
    const Row rows[] = {
        {0, {kWhite, kBlack, kRed}},  // blue key left out, black shown
        {2, {kBlue, kBlack, kRed}},   // without transparency the key shows
        {4, {kBlue, kWhite, kRed}},   // a picture loaded under the black key
        {6, {kBlue, kBlack, kRed}},  {8, {kWhite, kBlack, kRed}},  // blending keeps the key out too
    };
    const ScreenPixels screen = p().readScreen();
    // The picture is 3 x 1, and each draw above has its own row two pixels apart, so each expected
    // row belongs to exactly one draw.
    for (const Row& row : rows) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(show(screen.at(x, row.y)), show(row.expected[x]))
                << "x " << x << " y " << row.y;
        }
    }
}

TEST_F(SdlPlatformTest, DividedSheetNumbersFramesRowByRow) {
    // 3 frames across, 5 down, 2 x 2 each; every frame one colour telling its column and row.
    auto frameColour = [](int column, int row) {
        // Columns give red 10, 90 or 170 and rows give green 10 to 170 in steps of 40, so all 15
        // colours differ and a frame in the wrong place is noticed.
        return Colour{uint8_t(column * 80 + 10), uint8_t(row * 40 + 10), 50};
    };
    std::vector<Colour> pixels(6 * 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 6; ++x) pixels[y * 6 + x] = frameColour(x / 2, y / 2);
    }
    writeBmp(dir_ / "chara" / "sheet.bmp", 6, pixels);
    std::array<ImageHandle, 15> frames{};
    // The arguments are the frame count, columns, rows, then the size of a frame; the array must
    // have room for all 15 handles.
    p().loadDividedImage("chara\\sheet.bmp", 15, 3, 5, 2, 2, frames.data());

    // Frames are 2 wide and drawn 3 apart, leaving a black column between neighbours.
    for (int i = 0; i < 15; ++i) p().drawImage(i * 3, 0, frames[i], false);
    const ScreenPixels screen = p().readScreen();
    EXPECT_EQ(show(screen.at(9, 0)), show(frameColour(0, 1)));  // frame 3 opens the second row
    for (int i = 0; i < 15; ++i) {
        // The pixel checked is the bottom right one of each frame, while the check below looks at
        // the gap next to it. A frame cut one pixel off or too wide fails one of them.
        EXPECT_EQ(show(screen.at(i * 3 + 1, 1)), show(frameColour(i % 3, i / 3))) << "frame " << i;
        EXPECT_EQ(show(screen.at(i * 3 + 2, 0)), show(kBlack)) << "frame " << i << " is 2 wide";
    }
}

TEST_F(SdlPlatformTest, BlendParameterIsClampedForPicturesAndBoxes) {
    const Colour grey{100, 100, 100};
    const Colour red{200, 0, 0};
    writeBmp(dir_ / "chara" / "red.bmp", 2, {red, red, red, red});
    const ImageHandle picture = p().loadImage("chara\\red.bmp");

    struct Case {
        BlendMode mode;
        int param;
        Colour expected;
    };
    // Worked values for red (200, 0, 0) on grey 100: alpha 128 gives 100 + 100 * 128 / 255, about
    // 150, in red and about 50 elsewhere. Adding at 255 gives 300, held to 255, and at 128 about
    // 200, while green and blue stay 100.
    const Case cases[] = {
        {BLEND_NONE, 0, red},  // the unblended mode ignores its parameter
        {BLEND_ALPHA, 255, red},
        {BLEND_ALPHA, 256, red},  // above 255: fully opaque
        {BLEND_ALPHA, 5000, red},
        {BLEND_ALPHA, 128, {150, 50, 50}},
        {BLEND_ALPHA, 0, grey},
        {BLEND_ALPHA, -1, grey},  // below 0: invisible
        {BLEND_ADD, 255, {255, 100, 100}},
        {BLEND_ADD, 300, {255, 100, 100}},
        {BLEND_ADD, 128, {200, 100, 100}},
        {BLEND_ADD, -20, grey},
    };
    for (const Case& c : cases) {
        // The previous case's blend is still in force, so it has to be reset first or the grey
        // backdrop would be mixed with the old result.
        p().setBlend(BLEND_NONE, 255);
        p().drawBox(0, 0, 10, 10, grey, true);
        p().setBlend(c.mode, c.param);
        // The setting stays in force for every draw that follows.
        p().drawBox(0, 0, 2, 2, red, true);
        // The box covers x 0 to 1 and the picture x 4 to 5, both in the same red, so one expected
        // colour serves for both paths.
        p().drawImage(4, 0, picture, true);
        const ScreenPixels screen = p().readScreen();
        EXPECT_TRUE(near(screen.at(1, 1), c.expected))
            << "box, mode " << c.mode << " param " << c.param << ": " << show(screen.at(1, 1));
        EXPECT_TRUE(near(screen.at(5, 1), c.expected))
            << "picture, mode " << c.mode << " param " << c.param << ": " << show(screen.at(5, 1));
    }
}

TEST_F(SdlPlatformTest, DrawsStretchedRotatedAndMirroredPictures) {
    // Quadrants: red top left, green top right, blue bottom left, yellow bottom right.
    writeBmp(dir_ / "chara" / "quad.bmp", 2, {kRed, kGreen, kBlue, kYellow});
    const ImageHandle quad = p().loadImage("chara\\quad.bmp");

    struct Case {
        const char* name;
        std::array<Colour, 4> quadrants;  // top left, top right, bottom left, bottom right
    };
    // The order matches the four draws below, since the index gives both the expected colours and
    // the x position. For the clockwise turn, red moves from top left to top right and blue from
    // bottom left to top left.
    const Case cases[] = {
        {"stretched", {kRed, kGreen, kBlue, kYellow}},
        {"rotated a quarter turn clockwise", {kBlue, kRed, kYellow, kGreen}},
        {"mirrored", {kGreen, kRed, kYellow, kBlue}},
        {"stretched right to left", {kGreen, kRed, kYellow, kBlue}},
    };
    // Each case fills a 4 x 4 area whose top-left corner is (i * 10, 0).
    p().drawStretched(0, 0, 4, 4, quad, false);
    // The position is the centre of the picture: a 2 x 2 picture at scale 2 around (12, 2) covers
    // x 10 to 13 and y 0 to 3.
    p().drawRotated(12, 2, 2.0, std::numbers::pi / 2, quad, false, false);
    p().drawRotated(22, 2, 2.0, 0.0, quad, false, true);
    // The left edge, 34, is greater than the right one, 30, which mirrors the picture inside the
    // same area.
    p().drawStretched(34, 0, 30, 4, quad, false);

    const ScreenPixels screen = p().readScreen();
    for (int i = 0; i < 4; ++i) {
        const int x = i * 10;
        // The four corner pixels lie well inside their quadrants, and they also show that the
        // picture reaches the full 4 x 4.
        const std::array<Colour, 4> seen = {screen.at(x + 0, 0), screen.at(x + 3, 0),
                                            screen.at(x + 0, 3), screen.at(x + 3, 3)};
        for (int q = 0; q < 4; ++q) {
            EXPECT_EQ(show(seen[q]), show(cases[i].quadrants[q]))
                << cases[i].name << ", quadrant " << q;
        }
        EXPECT_EQ(show(screen.at(x + 4, 0)), show(kBlack)) << cases[i].name << " is 4 wide";
    }
}

TEST_F(SdlPlatformTest, BoxesCoverTheHalfOpenArea) {
    // The second corner is not covered: this fills x 10 to 12 and y 10 to 11.
    p().drawBox(10, 10, 13, 12, kWhite, true);
    // An outline follows the same rule, so its far edge lies at 24, not 25, and its inside stays
    // as it was.
    p().drawBox(20, 20, 25, 25, kWhite, false);
    const ScreenPixels screen = p().readScreen();
    struct Case {
        int x, y;
        Colour expected;
    };
    // The first line probes the filled box at its corners and just outside on three sides; the
    // second probes the outline's edge, its empty middle and the corner left out.
    const Case cases[] = {
        {10, 10, kWhite}, {12, 11, kWhite}, {13, 10, kBlack}, {10, 12, kBlack}, {9, 10, kBlack},
        {20, 20, kWhite}, {24, 24, kWhite}, {24, 20, kWhite}, {22, 22, kBlack}, {25, 25, kBlack},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show(screen.at(c.x, c.y)), show(c.expected)) << c.x << ", " << c.y;
    }
}

TEST_F(SdlPlatformTest, AsynchronousLoadsAllFinishIncludingFailures) {
    writeBmp(dir_ / "chara" / "a.bmp", 2, {kRed, kRed, kRed, kRed});
    writeBmp(dir_ / "chara" / "soft.bmp", 2, {kRed, kGreen, kBlue, kYellow});
    writeWav(dir_ / "chara" / "tone.wav");

    // With loading in the background a handle comes back at once, before its file has been read.
    // Loads of each kind are queued, missing files among them.
    p().setAsyncLoading(true);
    std::vector<ImageHandle> pictures;
    for (int i = 0; i < 40; ++i) pictures.push_back(p().loadImage("chara\\a.bmp"));
    const ImageHandle missing = p().loadImage("chara\\missing.bmp");
    std::array<ImageHandle, 4> frames{};
    p().loadDividedImage("chara\\a.bmp", 4, 2, 2, 1, 1, frames.data());
    const ImageHandle soft = p().loadSoftImage("chara\\soft.bmp");
    const SoundHandle sound = p().loadSound("chara\\tone.wav", 3);
    const SoundHandle silent = p().loadSound("chara\\missing.ogg", 3);
    p().setAsyncLoading(false);
    // An upper bound only, as some loads may have finished by now. The calls above number 45: 40
    // pictures, a missing one, a sheet, a soft picture and two sounds. Switching the mode off does
    // not wait for them.
    EXPECT_LE(p().pendingLoads(), 46);

    int iterations = 0;
    // Finished loads are given a chance to be taken in by pumping the platform. The limit of 600
    // rounds, at least 3 seconds of waiting, turns a load that never completes into a failure
    // instead of a hang.
    while (p().pendingLoads() > 0 && iterations < 600) {
        p().pumpMessages();
        p().waitMs(5);
        ++iterations;
    }
    // A failed load must be counted as finished too, or the two missing files would keep this
    // above zero for good.
    ASSERT_EQ(p().pendingLoads(), 0);

    p().pumpMessages();
    p().clearScreen();
    p().drawImage(0, 0, pictures.back(), true);
    // The sheet was split into four 1 x 1 frames, so the last of them covers just the pixel at
    // (10, 0).
    p().drawImage(10, 0, frames[3], true);
    p().drawImage(20, 0, missing, true);
    p().drawImage(30, 0, soft, true);  // pixel reads only: a soft picture is never drawn
    const ScreenPixels screen = p().readScreen();
    EXPECT_EQ(show(screen.at(1, 1)), show(kRed));
    EXPECT_EQ(show(screen.at(10, 0)), show(kRed));
    EXPECT_EQ(show(screen.at(20, 0)), show(kBlack));
    EXPECT_EQ(show(screen.at(30, 0)), show(kBlack));
    EXPECT_EQ(show(p().softImagePixel(soft, 1, 1)), show(kYellow));
    p().playSound(sound, PlayType::Once);
    EXPECT_TRUE(p().soundPlaying(sound));
    p().playSound(silent, PlayType::Once);
    EXPECT_FALSE(p().soundPlaying(silent));
}

TEST_F(SdlPlatformTest, SoftImagesAnswerPixelReadsAndReleasedPicturesDrawNothing) {
    writeBmp(dir_ / "chara" / "soft.bmp", 2, {kRed, kGreen, kBlue, kBlack});
    writeBmp(dir_ / "chara" / "a.bmp", 1, {kGreen});
    const ImageHandle soft = p().loadSoftImage("chara\\soft.bmp");
    const ImageHandle picture = p().loadImage("chara\\a.bmp");

    EXPECT_EQ(show(p().softImagePixel(soft, 1, 0)), show(kGreen));
    EXPECT_EQ(show(p().softImagePixel(soft, 0, 1)), show(kBlue));
    // Reads outside the 2 x 2 picture, with a handle not given out, or with handle 0 must answer
    // black instead of failing.
    EXPECT_EQ(show(p().softImagePixel(soft, 2, 0)), show(kBlack));   // outside
    EXPECT_EQ(show(p().softImagePixel(soft, -1, 0)), show(kBlack));  // outside
    EXPECT_EQ(show(p().softImagePixel(picture + 100, 0, 0)), show(kBlack));
    EXPECT_EQ(show(p().softImagePixel(0, 0, 0)), show(kBlack));

    p().releaseImages();
    const ImageHandle reloaded = p().loadImage("chara\\a.bmp");
    // Handles are not used again after a release. If the new picture took the old number, an
    // outdated handle would draw the wrong picture instead of nothing.
    EXPECT_NE(reloaded, picture);
    p().drawImage(0, 0, picture, true);
    p().drawImage(2, 0, reloaded, true);
    EXPECT_EQ(show(pixel(0, 0)), show(kBlack));
    EXPECT_EQ(show(pixel(2, 0)), show(kGreen));
    // This pixel was green above, so black shows that the release covers soft pictures as well.
    EXPECT_EQ(show(p().softImagePixel(soft, 1, 0)), show(kBlack));
}

TEST_F(SdlPlatformTest, LargePicturesAreTexturesOnlyWhileDrawnAndLookTheSameMadeAgain) {
    // A quarter of the screen, a blue key colour in its left half; and a small picture.
    constexpr int kWidth = 400, kHeight = 300;
    std::vector<Colour> pixels(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The right half changes with both x and y, so a picture made again with shifted or
            // swapped rows would not match the first one.
            pixels[y * kWidth + x] =
                x < kWidth / 2 ? kBlue : Colour{uint8_t(x / 2), uint8_t(y), 90};
        }
    }
    writeBmp(dir_ / "chara" / "still.bmp", kWidth, pixels);
    writeBmp(dir_ / "chara" / "small.bmp", 1, {kGreen});
    p().setTransparentColour(0, 0, 255);
    const ImageHandle still = p().loadImage("chara\\still.bmp");
    p().loadImage("chara\\small.bmp");
    const long long smallBytes = 4;
    // The 1 x 1 picture has its 4-byte texture as soon as it is loaded, while the large one takes
    // no texture memory until it is drawn.
    EXPECT_EQ(p().pictureUploads().textureBytes, smallBytes);

    auto drawBoth = [&] {
        p().clearScreen();
        p().drawBox(0, 0, 800, 600, kWhite, true);
        // Drawn once with the key left out and once with it shown, the picture needs two textures,
        // 480000 bytes each.
        p().drawImage(0, 0, still, true);
        p().drawImage(0, kHeight, still, false);
        // The screen is read before present, while the frame just drawn is still there.
        const ScreenPixels screen = p().readScreen();
        p().present();
        return screen;
    };
    const ScreenPixels first = drawBoth();
    EXPECT_EQ(show(first.at(10, 10)), show(kWhite));           // key left out
    EXPECT_EQ(show(first.at(10, kHeight + 10)), show(kBlue));  // key shown
    EXPECT_EQ(p().pictureUploads().textureBytes, smallBytes + 2LL * 4 * kWidth * kHeight);

    // Two seconds unseen lets both textures go; drawn again, it is made again the same.
    for (int frame = 0; frame < 121; ++frame) {
        p().clearScreen();
        p().present();
    }
    EXPECT_EQ(p().pictureUploads().textureBytes, smallBytes);
    const ScreenPixels again = drawBoth();
    // Compares the whole screen, so both variants have to come back with the same pixels.
    EXPECT_TRUE(again.argb == first.argb);

    // A file gone meanwhile draws nothing, and is not read again every frame.
    for (int frame = 0; frame < 121; ++frame) {
        p().clearScreen();
        p().present();
    }
    // Removed after the textures have been let go, so the next draw has to go back to the file and
    // finds it missing.
    fs::remove(dir_ / "chara" / "still.bmp");
    for (int frame = 0; frame < 3; ++frame) {
        const ScreenPixels gone = drawBoth();
        // (300, 10) lies in the right half, where the picture would show (150, 10, 90); white
        // means that nothing covered the backdrop.
        EXPECT_EQ(show(gone.at(300, 10)), show(kWhite));
    }
    EXPECT_LE(p().pictureUploads().slowestFramePictures, 2);
}

TEST_F(SdlPlatformTest, ExpectedLargePicturesAreMadeAheadOneAFrameAndHeldWhileExpected) {
    constexpr int kWidth = 400, kHeight = 300, kPictures = 3;
    const long long pictureBytes = 4LL * kWidth * kHeight;
    std::vector<ImageHandle> stills;
    for (int i = 0; i < kPictures; ++i) {
        const std::string name = "still" + std::to_string(i) + ".bmp";
        writeBmp(dir_ / "chara" / name, kWidth,
                 std::vector<Colour>(kWidth * kHeight, Colour{uint8_t(40 * i), 90, 200}));
        stills.push_back(p().loadImage(("chara\\" + name).c_str()));
    }
    // Runs whole frames that announce the pictures without drawing them.
    auto expectAll = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            p().clearScreen();
            for (ImageHandle still : stills) p().expectImage(still, false);
            p().present();
        }
    };

    expectAll(1);
    // Three pictures are expected but one frame makes one texture, 480000 bytes; the two frames
    // after it bring the others.
    EXPECT_EQ(p().pictureUploads().textureBytes, pictureBytes);
    expectAll(kPictures - 1);
    EXPECT_EQ(p().pictureUploads().textureBytes, kPictures * pictureBytes);
    // Expected for longer than a picture is kept unseen, they are all still held.
    expectAll(200);
    // 200 frames exceed the 121 after which an unseen picture is dropped in the test above, so
    // being expected has to count as use.
    EXPECT_EQ(p().pictureUploads().textureBytes, kPictures * pictureBytes);

    // Drawn at last, nothing is made in the frame that shows them.
    p().clearScreen();
    for (int i = 0; i < kPictures; ++i) p().drawImage(0, 0, stills[i], false);
    const ScreenPixels shown = p().readScreen();
    p().present();
    // The three pictures cover one another and the last is on top, with red 40 * 2 = 80.
    EXPECT_EQ(show(shown.at(10, 10)), show(Colour{80, 90, 200}));
    // This figure leaves out textures made ahead, so it stays at 0, while the time spent on those
    // is reported separately as slowestAheadMs.
    EXPECT_EQ(p().pictureUploads().slowestFramePictures, 0);
    EXPECT_GT(p().pictureUploads().slowestAheadMs, 0.0);
}

TEST_F(SdlPlatformTest, TextTypedOutFillsTheTexturesOfOlderStringsAgain) {
    p().setFontSize(20);
    p().setFontFace("\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9");  // ＭＳ 明朝
    // Lines of "あ" to "ん" typed out a letter a frame, as the story does, twice over.
    auto typeOut = [&](int lines) {
        for (int line = 0; line < lines; ++line) {
            std::string text;
            for (int letter = 0; letter < 30; ++letter) {
                text += "\x82";
                // The second byte runs from 0x9f to 0xee, which stays among the hiragana of
                // Shift-JIS and makes each pair one valid letter.
                text += static_cast<char>(0x9f + (line * 7 + letter) % 80);
                p().drawText(10, 10, text.c_str(), kWhite);
            }
            p().present();
        }
    };
    typeOut(20);
    // The first run may create textures freely; the count is kept so that the second run is judged
    // by its increase alone.
    const int warmedUp = p().textTexturesMade();
    typeOut(20);
    std::printf("text textures made: %d typing the first 600 strings, %d the next 600\n", warmedUp,
                p().textTexturesMade() - warmedUp);
    // 600 more strings may add fewer than 30 textures, so at least 19 in 20 have to do with
    // textures that already exist.
    EXPECT_LT(p().textTexturesMade() - warmedUp, 30);

    // A filled texture shows only its own string: nothing of a longer one before it.
    p().clearScreen();
    p().drawText(10, 10, "\x82\xa0", kWhite);  // あ
    const ScreenPixels screen = p().readScreen();
    // A single 20-pixel letter drawn at x 10 ends near 30, so a lit pixel from x 40 on would be
    // left over from a longer string.
    int litBeyond = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 40; x < 700; ++x) litBeyond += screen.at(x, y).r > 0;
    }
    EXPECT_EQ(litBeyond, 0);
}

TEST_F(SdlPlatformTest, SoundsPlayRestartAndStopOnTheirOwnChannels) {
    writeWav(dir_ / "chara" / "tone.wav");
    const SoundHandle first = p().loadSound("chara\\tone.wav", 3);
    // The same file is loaded twice on purpose: each handle has to play, stop and restart without
    // touching the other.
    const SoundHandle second = p().loadSound("chara\\tone.wav", 3);
    p().setVolume(first, 256);
    p().setVolume(second, 100);

    p().playSound(first, PlayType::Loop);
    p().playSound(second, PlayType::Once);
    EXPECT_TRUE(p().soundPlaying(first));
    EXPECT_TRUE(p().soundPlaying(second));  // several sounds at once
    p().playSound(first, PlayType::Once);   // restarts on the same channel
    EXPECT_TRUE(p().soundPlaying(first));
    p().stopSound(first);
    EXPECT_FALSE(p().soundPlaying(first));
    EXPECT_TRUE(p().soundPlaying(second));
    // Handles that name no sound have to be ignored by both calls.
    p().stopSound(kInvalidHandle);
    p().playSound(0, PlayType::Loop);
}

TEST_F(SdlPlatformTest, ShiftJisTextIsDrawnWithAJapaneseFont) {
    p().setFontSize(20);
    p().setFontFace("\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9");  // ＭＳ 明朝
    const char* text = "\x82\xa0\x82\xa2\x82\xa4";            // あいう
    // Counts the brighter pixels in the area that holds the text. Red alone is enough, since the
    // text is white on black. Three letters of 20 pixels from x 10 end near 70, well inside the
    // 100 columns.
    auto litPixels = [&] {
        const ScreenPixels screen = p().readScreen();
        int lit = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 100; ++x) lit += screen.at(x, y).r > 128;
        }
        return lit;
    };
    p().drawText(10, 10, text, kWhite);
    const int lit = litPixels();
    // A low bar that any drawn text passes, but an empty texture does not; the exact shape depends
    // on the font in use.
    EXPECT_GT(lit, 20);

    // The same text again comes from the cache and looks the same; invisible blend hides it.
    p().clearScreen();
    p().drawText(10, 10, text, kWhite);
    EXPECT_EQ(litPixels(), lit);
    p().clearScreen();
    // A parameter below 0 counts as 0, so the text is drawn fully transparent.
    p().setBlend(BLEND_ALPHA, -1);
    p().drawText(10, 10, text, kWhite);
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(SdlPlatformTest, ThinHorizontalStrokesOfTheMinchoFaceStayVisible) {
    // "日" at the size of the menus: down its middle the three thin strokes of Mincho.
    p().setFontSize(20);
    p().setFontFace("\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9");  // ＭＳ 明朝
    p().drawText(10, 10, "\x93\xfa", kWhite);
    const ScreenPixels screen = p().readScreen();
    // Counts runs of lit rows from top to bottom. A stroke two rows thick still counts once,
    // because a new one begins only after a dark row.
    int strokes = 0;
    bool inStroke = false;
    for (int y = 0; y < 40; ++y) {
        bool lit = false;
        // The letter spans about x 10 to 30, so these five columns lie around its middle, away
        // from the upright strokes at the sides. One pixel above 96 is enough to call the row lit.
        for (int x = 18; x <= 22; ++x) lit = lit || screen.at(x, y).r > 96;
        if (lit && !inStroke) ++strokes;
        inStroke = lit;
    }
    EXPECT_EQ(strokes, 3);
}

TEST_F(SdlPlatformTest, WaitEndsEarlyOnceTheWindowIsClosed) {
    EXPECT_FALSE(p().pumpMessages());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before the wait begins, so the wait itself has to look at the events to notice it.
    SDL_PushEvent(&quit);

    const auto started = std::chrono::steady_clock::now();
    p().waitMs(60000);
    // The limit is half of the requested minute: wide enough for a slow machine, yet out of reach
    // for a wait that runs its full time.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_TRUE(p().pumpMessages());  // the close seen during the wait is reported
    // The closed state stays: a second call with no new event still reports it.
    EXPECT_TRUE(p().pumpMessages());
}

TEST_F(SdlPlatformTest, ScriptedKeysReplaceTheDevices) {
    InputScript script;
    std::string error;
    // The script holds z during iteration 0, and the up key together with pad button 3 during
    // iterations 1 and 2.
    ASSERT_TRUE(InputScript::parse("0 z\n1-2 up pad3\n", script, error)) << error;
    SdlOptions options;
    options.script = script;
    start(options);

    // Iteration 0 has begun as soon as the platform starts, so its keys can be read without
    // pumping first.
    EXPECT_EQ(p().iteration(), 0);
    EXPECT_EQ(p().heldKeys(), keyBit(KEY_Z));
    // The combined source maps the Z key to button 1.
    EXPECT_EQ(p().readPad(INPUT_KEY_PAD1), BTN_1);
    EXPECT_TRUE(p().keyDown(SCAN_Z));

    p().pumpMessages();
    EXPECT_EQ(p().iteration(), 1);
    EXPECT_EQ(p().readPad(INPUT_KEY_PAD1), BTN_UP | BTN_3);
    EXPECT_EQ(p().readPad(INPUT_PAD1), BTN_3);  // the pad source never sees the keyboard

    // Two more calls lead to iteration 3, one past the last line of the script, where nothing is
    // held.
    p().pumpMessages();
    p().pumpMessages();
    EXPECT_EQ(p().heldKeys(), 0u);
}

// Builds a key event as SDL would send it. The state has to match the type, and both the key
// symbol and the scancode are filled in, so the platform may go by either.
SDL_Event spaceEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_SPACE;
    event.key.keysym.scancode = SDL_SCANCODE_SPACE;
    return event;
}

// Space pressed and let go between two reads of the keyboard, as a quick tap between two story
// frames is: the game reads it held once, at the next read.
TEST_F(SdlPlatformTest, ATapBetweenTwoReadsIsHeldAtTheNext) {
    p().pumpMessages();
    ASSERT_EQ(p().readPad(INPUT_KEY_PAD1), 0u);
    // Both events are queued before either is handled, so the key is already up again when the
    // platform next looks at it.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event = spaceEvent(type);
        SDL_PushEvent(&event);
    }
    p().waitMs(20);  // the events are taken from the window while the game waits
    EXPECT_EQ(p().readPad(INPUT_KEY_PAD1), 0u) << "read at the next sample, not in the middle";
    // Begins the next sample, in which the tap has to show although the key is no longer down.
    p().pumpMessages();
    EXPECT_EQ(p().heldKeys(), keyBit(KEY_SPACE));
    EXPECT_EQ(p().readPad(INPUT_KEY_PAD1), BTN_4);
    p().pumpMessages();
    EXPECT_EQ(p().heldKeys(), 0u) << "once";
}

TEST_F(SdlPlatformTest, ScreenshotIsWrittenAtTheChosenIteration) {
    SdlOptions options;
    options.screenshotPath = (dir_ / "shot.png").string();
    options.screenshotIteration = 1;
    // The platform from SetUp was started without a screenshot path, so a new one is needed.
    start(options);

    for (int i = 0; i < 3; ++i) {
        // The first iteration is already under way; pumping only from the second round on keeps i
        // equal to the iteration number.
        if (i > 0) p().pumpMessages();
        p().clearScreen();
        p().drawBox(0, 0, 10, 10, kRed, true);
        p().present();
        // Checked after present, which has to have written the file by then in round 1. In round 0
        // it must not exist yet.
        EXPECT_EQ(fs::exists(dir_ / "shot.png"), i >= 1) << "iteration " << i;
    }
    std::ifstream png(dir_ / "shot.png", std::ios::binary);
    // 24 bytes reach exactly to the end of the height: 8 of signature, 8 of chunk length and type,
    // 4 of width and 4 of height.
    std::string header(24, '\0');
    png.read(header.data(), 24);
    EXPECT_EQ(header.substr(1, 3), "PNG");
    // The picture is the game's 800 x 600 (big-endian width and height in the header).
    EXPECT_EQ(header.substr(16, 8), std::string("\0\0\x03\x20\0\0\x02\x58", 8));
}

}  // namespace
}  // namespace orv
