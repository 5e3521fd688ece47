// Every file the game loads is checked against the asset generator's catalogue and against the
// file the build wrote: the same frame grid, the size that grid needs, and the transparent key
// colour only where the game is meant to see through the picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "platform/headless/HeadlessPlatform.h"
#include "state/AssetCatalogue.h"
#include "state/GameState.h"
#include "state/Language.h"

namespace {

using orv::Colour;
using orv::gen::Finish;
using orv::gen::PictureFile;

constexpr Colour kBlue{0, 0, 255};
constexpr Colour kBlack{0, 0, 0};

// One picture load the game issues, with the key colour in force.
struct GameLoad {
    std::string path;  // with forward slashes, as the pack is laid out
    Colour key;
    int count = 1, across = 1, down = 1, width = 0, height = 0;
    bool divided = false;
};

// Runs the game's own picture loading and keeps every request it makes.
class LoadRecorder : public orv::HeadlessPlatform {
  public:
    LoadRecorder() : HeadlessPlatform(orv::HeadlessOptions{ORVENNA_TEST_DATA_DIR}) {}

    std::vector<GameLoad> loads;
    std::vector<std::string> sounds;

    void setTransparentColour(int r, int g, int b) override {
        key_ = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
        HeadlessPlatform::setTransparentColour(r, g, b);
    }
    orv::ImageHandle loadImage(const char* path) override {
        loads.push_back({packPath(path), key_});
        return HeadlessPlatform::loadImage(path);
    }
    orv::ImageHandle loadSoftImage(const char* path) override {
        loads.push_back({packPath(path), key_});
        return HeadlessPlatform::loadSoftImage(path);
    }
    void loadDividedImage(const char* path, int count, int across, int down, int width, int height,
                          orv::ImageHandle* frames) override {
        loads.push_back({packPath(path), key_, count, across, down, width, height, true});
        HeadlessPlatform::loadDividedImage(path, count, across, down, width, height, frames);
    }

    orv::SoundHandle loadSound(const char* path, int buffers) override {
        sounds.push_back(packPath(path));
        return HeadlessPlatform::loadSound(path, buffers);
    }

  private:
    static std::string packPath(std::string path) {
        std::replace(path.begin(), path.end(), '\\', '/');
        return path;
    }
    Colour key_{};
};

// Each picture the game loads in either language, once, in the order it first loads it.
std::vector<GameLoad> gameLoads() {
    std::vector<GameLoad> unique;
    for (const orv::Language language : {orv::LANGUAGE_JAPANESE, orv::LANGUAGE_ENGLISH}) {
        LoadRecorder recorder;
        auto state = std::make_unique<orv::GameState>();
        state->language = language;
        orv::loadAllImages(*state, recorder);
        for (const GameLoad& load : recorder.loads) {
            const bool seen = std::any_of(unique.begin(), unique.end(),
                                          [&](const GameLoad& u) { return u.path == load.path; });
            if (!seen) unique.push_back(load);
        }
    }
    return unique;
}

const PictureFile* generated(const std::string& path) {
    for (const PictureFile& file : orv::gen::pictureFiles())
        if (file.path == path) return &file;
    return nullptr;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr loadPicture(const std::string& path) {
    const std::string file = std::string(ORVENNA_TEST_DATA_DIR) + "/" + path;
    SDL_Surface* raw = SDL_LoadBMP(file.c_str());
    SurfacePtr converted(raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0) : nullptr,
                         SDL_FreeSurface);
    SDL_FreeSurface(raw);
    return converted;
}

Colour pixelAt(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 3;
    return {p[0], p[1], p[2]};
}

// Pixels of the key colour in one frame, and how many of them sit inside the drawing: key pixels
// with all eight neighbours drawn, which would show as pinholes.
struct KeyCount {
    int key = 0, drawn = 0, pinholes = 0;
};

KeyCount countKey(const SDL_Surface* s, int left, int top, int width, int height, Colour key) {
    auto isKey = [&](int x, int y) { return pixelAt(s, left + x, top + y) == key; };
    KeyCount count;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isKey(x, y)) {
                ++count.drawn;
                continue;
            }
            ++count.key;
            bool enclosed = x > 0 && y > 0 && x + 1 < width && y + 1 < height;
            for (int dy = -1; dy <= 1 && enclosed; ++dy)
                for (int dx = -1; dx <= 1 && enclosed; ++dx)
                    enclosed = (dx == 0 && dy == 0) || !isKey(x + dx, y + dy);
            count.pinholes += enclosed;
        }
    }
    return count;
}

// A picture's path as a test name.
std::string identifier(std::string path) {
    for (char& c : path)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return path;
}

std::string testName(const testing::TestParamInfo<GameLoad>& info) {
    return identifier(info.param.path);
}

