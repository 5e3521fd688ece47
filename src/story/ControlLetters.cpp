#include "story/ControlLetters.h"

#include "field/BulletPool.h"
#include "save/SaveFiles.h"
#include "state/AssetCatalogue.h"
#include "state/Language.h"
#include "state/Music.h"
#include "story/MessageWindow.h"
#include "story/NewGame.h"
#include "story/StageEntry.h"
#include "story/TextPosition.h"

namespace orv {

namespace {

// Frames the window stays hidden after a still change, a pause or a leaving letter.
constexpr int kHiddenFrames = 35;
constexpr int kMarkPauseMs = 200;
constexpr const char* kOpeningMovie = "OP.mpeg";
constexpr int kOpeningMovieFlag = 0;

// The music letters 0 to 8: the track looped from the start (-1: silence), the music room row it
// unlocks (-1: none), the id a save records to resume it, and the frames the window stays hidden.
struct MusicLetter {
    int bgm;
    int musicFlag;
    int musicId;
    int hiddenFrames;
};

constexpr MusicLetter kMusicLetters[] = {
    {-1, -1, 0, 0},                        // 0: silence
    {BGM_THEME_PIANO, -1, 1, 0},           // 1
    {BGM_FADING_MEMORY, 3, 2, 0},          // 2
    {BGM_FADING_MEMORY_STRINGS, 4, 3, 0},  // 3
    {BGM_FOREST_SPIRIT, 6, 4, 0},          // 4
    {BGM_SUNLIGHT, 8, 5, 0},               // 5
    {BGM_SAKURA, 10, 6, 0},                // 6
    {BGM_OPENING, -1, 7, 1},               // 7: the opening theme
    {BGM_RUNNER, -1, 8, 0},                // 8: the runner's theme
};

void nextRow(GameState& g) {
    g.storyRow += 1;
}

void playMusicLetter(const MusicLetter& letter, GameState& g, Platform& platform) {
    if (letter.hiddenFrames > 0) g.waitFrames = letter.hiddenFrames;
    stopAllMusic(g, platform);
    if (letter.bgm >= 0) platform.playSound(g.bgmHandles[letter.bgm], PlayType::Loop);
    if (letter.musicFlag >= 0) g.musicFlags[letter.musicFlag] = 1;
    nextRow(g);
    g.musicId = letter.musicId;
}

// A one-byte mark between characters is passed: typing goes on from the next byte.
void passMark(GameState& g) {
    g.storyColumn += 1;
    g.markCount += 1;
}

bool advanceHeld(uint32_t pad) {
    return (pad & (BTN_4 | BTN_6)) != 0;
}

// Nothing of the field may linger while the story waits to hand over to a stage.
void stopEnemiesAndBullets(GameState& g) {
    for (int i = 0; i < kEnemySlots; ++i) {
        g.enemies[i].active = 0;
        freeAllSlots(g.enemyBullets[i]);
    }
}

void handOver(GameState& g, Platform& platform, TextKind kind, uint32_t pad) {
    drawMessageLines(g, platform);
    g.holdAdvance = 1;
    if (kind == TextKind::Story) {
        stopEnemiesAndBullets(g);
        drawAtPageCursor(g, platform, g.pageCursorImages[cursorFrameIndex(g)]);
        if (advanceHeld(pad)) enterStageFromStory(g, platform);
    } else if (advanceHeld(pad)) {
        advanceStageStep(g, platform);
    }
}

// The story leaves for the credits (o) or the runner (y).
void leaveStory(GameState& g, Platform& platform, Scene scene) {
    g.holdAdvance = 1;
    stopAllMusic(g, platform);
    g.frameCounter = 0;
    resetTextPosition(g);
    g.scene = scene;
}

// The last letter of an ending: the game is recorded as cleared and the title comes back. The
// reset for a new game also ends the ending's own pause, so the next game's window shows at once.
void endGame(GameState& g, Platform& platform) {
    stopAllMusic(g, platform);
    writeUnlockFiles(g);
    g.settingsPage = 0;
    g.settingsItem = 0;
    resetForNewGame(g);
    g.fadeAlpha = 0;
    g.storyChapter = 0;
    g.stageRecords.gameCleared = 1;
    writeUnlockFiles(g);
    g.scene = SCENE_TITLE;
}

}  // namespace

int storyMusicTrack(int musicId) {
    return kMusicLetters[musicId].bgm;
}

void resumeStoryMusic(const GameState& g, Platform& platform) {
    if (g.musicId < 0 || g.musicId >= kStoryMusicIds) return;
    stopAllMusic(g, platform);
    if (const int track = storyMusicTrack(g.musicId); track >= 0) {
        platform.playSound(g.bgmHandles[track], PlayType::Loop);
    }
}

LetterResult actOnControlLetter(char byte, GameState& g, Platform& platform, TextKind kind,
                                uint32_t pad) {
    if (byte >= '0' && byte <= '8') {
        playMusicLetter(kMusicLetters[byte - '0'], g, platform);
        return LetterResult::RowMovedOn;
    }
    switch (byte) {
        case 'c':  // the next still fades in or out while the window is hidden
            drawMessageLines(g, platform);
            g.stillStep += 1;
            g.waitFrames = kHiddenFrames;
            nextRow(g);
            return LetterResult::RowMovedOn;
        case 't':
            g.holdAdvance = 1;
            g.waitFrames = kHiddenFrames;
            nextRow(g);
            return LetterResult::RowMovedOn;
        case 'm':
            // The movie ends the music, so a save made after it resumes silence.
            stopAllMusic(g, platform);
            platform.playMovie(
                letteredPath(kOpeningMovie, static_cast<Language>(g.language)).c_str());
            g.musicFlags[kOpeningMovieFlag] = 1;
            nextRow(g);
            g.musicId = 0;
            return LetterResult::RowMovedOn;
        case 'w':
            drawMessageLines(g, platform);
            if ((pad & BTN_6) == 0) platform.waitMs(kMarkPauseMs);
            passMark(g);
            return LetterResult::Acted;
        case 's':
            drawMessageLines(g, platform);
            if (kind == TextKind::Story) {
                g.cursorImage = g.waitCursorImages[cursorFrameIndex(g)];
                drawAtPageCursor(g, platform, g.cursorImage);
            }
            if (advanceHeld(pad)) passMark(g);
            return LetterResult::Acted;
        case 'g':
            handOver(g, platform, kind, pad);
            return LetterResult::Acted;
        case 'o':
            g.waitFrames = kHiddenFrames;
            leaveStory(g, platform, SCENE_CREDITS);
            return LetterResult::Acted;
        case 'y':
            leaveStory(g, platform, SCENE_RUNNER);
            g.runnerFailed = 0;
            return LetterResult::Acted;
        case 'e':
            endGame(g, platform);
            return LetterResult::Acted;
        default:
            return LetterResult::NotALetter;
    }
}

}  // namespace orv
