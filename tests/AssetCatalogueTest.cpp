/*
 * Checks which file, frame and key colour stand behind the handles that loading leaves in the game
 * state. Each test starts the game first, then asks the test platform what it recorded for a
 * handle. The last test also releases the pictures and loads them again, which must renew picture
 * handles and leave music alone.
 */
#include <gtest/gtest.h>

#include "state/AssetCatalogue.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

class AssetCatalogue : public GameFixture {
  protected:
    AssetCatalogue() : GameFixture(1) {}

    // A frame of -1 means the picture was loaded whole; 0 and up is the place in a divided sheet.
    void expectImage(ImageHandle handle, const char* path, int frame) {
        EXPECT_EQ(platform.imagePath(handle), path);
        EXPECT_EQ(platform.imageFrame(handle), frame) << path;
    }
};

TEST_F(AssetCatalogue, IssuesTheStartUpRequestsAsynchronously) {
    startGame();
    EXPECT_EQ(platform.pendingLoads(), kStartUpLoadRequests);
}

TEST_F(AssetCatalogue, FillsEveryHandleFromItsFile) {
    startGame();
    expectImage(g.heartItemImage, "chara\\heart_i.bmp", -1);
    expectImage(g.upImages[3], "chara\\up.bmp", 3);
    expectImage(g.backgroundLayers[4][0].image, "bg\\bg5.bmp", -1);
    expectImage(g.backgroundLayers[4][1].image, "bg\\bg5.bmp", -1);
    // Both layers show the same file, yet each needs a handle of its own.
    EXPECT_NE(g.backgroundLayers[4][0].image, g.backgroundLayers[4][1].image);
    expectImage(g.cloudLayers[1].image, "bg\\cloud.bmp", -1);
    expectImage(g.playerShots[0][9].image, "chara\\atack.bmp", -1);
    expectImage(g.playerShots[1][0].image, "chara\\atack2.bmp", -1);
    expectImage(g.playerShots[4][9].image, "chara\\atack2.bmp", -1);
    expectImage(g.cgImages[0], "cg\\cg.bmp", -1);
    expectImage(g.cgImages[19], "cg\\cg19.bmp", -1);
    expectImage(g.bulletImages[8], "chara\\shoot9.bmp", -1);
    // The file number is the index plus one up to shoot9; index 9 breaks that pattern.
    expectImage(g.bulletImages[9], "chara\\shoot15.bmp", -1);
    expectImage(g.snakeImages[4][59], "chara\\shoot14.bmp", 59);
    expectImage(g.explosionImages[39], "cg\\explosion.bmp", 39);
    expectImage(g.enemyImages[5][2], "chara\\war.bmp", 2);
    // The bosses share one flat array: index 14 = 4 * 3 + 2 is the fifth boss's frame 2.
    expectImage(g.bossImages[14], "chara\\boss5.bmp", 2);
    expectImage(g.heroineImages[3], "chara\\heroine.bmp", 3);
    expectImage(g.flyerImage, "chara\\kuu.bmp", -1);
    EXPECT_EQ(platform.softImagePixel(g.danmakuImage, -1, 0), Colour{});
}

// Blue is the key colour of every picture but the bullets, whose key is black.
TEST_F(AssetCatalogue, PicturesLoadUnderTheKeyColourOfTheirGroup) {
    startGame();
    constexpr Colour kBlue{0, 0, 255}, kBlack{0, 0, 0};
    // The handles are copied into this table, so it has to be built after the game has started.
    const struct {
        ImageHandle handle;
        Colour key;
    } cases[] = {
        {g.heartItemImage, kBlue},     {g.galleryCursorImage, kBlue},  {g.bulletImages[0], kBlack},
        {g.bulletImages[9], kBlack},   {g.snakeImages[2][30], kBlack}, {g.nagareImage, kBlack},
        {g.talismanCutInImage, kBlue}, {g.heroineImages[3], kBlue},    {g.flyerImage, kBlue},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform.imageKeyColour(c.handle), c.key) << platform.imagePath(c.handle);
    }
}

TEST_F(AssetCatalogue, ReloadingReplacesEveryPictureHandle) {
    startGame();
    // Reloading overwrites these fields, so the old handles are kept here for comparison.
    const ImageHandle oldHeroine = g.heroineImages[3];
    const ImageHandle oldBackground = g.backgroundLayers[0][0].image;
    const SoundHandle oldTrack = g.bgmHandles[5];
    platform.releaseImages();
    loadAllImages(g, platform);
    EXPECT_NE(g.heroineImages[3], oldHeroine);
    EXPECT_NE(g.backgroundLayers[0][0].image, oldBackground);
    // A released handle must stay dead and not come back as one of the new pictures.
    EXPECT_TRUE(platform.imagePath(oldHeroine).empty());
    expectImage(g.heroineImages[3], "chara\\heroine.bmp", 3);
    EXPECT_EQ(g.bgmHandles[5], oldTrack);
}

}  // namespace
}  // namespace orv::test