class AssetPackCatalogue : public testing::TestWithParam<GameLoad> {};

TEST_P(AssetPackCatalogue, GeneratedFileMatchesTheGamesLoad) {
    const GameLoad& load = GetParam();
    const PictureFile* file = generated(load.path);
    ASSERT_NE(file, nullptr) << "the generator makes no " << load.path;

    // The game cuts the sheet as the generator lays it out.
    if (load.divided) {
        EXPECT_EQ(file->frameWidth, load.width);
        EXPECT_EQ(file->frameHeight, load.height);
        EXPECT_EQ(file->across, load.across);
        EXPECT_EQ(file->down, load.down);
        EXPECT_EQ(file->count, load.count);
    } else {
        EXPECT_EQ(file->count, 1);
    }

    // Bullets load under the black key and are painted as light on black; everything else loads
    // under the blue key.
    const bool blackGroup = load.key == kBlack;
    EXPECT_TRUE(blackGroup || load.key == kBlue);
    EXPECT_EQ(blackGroup, file->finish == Finish::BlackKeyed);

    const SurfacePtr picture = loadPicture(load.path);
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    ASSERT_EQ(picture->w, file->frameWidth * file->across);
    ASSERT_EQ(picture->h, file->frameHeight * file->down);

    KeyCount whole;
    for (int frame = 0; frame < file->count; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const int left = frame % file->across * file->frameWidth;
        const int top = frame / file->across * file->frameHeight;
        const KeyCount keyed =
            countKey(picture.get(), left, top, file->frameWidth, file->frameHeight, load.key);
        whole.key += keyed.key;
        whole.drawn += keyed.drawn;
        switch (file->finish) {
            case Finish::Opaque:
                EXPECT_EQ(keyed.key, 0) << "key colour inside an opaque picture";
                break;
            case Finish::BlueKeyed:
                EXPECT_GT(keyed.key, 0) << "no transparent surround";
                EXPECT_EQ(keyed.pinholes, 0) << "key colour inside the drawing";
                break;
            case Finish::BlueKeyedLight:
            case Finish::BlackKeyed:
                EXPECT_GT(keyed.key, 0) << "no transparent surround";
                break;
        }
        if (blackGroup) {
            EXPECT_EQ(
                countKey(picture.get(), left, top, file->frameWidth, file->frameHeight, kBlue).key,
                0)
                << "pure blue in a bullet picture";
        }
    }
    EXPECT_GT(whole.drawn, 0) << "nothing drawn";
}

TEST(AssetPackCatalogueSounds, GeneratorMakesEverySoundTheGameLoads) {
    LoadRecorder recorder;
    auto state = std::make_unique<orv::GameState>();
    orv::loadAllSounds(*state, recorder);
    ASSERT_EQ(recorder.sounds.size(), 29u);
    for (const std::string& path : recorder.sounds) {
        const auto& files = orv::gen::soundFiles();
        EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                                [&](const orv::gen::SoundFile& f) { return f.path == path; }))
            << "the generator makes no " << path;
    }
}

// Each lettered picture has an English variant in the pack, painted at the same size and
// finished the same way, so that the game lays the same boxes and highlights over either.
class EnglishVariant : public testing::TestWithParam<std::string> {};

TEST_P(EnglishVariant, MatchesItsJapanesePicture) {
    const std::string& path = GetParam();
    const PictureFile* japanese = generated(path);
    const PictureFile* english = generated(orv::gen::englishVariantPath(path));
    ASSERT_NE(japanese, nullptr);
    ASSERT_NE(english, nullptr) << "the generator makes no English " << path;
    EXPECT_EQ(english->frameWidth, japanese->frameWidth);
    EXPECT_EQ(english->frameHeight, japanese->frameHeight);
    EXPECT_EQ(english->count, japanese->count);
    EXPECT_EQ(english->finish, japanese->finish);

    const SurfacePtr original = loadPicture(path);
    const SurfacePtr variant = loadPicture(english->path);
    ASSERT_NE(original, nullptr) << SDL_GetError();
    ASSERT_NE(variant, nullptr) << SDL_GetError();
    EXPECT_EQ(variant->w, original->w);
    EXPECT_EQ(variant->h, original->h);
    EXPECT_NE(std::memcmp(variant->pixels, original->pixels,
                          static_cast<size_t>(original->pitch) * original->h),
              0)
        << "the English lettering is missing";
}

std::string letteredName(const testing::TestParamInfo<std::string>& info) {
    return identifier(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryLetteredPicture, EnglishVariant,
                         testing::ValuesIn(orv::gen::letteredPictures()), letteredName);

INSTANTIATE_TEST_SUITE_P(EveryPicture, AssetPackCatalogue, testing::ValuesIn(gameLoads()),
                         testName);

}  // namespace
