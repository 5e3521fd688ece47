/*
 * Checks that the game's face name leads to a font file SDL_ttf can open and that has Japanese
 * glyphs, and that a full cache drops its least recently used entry.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/FontResolver.h"
#include "platform/sdl/LruCache.h"

namespace orv {
namespace {

TEST(SdlTextTest, TheGamesFaceResolvesToAFontWithJapaneseGlyphs) {
    const FontFile file = resolveFontFace("ＭＳ 明朝");
    ASSERT_FALSE(file.path.empty());
    ASSERT_EQ(TTF_Init(), 0);
    // The index goes with the path because one font file can be a collection of several faces.
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), 20, file.index);
    ASSERT_NE(font, nullptr) << file.path;
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'あ')) << file.path;
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'読')) << file.path;
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST(SdlTextTest, ForgetsTheEntryUsedLongestAgo) {
    LruCache<std::string, int> cache(2);
    cache.insert("a", 1);
    cache.insert("b", 2);
    ASSERT_NE(cache.find("a"), nullptr);  // "a" is now the most recent
    // With room for two, the third key pushes out "b"; without the find above it would be "a".
    cache.insert("c", 3);

    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find("b"), nullptr);
    ASSERT_NE(cache.find("a"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(*cache.find("c"), 3);

    cache.insert("c", 30);  // replacing keeps the size
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(*cache.find("c"), 30);
}

}  // namespace
}  // namespace orv
