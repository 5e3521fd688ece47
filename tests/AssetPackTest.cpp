// Checks on the asset pack the build generates: the layouts the game cuts its sheets by, the key
// colours of bullet pictures, the edges of the bomb's cut-in, the picture the fifth boss fires
// and the opening movie.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "platform/sdl/MovieDecoder.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The returned pointer owns the surface and frees it through SDL_FreeSurface. A failed load gives
// an empty pointer, for which the deleter is not run, so each test asserts on it before reading a
// field; SDL_GetError then still holds the reason.
SurfacePtr loadPicture(const std::string& name) {
    const std::string path = std::string(ORVENNA_TEST_DATA_DIR) + "/" + name;
    return SurfacePtr(SDL_LoadBMP(path.c_str()), SDL_FreeSurface);
}

// Works for whatever pixel size the bitmap was loaded with. The pixel's bytes are joined lowest
// first into one value, and SDL_GetRGB turns that into channels by the surface's own masks or
// palette. In a 24-bit picture with blue in the low byte, the bytes 255, 0, 0 give the value 255
// and so pure blue. There is no bounds check: x and y must lie inside the picture.
SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
    // Rows are stepped by pitch, not by width times pixel size, because SDL may pad the end of a
    // row.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    const uint8_t* p = row + x * s->format->BytesPerPixel;
    uint32_t value = 0;
    for (int i = 0; i < s->format->BytesPerPixel; ++i)
        value |= static_cast<uint32_t>(p[i]) << (8 * i);
    SDL_Color c{};
    SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
    return c;
}

// A grid of equal frames: across and down count the frames, the other two numbers are the size of
// one frame in pixels. The heroine's 3 by 5 frames of 38 x 56 make a picture of 114 x 280.
struct Sheet {
    const char* name;
    int across, down, frameWidth, frameHeight;
};

// Every picture the game cuts into frames, with the cut it uses.
const Sheet kSheets[] = {
    {"chara/up.bmp", 4, 1, 20, 19},         {"chara/number.bmp", 10, 1, 20, 24},
    {"chara/shoot10.bmp", 60, 1, 10, 15},   {"chara/shoot11.bmp", 60, 1, 10, 15},
    {"chara/shoot12.bmp", 60, 1, 10, 15},   {"chara/shoot13.bmp", 60, 1, 10, 15},
    {"chara/shoot14.bmp", 60, 1, 10, 15},   {"cg/bom.bmp", 1, 10, 512, 512},
    {"cg/explosion.bmp", 2, 20, 240, 240},  {"cg/explosion2.bmp", 4, 9, 160, 160},
    {"chara/fireball_r.bmp", 3, 1, 22, 40}, {"chara/fireball_b.bmp", 3, 1, 22, 40},
    {"chara/fireball_y.bmp", 3, 1, 22, 40}, {"chara/man.bmp", 3, 1, 25, 60},
    {"chara/woman.bmp", 3, 1, 22, 57},      {"chara/war.bmp", 3, 1, 19, 57},
    {"chara/boss1.bmp", 3, 1, 100, 86},     {"chara/boss2.bmp", 3, 1, 303, 198},
    {"chara/boss3.bmp", 3, 1, 90, 197},     {"chara/boss4.bmp", 3, 1, 132, 247},
    {"chara/boss5.bmp", 3, 1, 158, 383},    {"chara/heroine.bmp", 3, 5, 38, 56},
    {"chara/charaicon.bmp", 4, 1, 19, 23},  {"chara/charaicon_b.bmp", 4, 1, 19, 23},
    {"chara/vovu.bmp", 2, 1, 27, 60},
};

// The size must match exactly, since a picture even one pixel wider no longer agrees with its cut.
// Wrong sizes are all collected, but a picture that fails to load ends the test there, as there is
// nothing to measure.
TEST(AssetPack, DividedSheetsHaveTheSizeOfTheirLayout) {
    for (const Sheet& sheet : kSheets) {
        SCOPED_TRACE(sheet.name);
        const SurfacePtr picture = loadPicture(sheet.name);
        ASSERT_NE(picture, nullptr) << SDL_GetError();
        EXPECT_EQ(picture->w, sheet.across * sheet.frameWidth);
        EXPECT_EQ(picture->h, sheet.down * sheet.frameHeight);
    }
}

