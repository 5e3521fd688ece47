/*
 * Builds the tables of picture and sound files, each picture with its frame size, grid, finish and
 * painter. Small helpers make the records; buildPictures() lists the fixed ones, adds the numbered
 * series in loops, and last of all copies the lettered ones as English variants, a step that has
 * to follow the originals it searches. No picture is painted while the tables are built: painters
 * are stored as callables and run in paintSheet(), which lays the frames out in their grid. The
 * tables are made at the first request and kept from then on.
 */
#include "Catalogue.h"

#include "Bosses.h"
#include "Bullets.h"
#include "ComfortArt.h"
#include "Effects.h"
#include "Hud.h"
#include "Lettering.h"
#include "MenuParts.h"
#include "Music.h"
#include "Scenery.h"
#include "Screens.h"
#include "SoundEffects.h"
#include "Sprites.h"
#include "Stills.h"

namespace orv::gen {

namespace {

constexpr int kScreenW = 800, kScreenH = 600;

PictureFile whole(std::string path, int w, int h, Finish how, FramePainter paint) {
    // The values fill PictureFile in the order its fields are declared. Five of them are plain
    // ints, so swapping two of those fields there would still compile and quietly change the
    // layout.
    return {std::move(path), w, h, 1, 1, 1, how, std::move(paint)};
}

// w and h are the size of one frame, not of the file: the digits, 20 by 24 and ten across, make a
// sheet of 200 by 24. count may be smaller than across * down, but frames beyond the grid would
// fall outside the sheet.
PictureFile sheet(std::string path, int w, int h, int across, int down, int count, Finish how,
                  FramePainter paint) {
    return {std::move(path), w, h, across, down, count, how, std::move(paint)};
}

PictureFile screen(std::string path, FramePainter paint) {
    return whole(std::move(path), kScreenW, kScreenH, Finish::Opaque, std::move(paint));
}

// Fits a painter that takes extra arguments to the FramePainter signature. The arguments are
// copied into the closure, so they outlive the call to bind, and the frame index is still supplied
// at painting time: bind(paintBullet, 3) called for frame 0 runs paintBullet(c, 0, 3).
template <typename F, typename... Args>
FramePainter bind(F f, Args... args) {
    return [=](Canvas& c, int frame) { f(c, frame, args...); };
}

// Numbers below firstNumbered leave the digits out: with stem "bg/bg" and firstNumbered 2, n = 1
// gives "bg/bg.bmp" and n = 2 gives "bg/bg2.bmp".
std::string numbered(const char* stem, int n, int firstNumbered) {
    return std::string(stem) + (n < firstNumbered ? "" : std::to_string(n)) + ".bmp";
}

PictureFile englishVariant(const PictureFile& file) {
    // Size, grid and finish carry over from the original; only the path and the painter are
    // replaced.
    PictureFile english = file;
    english.path = englishVariantPath(file.path);
    // The painter is captured by value, so the variant does not depend on the original record
    // staying where it is in the vector.
    english.paint = [paint = file.paint](Canvas& c, int frame) {
        // Must be a named object: it then lives until paint has returned, while an unnamed
        // temporary would be gone before the painting starts.
        const EnglishLettering inEnglish;
        paint(c, frame);
    };
    return english;
}

std::vector<PictureFile> buildPictures() {
    constexpr Finish kKeyed = Finish::BlueKeyed;
    std::vector<PictureFile> files = {
        whole("icon.bmp", 32, 32, Finish::Opaque, paintWindowIcon),
        // Score panel, pickups and the message window.
        whole("chara/heart_i.bmp", 30, 28, kKeyed, paintHeartPickup),
        whole("chara/huda_i.bmp", 22, 36, kKeyed, paintTalismanPickup),
        sheet("chara/up.bmp", 20, 19, 4, 1, 4, kKeyed, paintPowerUp),
        whole("bg/message.bmp", 770, 200, kKeyed, paintMessageWindow),
        whole("bg/bgscore.bmp", 249, 600, Finish::Opaque, paintScorePanel),
        whole("chara/heart.bmp", 20, 18, kKeyed, paintHeartIcon),
        whole("chara/huda.bmp", 16, 22, kKeyed, paintTalismanIcon),
        whole("chara/circle.bmp", 48, 48, kKeyed, paintSlowCircle),
        sheet("chara/number.bmp", 20, 24, 10, 1, 10, kKeyed, paintDigit),
        whole("chara/hp.bmp", 1, 10, Finish::Opaque, paintGaugeStep),
        whole("bg/cloud.bmp", kScreenW, kScreenH, Finish::Opaque, paintCloudLayer),
        whole("chara/atack.bmp", 24, 32, kKeyed, paintMainShot),
        whole("chara/atack2.bmp", 28, 10, kKeyed, paintSideShot),
        // Title and menus.
        screen("title/title.bmp", paintTitle),
        whole("title/tr.bmp", 28, 24, kKeyed, paintMenuCursor),
        screen("bg/r.bmp", paintLogo),
        screen("bg/menu.bmp", bind(paintPauseScreen, PauseScreen::Menu)),
        screen("bg/menu2.bmp", bind(paintPauseScreen, PauseScreen::AskQuit)),
        screen("bg/menu3.bmp", bind(paintPauseScreen, PauseScreen::AskTitle)),
        screen("bg/menu4.bmp", bind(paintPauseScreen, PauseScreen::Saved)),
        whole("bg/shikaku.bmp", 104, 40, kKeyed, paintYesNoSelector),
        screen("bg/setting.bmp", paintSettings),
        whole("bg/maru.bmp", 24, 24, kKeyed, paintKnob),
        screen("bg/gameover.bmp", paintGameOver),
        screen("bg/cgmode.bmp", bind(paintGalleryPage, 0)),
        screen("bg/cgmode2.bmp", bind(paintGalleryPage, 1)),
        screen("bg/bgm.bmp", paintMusicRoom),
        screen("bg/omake.bmp", paintExtras),
        screen("bg/tokuten.bmp", paintBestScores),
        whole("bg/shikaku2.bmp", 201, 151, kKeyed, paintGalleryCursor),
        // Bullets, keyed on black.
        sheet("chara/shoot10.bmp", 10, 15, 60, 1, 60, Finish::BlackKeyed,
              bind(paintSnakeSegment, 0)),
        sheet("chara/shoot11.bmp", 10, 15, 60, 1, 60, Finish::BlackKeyed,
              bind(paintSnakeSegment, 1)),
        sheet("chara/shoot12.bmp", 10, 15, 60, 1, 60, Finish::BlackKeyed,
              bind(paintSnakeSegment, 2)),
        sheet("chara/shoot13.bmp", 10, 15, 60, 1, 60, Finish::BlackKeyed,
              bind(paintSnakeSegment, 3)),
        sheet("chara/shoot14.bmp", 10, 15, 60, 1, 60, Finish::BlackKeyed,
              bind(paintSnakeSegment, 4)),
        whole("chara/danmaku.bmp", 50, 50, Finish::BlackKeyed, paintBulletPicture),
        whole("chara/nagare.bmp", 32, 32, Finish::BlackKeyed, paintStreak),
        // Talisman bomb, the fourth boss's rope and stone, explosions.
        whole("cg/t_cg.bmp", 380, 600, kKeyed, paintCutIn),
        whole("cg/aku.bmp", 300, 300, kKeyed, bind(paintSealCard, 0)),
        whole("cg/ryou.bmp", 300, 300, kKeyed, bind(paintSealCard, 1)),
        whole("cg/tai.bmp", 300, 300, kKeyed, bind(paintSealCard, 2)),
        whole("cg/san.bmp", 300, 300, kKeyed, bind(paintSealCard, 3)),
        // The rope fills its box: its pieces join into one line.
        whole("chara/rope.bmp", 10, 6, Finish::Opaque, paintRope),
        whole("chara/stone.bmp", 36, 36, kKeyed, paintStone),
        sheet("cg/bom.bmp", 512, 512, 1, 10, 10, kKeyed, paintTalismanBurst),
        sheet("cg/explosion.bmp", 240, 240, 2, 20, 40, Finish::BlueKeyedLight, paintBossExplosion),
        sheet("cg/explosion2.bmp", 160, 160, 4, 9, 35, Finish::BlueKeyedLight, paintEnemyExplosion),
        // Characters.
        sheet("chara/fireball_r.bmp", 22, 40, 3, 1, 3, kKeyed, bind(paintFireball, Flame::Red)),
        sheet("chara/fireball_b.bmp", 22, 40, 3, 1, 3, kKeyed, bind(paintFireball, Flame::Blue)),
        sheet("chara/fireball_y.bmp", 22, 40, 3, 1, 3, kKeyed, bind(paintFireball, Flame::Yellow)),
        sheet("chara/man.bmp", 25, 60, 3, 1, 3, kKeyed, paintVillager),
        sheet("chara/woman.bmp", 22, 57, 3, 1, 3, kKeyed, paintVillageWoman),
        sheet("chara/war.bmp", 19, 57, 3, 1, 3, kKeyed, paintWarrior),
        sheet("chara/boss1.bmp", 100, 86, 3, 1, 3, kKeyed, paintKoma),
        sheet("chara/boss2.bmp", 303, 198, 3, 1, 3, kKeyed, paintChitose),
        sheet("chara/boss3.bmp", 90, 197, 3, 1, 3, kKeyed, paintKonoha),
        sheet("chara/boss4.bmp", 132, 247, 3, 1, 3, kKeyed, paintChibiki),
        sheet("chara/boss5.bmp", 158, 383, 3, 1, 3, kKeyed, paintTsuzuri),
        sheet("chara/heroine.bmp", 38, 56, 3, 5, 15, kKeyed, paintHeroine),
        sheet("chara/charaicon.bmp", 19, 23, 4, 1, 4, kKeyed, paintPageCursor),
        sheet("chara/charaicon_b.bmp", 19, 23, 4, 1, 4, kKeyed, paintWaitCursor),
        whole("chara/auto.bmp", 72, 24, kKeyed, paintAutoAdvanceMark),
        // The runner.
        sheet("chara/vovu.bmp", 27, 60, 2, 1, 2, kKeyed, paintRunner),
        whole("bg/sora.bmp", kScreenW, 300, Finish::Opaque, paintRunnerSky),
        whole("chara/ana.bmp", 36, 20, kKeyed, paintRoadHole),
        whole("chara/kuu.bmp", 40, 30, kKeyed, paintCrow),
    };
    // Stages count from 0 but their files from 1, so stage 0 is bg/bg.bmp and stage 4 is
    // bg/bg5.bmp.
    for (int stage = 0; stage < 5; ++stage)
        files.push_back(screen(numbered("bg/bg", stage + 1, 2), bind(paintStageBackground, stage)));
    // Here the file number is the index itself: still 0 is cg/cg.bmp and still 1 is cg/cg1.bmp.
    for (int still = 0; still < kStillCount; ++still)
        files.push_back(screen(numbered("cg/cg", still, 1), bind(paintStill, still)));
    // Bullet images 0..9: shoot, shoot2 .. shoot9, then shoot15.
    for (int bullet = 0; bullet < kBulletKinds; ++bullet) {
        // The last image jumps to 15 because shoot10 to shoot14 are the snake sheets listed above.
        const int fileNumber = bullet < 9 ? bullet + 1 : 15;
        files.push_back(whole(numbered("chara/shoot", fileNumber, 2), bulletSize(bullet),
                              bulletSize(bullet), Finish::BlackKeyed, bind(paintBullet, bullet)));
    }
    for (const std::string& path : letteredPictures()) {
        // The size is read once per path, so variants appended by the loop are not searched in the
        // same pass. Elements are reached by index because push_back may move the vector's
        // storage, which would invalidate iterators and references.
        for (size_t i = 0, originals = files.size(); i < originals; ++i)
            if (files[i].path == path) files.push_back(englishVariant(files[i]));
    }
    return files;
}

}  // namespace

// Each entry has to match a picture's path character for character; one that matches nothing adds
// no variant and raises no error.
const std::vector<std::string>& letteredPictures() {
    static const std::vector<std::string> paths = {
        "bg/bgscore.bmp", "title/title.bmp", "bg/menu.bmp",     "bg/menu2.bmp",   "bg/menu3.bmp",
        "bg/menu4.bmp",   "bg/setting.bmp",  "bg/gameover.bmp", "bg/cgmode.bmp",  "bg/cgmode2.bmp",
        "bg/bgm.bmp",     "bg/omake.bmp",    "bg/tokuten.bmp",  "chara/auto.bmp", "cg/aku.bmp",
        "cg/ryou.bmp",    "cg/tai.bmp",      "cg/san.bmp",
    };
    return paths;
}

std::string englishVariantPath(const std::string& path) {
    return "en/" + path;
}

const std::vector<PictureFile>& pictureFiles() {
    // A function-local static is initialised once, on the first call, so the returned reference
    // stays valid for callers to hold.
    static const std::vector<PictureFile> files = buildPictures();
    return files;
}

const std::vector<SoundFile>& soundFiles() {
    // The lambda runs only for the static's first initialisation. Music comes first in the joined
    // list, sound effects after it.
    static const std::vector<SoundFile> files = [] {
        std::vector<SoundFile> all = musicFiles();
        const std::vector<SoundFile> effects = soundEffectFiles();
        all.insert(all.end(), effects.begin(), effects.end());
        return all;
    }();
    return files;
}

// The file's finish is not applied here: the returned sheet still has its transparency, and cells
// past the last frame stay empty.
Canvas paintSheet(const PictureFile& file) {
    Canvas sheet(file.frameWidth * file.across, file.frameHeight * file.down);
    for (int i = 0; i < file.count; ++i) {
        // A new canvas for each frame cuts off whatever a painter draws past the frame's edge,
        // which would otherwise spill into the next cell, and gives it a fresh Cairo state.
        Canvas frame(file.frameWidth, file.frameHeight);
        file.paint(frame, i);
        // Frames fill the grid row by row. In the enemy explosion, 160 by 160 and 4 across, frame
        // 34 has column 2 and row 8, so it goes to (320, 1280).
        sheet.paste(frame, i % file.across * file.frameWidth, i / file.across * file.frameHeight);
    }
    return sheet;
}

}  // namespace orv::gen
