/*
 * Loads the game's pictures and sounds from fixed tables and stores the resulting handles in
 * GameState. Each picture row names a file and a small function that finds its destination, and
 * issue turns the row into the matching platform call. Rows run strictly in table order because a
 * key colour row sets the colour for the loads after it. Lettered rows pass through letteredPath,
 * so g.language must be set before loading. Sounds come from two plain arrays whose positions
 * match the Bgm and Se numbers, and applyVolumes needs the handles that loadAllSounds stores.
 */
#include "state/AssetCatalogue.h"

#include <array>
#include <string>

#include "state/Language.h"

namespace orv {

namespace {

// One row of the picture catalogue: a key colour change, or a load into the handles of the game
// state that `handle` points at (load i of a repeated whole picture, frame i of a sheet). A
// lettered picture has an English variant in the pack's en folder, loaded in its place in
// English.
struct ImageRequest {
    // KeyColour loads nothing, Whole fills one handle per repeat, Divided fills a run of handles
    // from one sheet, and Soft fills one handle through the platform's separate software image
    // call.
    enum class Kind { KeyColour, Whole, Divided, Soft };
    Kind kind;
    // Relative to the pack, without any language folder; null only in key colour rows.
    const char* path = nullptr;
    // Returns an address inside the GameState it is given, so the table holds no pointers to a
    // particular state and can be constant.
    ImageHandle* (*handle)(GameState&, int) = nullptr;
    // Number of separate loads of the same file, each with its own handle; read only for Whole.
    int repeat = 1;
    // Sheet layout, read only for Divided: frames is the number of handles written, across and
    // down are the cells in the sheet, width and height the size of one cell in pixels.
    int frames = 0, across = 0, down = 0, width = 0, height = 0;
    Colour key{};
    // Set only by lettered(), which builds whole pictures, so sheets and software images have no
    // language variant.
    bool lettered = false;
};

constexpr ImageRequest keyColour(uint8_t r, uint8_t g, uint8_t b) {
    // Values are given by position: the six zeros stand for repeat through height, so a field
    // added before key shifts the colour unless this list changes too.
    return {ImageRequest::Kind::KeyColour, nullptr, nullptr, 0, 0, 0, 0, 0, 0, {r, g, b}};
}

constexpr ImageRequest whole(const char* path, ImageHandle* (*handle)(GameState&, int),
                             int repeat = 1) {
    return {ImageRequest::Kind::Whole, path, handle, repeat};
}

constexpr ImageRequest lettered(const char* path, ImageHandle* (*handle)(GameState&, int)) {
    ImageRequest request = whole(path, handle);
    request.lettered = true;
    return request;
}

constexpr ImageRequest divided(const char* path, ImageHandle* (*handle)(GameState&, int),
                               int frames, int across, int down, int width, int height) {
    return {ImageRequest::Kind::Divided, path, handle, 1, frames, across, down, width, height};
}

constexpr ImageRequest soft(const char* path, ImageHandle* (*handle)(GameState&, int)) {
    return {ImageRequest::Kind::Soft, path, handle};
}

// The lambda captures nothing, which lets it convert to the plain function pointer in
// ImageRequest. The expression may use g and i by name; i is marked as possibly unused because
// many rows have a single fixed destination.
#define HANDLE(expr) [](GameState& g, [[maybe_unused]] int i) -> ImageHandle* { return &(expr); }

// Adding, removing or repeating a row changes the number of loads, so kStartUpLoadRequests must
// change with it; a repeat of 40 counts as 40, a sheet as one, a key colour as none. Each
// background file appears twice because both scrolling copies have their own handle. The atack2
// row spreads its loads over four shot groups: load 23 goes to playerShots[3][3]. Boss sheets
// share one flat array, three frames each, so the third boss has entries 6 to 8. The explosion2
// sheet has 36 cells, of which 35 are loaded.
const ImageRequest kImageCatalogue[] = {
    keyColour(0, 0, 255),
    whole("chara\\heart_i.bmp", HANDLE(g.heartItemImage)),
    whole("chara\\huda_i.bmp", HANDLE(g.talismanItemImage)),
    divided("chara\\up.bmp", HANDLE(g.upImages[i]), 4, 4, 1, 20, 19),
    whole("bg\\message.bmp", HANDLE(g.messageImage)),
    lettered("bg\\bgscore.bmp", HANDLE(g.scorePanelImage)),
    whole("chara\\heart.bmp", HANDLE(g.heartImage)),
    whole("chara\\huda.bmp", HANDLE(g.talismanImage)),
    whole("chara\\circle.bmp", HANDLE(g.circleImage)),
    divided("chara\\number.bmp", HANDLE(g.numberImages[i]), 10, 10, 1, 20, 24),
    whole("chara\\hp.bmp", HANDLE(g.hpGaugeImage)),
    whole("bg\\bg.bmp", HANDLE(g.backgroundLayers[0][0].image)),
    whole("bg\\bg2.bmp", HANDLE(g.backgroundLayers[1][0].image)),
    whole("bg\\bg3.bmp", HANDLE(g.backgroundLayers[2][0].image)),
    whole("bg\\bg4.bmp", HANDLE(g.backgroundLayers[3][0].image)),
    whole("bg\\bg5.bmp", HANDLE(g.backgroundLayers[4][0].image)),
    whole("bg\\bg.bmp", HANDLE(g.backgroundLayers[0][1].image)),
    whole("bg\\bg2.bmp", HANDLE(g.backgroundLayers[1][1].image)),
    whole("bg\\bg3.bmp", HANDLE(g.backgroundLayers[2][1].image)),
    whole("bg\\bg4.bmp", HANDLE(g.backgroundLayers[3][1].image)),
    whole("bg\\bg5.bmp", HANDLE(g.backgroundLayers[4][1].image)),
    whole("bg\\cloud.bmp", HANDLE(g.cloudLayers[i].image), 2),
    whole("chara\\atack.bmp", HANDLE(g.playerShots[0][i].image), 10),
    whole("chara\\atack2.bmp", HANDLE(g.playerShots[1 + i / 10][i % 10].image), 40),
    lettered("title\\title.bmp", HANDLE(g.titleImage)),
    whole("title\\tr.bmp", HANDLE(g.menuCursorImage)),
    whole("bg\\r.bmp", HANDLE(g.logoImage)),
    lettered("bg\\menu.bmp", HANDLE(g.pauseMenuImages[0])),
    lettered("bg\\menu2.bmp", HANDLE(g.pauseMenuImages[1])),
    lettered("bg\\menu3.bmp", HANDLE(g.pauseMenuImages[2])),
    lettered("bg\\menu4.bmp", HANDLE(g.pauseMenuImages[3])),
    whole("bg\\shikaku.bmp", HANDLE(g.selectorImage)),
    lettered("bg\\setting.bmp", HANDLE(g.settingsImage)),
    whole("bg\\maru.bmp", HANDLE(g.knobImage)),
    lettered("bg\\gameover.bmp", HANDLE(g.gameOverImage)),
    whole("cg\\cg.bmp", HANDLE(g.cgImages[0])),
    whole("cg\\cg1.bmp", HANDLE(g.cgImages[1])),
    whole("cg\\cg2.bmp", HANDLE(g.cgImages[2])),
    whole("cg\\cg3.bmp", HANDLE(g.cgImages[3])),
    whole("cg\\cg4.bmp", HANDLE(g.cgImages[4])),
    whole("cg\\cg5.bmp", HANDLE(g.cgImages[5])),
    whole("cg\\cg6.bmp", HANDLE(g.cgImages[6])),
    whole("cg\\cg7.bmp", HANDLE(g.cgImages[7])),
    whole("cg\\cg8.bmp", HANDLE(g.cgImages[8])),
    whole("cg\\cg9.bmp", HANDLE(g.cgImages[9])),
    whole("cg\\cg10.bmp", HANDLE(g.cgImages[10])),
    whole("cg\\cg11.bmp", HANDLE(g.cgImages[11])),
    whole("cg\\cg12.bmp", HANDLE(g.cgImages[12])),
    whole("cg\\cg13.bmp", HANDLE(g.cgImages[13])),
    whole("cg\\cg14.bmp", HANDLE(g.cgImages[14])),
    whole("cg\\cg15.bmp", HANDLE(g.cgImages[15])),
    whole("cg\\cg16.bmp", HANDLE(g.cgImages[16])),
    whole("cg\\cg17.bmp", HANDLE(g.cgImages[17])),
    whole("cg\\cg18.bmp", HANDLE(g.cgImages[18])),
    whole("cg\\cg19.bmp", HANDLE(g.cgImages[19])),
    lettered("bg\\cgmode.bmp", HANDLE(g.galleryPageImages[0])),
    lettered("bg\\cgmode2.bmp", HANDLE(g.galleryPageImages[1])),
    lettered("bg\\bgm.bmp", HANDLE(g.musicRoomImage)),
    lettered("bg\\omake.bmp", HANDLE(g.extrasImage)),
    lettered("bg\\tokuten.bmp", HANDLE(g.highScoresImage)),
    whole("bg\\shikaku2.bmp", HANDLE(g.galleryCursorImage)),

    keyColour(0, 0, 0),
    whole("chara\\shoot.bmp", HANDLE(g.bulletImages[0])),
    whole("chara\\shoot2.bmp", HANDLE(g.bulletImages[1])),
    whole("chara\\shoot3.bmp", HANDLE(g.bulletImages[2])),
    whole("chara\\shoot4.bmp", HANDLE(g.bulletImages[3])),
    whole("chara\\shoot5.bmp", HANDLE(g.bulletImages[4])),
    whole("chara\\shoot6.bmp", HANDLE(g.bulletImages[5])),
    whole("chara\\shoot7.bmp", HANDLE(g.bulletImages[6])),
    whole("chara\\shoot8.bmp", HANDLE(g.bulletImages[7])),
    whole("chara\\shoot9.bmp", HANDLE(g.bulletImages[8])),
    whole("chara\\shoot15.bmp", HANDLE(g.bulletImages[9])),
    soft("chara\\danmaku.bmp", HANDLE(g.danmakuImage)),
    divided("chara\\shoot10.bmp", HANDLE(g.snakeImages[0][i]), 60, 60, 1, 10, 15),
    divided("chara\\shoot11.bmp", HANDLE(g.snakeImages[1][i]), 60, 60, 1, 10, 15),
    divided("chara\\shoot12.bmp", HANDLE(g.snakeImages[2][i]), 60, 60, 1, 10, 15),
    divided("chara\\shoot13.bmp", HANDLE(g.snakeImages[3][i]), 60, 60, 1, 10, 15),
    divided("chara\\shoot14.bmp", HANDLE(g.snakeImages[4][i]), 60, 60, 1, 10, 15),
    whole("chara\\nagare.bmp", HANDLE(g.nagareImage)),

    keyColour(0, 0, 255),
    whole("cg\\t_cg.bmp", HANDLE(g.talismanCutInImage)),
    lettered("cg\\aku.bmp", HANDLE(g.exorcismImages[0])),
    lettered("cg\\ryou.bmp", HANDLE(g.exorcismImages[1])),
    lettered("cg\\tai.bmp", HANDLE(g.exorcismImages[2])),
    lettered("cg\\san.bmp", HANDLE(g.exorcismImages[3])),
    whole("chara\\rope.bmp", HANDLE(g.ropeImage)),
    whole("chara\\stone.bmp", HANDLE(g.stoneImage)),
    divided("cg\\bom.bmp", HANDLE(g.bombImages[i]), 10, 1, 10, 512, 512),
    divided("cg\\explosion.bmp", HANDLE(g.explosionImages[i]), 40, 2, 20, 240, 240),
    divided("cg\\explosion2.bmp", HANDLE(g.enemyExplosionImages[i]), 35, 4, 9, 160, 160),
    divided("chara\\fireball_r.bmp", HANDLE(g.enemyImages[0][i]), 3, 3, 1, 22, 40),
    divided("chara\\fireball_b.bmp", HANDLE(g.enemyImages[1][i]), 3, 3, 1, 22, 40),
    divided("chara\\fireball_y.bmp", HANDLE(g.enemyImages[2][i]), 3, 3, 1, 22, 40),
    divided("chara\\man.bmp", HANDLE(g.enemyImages[3][i]), 3, 3, 1, 25, 60),
    divided("chara\\woman.bmp", HANDLE(g.enemyImages[4][i]), 3, 3, 1, 22, 57),
    divided("chara\\war.bmp", HANDLE(g.enemyImages[5][i]), 3, 3, 1, 19, 57),
    divided("chara\\boss1.bmp", HANDLE(g.bossImages[0 + i]), 3, 3, 1, 100, 86),
    divided("chara\\boss2.bmp", HANDLE(g.bossImages[3 + i]), 3, 3, 1, 303, 198),
    divided("chara\\boss3.bmp", HANDLE(g.bossImages[6 + i]), 3, 3, 1, 90, 197),
    divided("chara\\boss4.bmp", HANDLE(g.bossImages[9 + i]), 3, 3, 1, 132, 247),
    divided("chara\\boss5.bmp", HANDLE(g.bossImages[12 + i]), 3, 3, 1, 158, 383),
    divided("chara\\heroine.bmp", HANDLE(g.heroineImages[i]), 15, 3, 5, 38, 56),
    divided("chara\\charaicon.bmp", HANDLE(g.pageCursorImages[i]), 4, 4, 1, 19, 23),
    divided("chara\\charaicon_b.bmp", HANDLE(g.waitCursorImages[i]), 4, 4, 1, 19, 23),
    divided("chara\\vovu.bmp", HANDLE(g.runnerImages[i]), 2, 2, 1, 27, 60),
    whole("bg\\sora.bmp", HANDLE(g.skyImage)),
    whole("chara\\ana.bmp", HANDLE(g.holeImage)),
    whole("chara\\kuu.bmp", HANDLE(g.flyerImage)),
};

#undef HANDLE

// Indexed directly by Bgm, so entry 6 must be the BGM_BOSS_5 track. The array's size rejects an
// extra name, but a missing one would leave a null at the end.
constexpr std::array<const char*, BGM_COUNT> kBgmFiles = {
    "BGM\\miraduna_piano.ogg",
    "BGM\\kieyukukioku.ogg",
    "BGM\\kieyukukioku_strings.ogg",
    "BGM\\sakura.ogg",
    "BGM\\morinoseirei.ogg",
    "BGM\\komorebi.ogg",
    "BGM\\miraduna_boss.ogg",
    "BGM\\kieyukukioku_boss.ogg",
    "BGM\\sakura_boss.ogg",
    "BGM\\komorebi_boss.ogg",
    "BGM\\oukaranman.ogg",
    "BGM\\morinoseirei_boss.ogg",
    "BGM\\op.ogg",
    "BGM\\vovu_tema.ogg",
};

// Sound effects from SE 1 on.
constexpr std::array<const char*, SE_LAST> kSeFiles = {
    "SE\\teki_kougeki.ogg", "SE\\bakuhatsu2.ogg",    "SE\\miko_kougeki.ogg", "SE\\shutoku.ogg",
    "SE\\miko_atari.ogg",   "SE\\shutoku2.ogg",      "SE\\boss_kougeki.ogg", "SE\\bakuhatsu.ogg",
    "SE\\ohuda.ogg",        "SE\\akuryoutaisan.ogg", "SE\\hissatsu.ogg",     "SE\\idou.ogg",
    "SE\\kyanseru.ogg",     "SE\\kettei.ogg",        "SE\\jump.ogg",
};

// Passed for music and effects alike.
constexpr int kSoundBuffers = 3;

// The file a load request reads in `language`; none for a key colour change.
std::string pathIn(const ImageRequest& request, Language language) {
    // Building a std::string from a null pointer is undefined, so key colour rows must leave here
    // first.
    if (request.path == nullptr) return {};
    return request.lettered ? letteredPath(request.path, language) : std::string(request.path);
}

void issue(const ImageRequest& request, GameState& g, Platform& platform) {
    // Kept in a local so that the pointer from c_str() stays valid through every load of a
    // repeated row.
    const std::string path = pathIn(request, static_cast<Language>(g.language));
    switch (request.kind) {
        case ImageRequest::Kind::KeyColour:
            platform.setTransparentColour(request.key.r, request.key.g, request.key.b);
            break;
        case ImageRequest::Kind::Whole:
            for (int i = 0; i < request.repeat; ++i) {
                *request.handle(g, i) = platform.loadImage(path.c_str());
            }
            break;
        case ImageRequest::Kind::Divided:
            // Only the address of frame 0 is passed and the platform fills the following handles,
            // so the destination must be a contiguous array with room for all frames. The
            // heroine's row, for example, needs 15 entries from heroineImages[0] on.
            platform.loadDividedImage(path.c_str(), request.frames, request.across, request.down,
                                      request.width, request.height, request.handle(g, 0));
            break;
        case ImageRequest::Kind::Soft:
            *request.handle(g, 0) = platform.loadSoftImage(path.c_str());
            break;
    }
}

}  // namespace

std::string letteredPath(const char* path, Language language) {
    // In English "bg\menu.bmp" becomes "en\bg\menu.bmp"; any other language value keeps the path
    // unchanged.
    return language == LANGUAGE_ENGLISH ? std::string("en\\") + path : std::string(path);
}

void loadAllImages(GameState& g, Platform& platform) {
    // Each request reads g.language afresh, so the language must not change during the loop.
    for (const ImageRequest& request : kImageCatalogue) issue(request, g, platform);
    platform.selectBackBuffer();
}

void reloadImagesForLanguage(GameState& g, Platform& platform) {
    // Releasing comes first, since afterwards it would take the new pictures too. Unlettered
    // pictures are therefore reloaded as well. Handles copied into fields outside the catalogue,
    // such as playerSprite and bossSprite, are not rewritten here.
    platform.releaseImages();
    loadAllImages(g, platform);
}

void loadAllSounds(GameState& g, Platform& platform) {
    for (int i = 0; i < BGM_COUNT; ++i) {
        g.bgmHandles[i] = platform.loadSound(kBgmFiles[i], kSoundBuffers);
    }
    for (int se = 1; se <= SE_LAST; ++se) {
        // Effect numbers start at 1 but the file table at 0, so SE_JUMP, 15, reads entry 14. Entry
        // 0 of seHandles is never filled.
        g.seHandles[se] = platform.loadSound(kSeFiles[se - 1], kSoundBuffers);
    }
}

void applyVolumes(const GameState& g, Platform& platform) {
    for (SoundHandle bgm : g.bgmHandles) platform.setVolume(bgm, g.settings.bgmVolume);
    // Starts at 1 to pass over the unused entry 0.
    for (int se = 1; se <= SE_LAST; ++se) platform.setVolume(g.seHandles[se], g.settings.seVolume);
}

}  // namespace orv