// The characters are keyed on blue and drawn over every background of the game: each frame
// shows a figure, and wherever the figure meets the key colour it wears a dark outline, so no
// pale or half-covered edge pixel shows as a fringe.
TEST(AssetPack, CharacterSpritesWearADarkOutline) {
    // Mostly rows of kSheets again, plus two single pictures that are treated as sheets of one
    // frame. The layouts must fit their pictures, because the loops below read pixels by them; a
    // sheet resized in one table has to be changed in the other as well.
    const Sheet characters[] = {
        {"chara/fireball_r.bmp", 3, 1, 22, 40}, {"chara/fireball_b.bmp", 3, 1, 22, 40},
        {"chara/fireball_y.bmp", 3, 1, 22, 40}, {"chara/man.bmp", 3, 1, 25, 60},
        {"chara/woman.bmp", 3, 1, 22, 57},      {"chara/war.bmp", 3, 1, 19, 57},
        {"chara/boss1.bmp", 3, 1, 100, 86},     {"chara/boss2.bmp", 3, 1, 303, 198},
        {"chara/boss3.bmp", 3, 1, 90, 197},     {"chara/boss4.bmp", 3, 1, 132, 247},
        {"chara/boss5.bmp", 3, 1, 158, 383},    {"chara/heroine.bmp", 3, 5, 38, 56},
        {"chara/vovu.bmp", 2, 1, 27, 60},       {"chara/ana.bmp", 1, 1, 36, 20},
        {"chara/kuu.bmp", 1, 1, 40, 30},
    };
    for (const Sheet& sheet : characters) {
        const SurfacePtr picture = loadPicture(sheet.name);
        ASSERT_NE(picture, nullptr) << sheet.name << ": " << SDL_GetError();
        for (int frame = 0; frame < sheet.across * sheet.down; ++frame) {
            SCOPED_TRACE(std::string(sheet.name) + " frame " + std::to_string(frame));
            // Frames are numbered along each row, then down. Frame 7 of the heroine's 3 across is
            // column 1, row 2, so its corner is at 38, 112.
            const int left = frame % sheet.across * sheet.frameWidth;
            const int top = frame / sheet.across * sheet.frameHeight;
            // Takes coordinates within the frame. Only exact blue is key: a pixel of 0, 0, 254
            // already counts as part of the figure, which is how a half-blended edge gets noticed.
            auto keyed = [&](int x, int y) {
                const SDL_Color c = pixelAt(picture.get(), left + x, top + y);
                return c.r == 0 && c.g == 0 && c.b == 255;
            };
            // Tells whether a pixel lies on the figure's outline, by its four direct neighbours;
            // touching the key colour only at a corner does not count.
            auto keyedNeighbour = [&](int x, int y) {
                // Neighbours beyond the frame are left out. Otherwise the next frame on the sheet
                // would be taken for this figure's surround, and at the sheet's border the read
                // would leave the picture.
                auto inFrame = [&](int nx, int ny) {
                    return nx >= 0 && ny >= 0 && nx < sheet.frameWidth && ny < sheet.frameHeight;
                };
                // The first element is spelled as std::pair so that the list has a type; the bare
                // braces after it are converted to the same one.
                for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                    if (inFrame(x + dx, y + dy) && keyed(x + dx, y + dy)) return true;
                return false;
            };
            int visible = 0, paleEdges = 0;
            for (int y = 0; y < sheet.frameHeight; ++y) {
                for (int x = 0; x < sheet.frameWidth; ++x) {
                    if (keyed(x, y)) continue;
                    ++visible;
                    const SDL_Color c = pixelAt(picture.get(), left + x, top + y);
                    // An edge pixel is pale as soon as its brightest channel exceeds 80: 80, 80,
                    // 80 passes, while 81, 0, 0 is counted.
                    paleEdges += keyedNeighbour(x, y) && std::max({c.r, c.g, c.b}) > 80;
                }
            }
            // More than a tenth of the frame must be drawn. For a fireball of 22 x 40 that is 880
            // / 10 = 88, so at least 89 pixels.
            EXPECT_GT(visible, sheet.frameWidth * sheet.frameHeight / 10)
                << "next to nothing drawn";
            // At least one pixel must be key, which also keeps the outline check from passing
            // merely because no pixel has a keyed neighbour.
            EXPECT_LT(visible, sheet.frameWidth * sheet.frameHeight) << "no transparent surround";
            EXPECT_EQ(paleEdges, 0);
        }
    }
}

// These pictures use black as the transparent colour, unlike the characters with their blue. Pure
// blue would therefore be drawn as a visible colour, so not one such pixel may be left in them.
TEST(AssetPack, BulletPicturesAreKeyedOnBlackWithoutPureBlue) {
    const char* bullets[] = {"chara/shoot.bmp",   "chara/shoot2.bmp",  "chara/shoot3.bmp",
                             "chara/shoot4.bmp",  "chara/shoot5.bmp",  "chara/shoot6.bmp",
                             "chara/shoot7.bmp",  "chara/shoot8.bmp",  "chara/shoot9.bmp",
                             "chara/shoot15.bmp", "chara/shoot10.bmp", "chara/shoot11.bmp",
                             "chara/shoot12.bmp", "chara/shoot13.bmp", "chara/shoot14.bmp",
                             "chara/danmaku.bmp", "chara/nagare.bmp"};
    for (const char* name : bullets) {
        SCOPED_TRACE(name);
        const SurfacePtr picture = loadPicture(name);
        ASSERT_NE(picture, nullptr) << SDL_GetError();
        // Both counts take exact colours only; a very dark pixel such as 1, 0, 0 is part of the
        // bullet and not of its surround.
        int blue = 0, black = 0;
        for (int y = 0; y < picture->h; ++y) {
            for (int x = 0; x < picture->w; ++x) {
                const SDL_Color c = pixelAt(picture.get(), x, y);
                blue += c.r == 0 && c.g == 0 && c.b == 255;
                black += c.r == 0 && c.g == 0 && c.b == 0;
            }
        }
        EXPECT_EQ(blue, 0);
        EXPECT_GT(black, 0) << "no transparent surround";
        // Together with the check before it, this asks for a mix: some black around the bullet,
        // and something other than black inside.
        EXPECT_LT(black, picture->w * picture->h) << "nothing drawn";
    }
}

// The talisman bomb's cut-in slides in over the field: whatever it shows must end in its own
// shape, so its outer columns are key from top to bottom, never a figure or a band cut off.
TEST(AssetPack, TalismanCutInEndsInsideItsPicture) {
    const SurfacePtr picture = loadPicture("cg/t_cg.bmp");
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    // The size is settled before any pixel is read, so the columns below are known to exist.
    ASSERT_EQ(picture->w, 380);
    ASSERT_EQ(picture->h, 600);
    // The two outermost columns on each side, here 0, 1, 378 and 379.
    for (const int x : {0, 1, picture->w - 2, picture->w - 1}) {
        int cut = 0;
        for (int y = 0; y < picture->h; ++y) {
            const SDL_Color c = pixelAt(picture.get(), x, y);
            // Counts the pixels of the column that are not key; a single one, at whatever height,
            // fails it.
            cut += !(c.r == 0 && c.g == 0 && c.b == 255);
        }
        EXPECT_EQ(cut, 0) << "column " << x;
    }
}

// The picture is examined as a pattern of 50 x 50 points, where those with full red are the ones
// that matter.
TEST(AssetPack, FifthBossBulletPictureHasPureRedPixels) {
    const SurfacePtr picture = loadPicture("chara/danmaku.bmp");
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    ASSERT_EQ(picture->w, 50);
    ASSERT_EQ(picture->h, 50);
    // Only the red channel is compared, so a pixel counts whatever its green and blue are, and one
    // with red at 254 does not.
    int red = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) red += pixelAt(picture.get(), x, y).r == 255;
    // Enough to draw a shape in bullets, few enough to leave room between them.
    EXPECT_GT(red, 100);
    // Half of the 2500 pixels; exactly 1250 is already too many.
    EXPECT_LT(red, 1250);
}

// Two copies of a stage background scroll one above the other, so the bottom row must run on
// into the top row as smoothly as neighbouring rows do.
TEST(AssetPack, StageBackgroundsTileVertically) {
    for (const char* name :
         {"bg/bg.bmp", "bg/bg2.bmp", "bg/bg3.bmp", "bg/bg4.bmp", "bg/bg5.bmp", "bg/cloud.bmp"}) {
        SCOPED_TRACE(name);
        const SurfacePtr picture = loadPicture(name);
        ASSERT_NE(picture, nullptr) << SDL_GetError();
        ASSERT_EQ(picture->w, 800);
        ASSERT_EQ(picture->h, 600);
        // The mean change from one row to another per pixel, summed over the three channels, so
        // between 0 and 765. Rows that differ by 2 in each channel everywhere give 6. The channels
        // are promoted to int before subtracting, so a negative difference is handled by abs.
        auto rowDifference = [&](int a, int b) {
            long total = 0;
            for (int x = 0; x < picture->w; ++x) {
                const SDL_Color p = pixelAt(picture.get(), x, a), q = pixelAt(picture.get(), x, b);
                total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
            return static_cast<double>(total) / picture->w;
        };
        // The picture sets its own measure: the average over its 599 pairs of neighbouring rows. A
        // busy background may thus have a rougher seam than a plain one.
        double typical = 0;
        for (int y = 1; y < picture->h; ++y) typical += rowDifference(y - 1, y);
        typical /= picture->h - 1;
        // The seam may be three times as rough as the average, plus 2. With an average of 4 the
        // limit is 14; the added 2 keeps a perfectly even picture, with an average of 0, from
        // failing over a tiny step.
        EXPECT_LE(rowDifference(picture->h - 1, 0), typical * 3 + 2);
    }
}

TEST(AssetPack, EverySoundIsOggVorbis) {
    const char* sounds[] = {"BGM/miraduna_piano.ogg",
                            "BGM/kieyukukioku.ogg",
                            "BGM/kieyukukioku_strings.ogg",
                            "BGM/sakura.ogg",
                            "BGM/morinoseirei.ogg",
                            "BGM/komorebi.ogg",
                            "BGM/miraduna_boss.ogg",
                            "BGM/kieyukukioku_boss.ogg",
                            "BGM/sakura_boss.ogg",
                            "BGM/komorebi_boss.ogg",
                            "BGM/oukaranman.ogg",
                            "BGM/morinoseirei_boss.ogg",
                            "BGM/op.ogg",
                            "BGM/vovu_tema.ogg",
                            "SE/teki_kougeki.ogg",
                            "SE/bakuhatsu2.ogg",
                            "SE/miko_kougeki.ogg",
                            "SE/shutoku.ogg",
                            "SE/miko_atari.ogg",
                            "SE/shutoku2.ogg",
                            "SE/boss_kougeki.ogg",
                            "SE/bakuhatsu.ogg",
                            "SE/ohuda.ogg",
                            "SE/akuryoutaisan.ogg",
                            "SE/hissatsu.ogg",
                            "SE/idou.ogg",
                            "SE/kyanseru.ogg",
                            "SE/kettei.ogg",
                            "SE/jump.ogg"};
    for (const char* name : sounds) {
        SCOPED_TRACE(name);
        std::ifstream file(std::string(ORVENNA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
        ASSERT_TRUE(file);
        // Filled with zeros beforehand, so a file shorter than 64 bytes leaves zeros behind and
        // fails the comparisons instead of the read.
        std::string head(64, '\0');
        file.read(head.data(), head.size());
        // An Ogg page opens with these four letters. They alone do not tell the codec, as Ogg can
        // carry others.
        EXPECT_EQ(head.substr(0, 4), "OggS");
        // The first Vorbis packet names its codec right after a type byte. Behind a page header of
        // 27 bytes and one length byte, the word begins at offset 29, well within the 64 bytes
        // read.
        EXPECT_NE(head.find("vorbis"), std::string::npos);
    }
}

// The opening movie sits at the pack's root, its English lettering in the en folder: 800 x 600
// pictures, about fifteen seconds long, with sound all the way through.
class OpeningMovie : public testing::TestWithParam<const char*> {};

TEST_P(OpeningMovie, DecodesWithPicturesAndSound) {
    size_t soundBytes = 0;
    // The callback only adds up byte counts. It refers to soundBytes, and the decoder is given a
    // pointer to this object, so both are declared before the decoder and outlive it.
    const orv::SoundOutput sound{44100, 2, AV_SAMPLE_FMT_S16,
                                 [&](const uint8_t*, size_t count) { soundBytes += count; }};
    orv::MovieDecoder movie;
    std::string error;
    ASSERT_TRUE(movie.open(std::string(ORVENNA_TEST_DATA_DIR) + "/" + GetParam(), &sound, error))
        << error;
    EXPECT_EQ(movie.width(), 800);
    EXPECT_EQ(movie.height(), 600);
    int pictures = 0;
    // Each pass reads on and then takes out every waiting picture, so pictures do not pile up; the
    // count is the number actually handed over.
    while (!movie.finished()) {
        movie.readAhead(1e9);
        for (; movie.hasPicture(); ++pictures) movie.takePicture();
    }
    // That is 300 pictures, or twelve seconds at 25 a second, matching the lower bound on the end
    // time.
    EXPECT_GE(pictures, 25 * 12);
    EXPECT_GE(movie.endTime(), 12.0);
    EXPECT_LE(movie.endTime(), 20.0);
    // Two channels of 16 bits take 4 bytes per sample, so 2,646,000 bytes are 15 seconds. The
    // sound may fall short of the pictures by at most half a second.
    EXPECT_GE(soundBytes / 4.0 / 44100, movie.endTime() - 0.5);
}

// The Japanese original and the English one, lettered in English.
INSTANTIATE_TEST_SUITE_P(BothLanguages, OpeningMovie, testing::Values("OP.mpeg", "en/OP.mpeg"),
                         [](const auto& info) {
                             // The index follows the order of the values above. The paths
                             // themselves could not serve, since a test name may hold no slash or
                             // dot.
                             return std::string(info.index == 0 ? "Japanese" : "English");
                         });

}  // namespace
