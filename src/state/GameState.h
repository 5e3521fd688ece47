#pragma once

#include <cstdint>
#include <memory>

#include "platform/Platform.h"

namespace orv {

enum Scene : int32_t {
    SCENE_STORY = 1,
    SCENE_STAGE = 2,
    SCENE_TITLE = 3,
    SCENE_PAUSE = 4,
    SCENE_SETTINGS = 5,
    SCENE_CREDITS = 6,
    SCENE_GALLERY = 7,
    SCENE_MUSIC_ROOM = 8,
    SCENE_EXTRAS = 9,
    SCENE_HIGH_SCORES = 10,
    SCENE_RUNNER = 11,
    SCENE_PRACTICE = 12,
    SCENE_REPLAYS = 13,
};

enum PlayMode : int32_t { PLAY_FIELD = 0, PLAY_DIALOGUE = 1, PLAY_BOSS = 2 };

// Music tracks, by their place in the BGM table.
enum Bgm : int32_t {
    BGM_THEME_PIANO = 0,
    BGM_FADING_MEMORY = 1,
    BGM_FADING_MEMORY_STRINGS = 2,
    BGM_SAKURA = 3,
    BGM_FOREST_SPIRIT = 4,
    BGM_SUNLIGHT = 5,
    BGM_BOSS_5 = 6,
    BGM_BOSS_1 = 7,
    BGM_BOSS_2 = 8,
    BGM_BOSS_3 = 9,
    BGM_FIELD = 10,
    BGM_BOSS_4 = 11,
    BGM_OPENING = 12,
    BGM_RUNNER = 13,
    BGM_COUNT = 14,
};

// Sound effects, numbered from 1 as the SE table does.
enum Se : int32_t {
    SE_ENEMY_FIRE = 1,
    SE_ENEMY_DESTROYED = 2,
    SE_HEROINE_FIRE = 3,
    SE_PICKUP = 4,
    SE_HEROINE_HIT = 5,
    SE_SMALL_PICKUP = 6,
    SE_BOSS_FIRE = 7,
    SE_BOSS_EXPLOSION = 8,
    SE_TALISMAN = 9,
    SE_EXORCISM = 10,
    SE_FINISHER = 11,
    SE_CURSOR = 12,
    SE_CANCEL = 13,
    SE_CONFIRM = 14,
    SE_JUMP = 15,
    SE_LAST = 15,
};

// A run flies five stages of three steps each (`chapter`): the field, the boss, the clear.
constexpr int kStages = 5;
constexpr int kStepsPerStage = 3;

constexpr int kEnemySlots = 20;
constexpr int kBulletPoolSize = 9000;

// A draw scale on a grid of 0.0001, kept as an integer count of ten-thousandths so that steps of
// 0.01 and 0.05 land on exactly 1.0. Enemies and the boss fire and can be hit only at exactly 1.0.
struct Scale {
    int32_t tenThousandths = 0;

    static constexpr Scale fromUnits(int32_t units) { return {units * 10000}; }
    constexpr double value() const { return tenThousandths / 10000.0; }
    constexpr bool isOne() const { return tenThousandths == 10000; }
    constexpr bool operator==(const Scale&) const = default;
};

// --- Records of slots ---------------------------------------------------------------------------

// A bullet of an enemy pool or of the boss pool (the general object record, bullet view).
struct Bullet {
    double x, y;
    double stepX, stepY;
    double driftX, driftY;
    double dirX, dirY;
    double turnX, turnY;
    double angle;
    double angle2;
    double speed;
    ImageHandle imageHandle;
    int32_t kind;
    ImageHandle shownImage;
    int32_t image, image2;
    int32_t randA, randB;
    double scale;
    int32_t age;
    int32_t active;
};

// A pool of bullet slots. New bullets take the lowest slot whose `active` is not 1.
// `liveEnd` is one past the highest slot that may be live: every slot from `liveEnd` on has
// `active` 0, so passes over live bullets stop there instead of visiting all 9000 slots.
struct BulletPool {
    Bullet slots[kBulletPoolSize];
    int32_t liveEnd;
};

struct Enemy {
    ImageHandle sprite;
    double x, y;
    double stepX, stepY;
    int32_t form;
    int32_t kind;
    int32_t bulletImage;
    int32_t pattern;
    Scale scale;
    int32_t age;
    int32_t animFrame;
    int32_t explosion;
    int32_t active;
    int32_t cooldown;
    int32_t hp;
    int32_t points;
    int32_t flash;
};

struct PlayerShot {
    int32_t x, y;
    ImageHandle image;
    int32_t active;
    int32_t cooldown;
};

struct Item {
    double x, y;
    int32_t type;  // 0 heart, 1 talisman
    int32_t active;
};

struct PowerUp {
    double x, y;
    int32_t dx, dy;
    int32_t flip;
    int32_t animFrame;
    int32_t active;
};

struct SpawnTemplate {
    double x, y;
    int32_t form;
    int32_t kind;
    int32_t bulletImage;
    int32_t pattern;
    Scale scale;
};

struct ItemDrop {
    double x, y;
    int32_t type;
};

struct ScrollLayer {
    int32_t y;
    ImageHandle image;
};

struct RopePoint {
    double x, y, angle;
};

struct Stone {
    double x, y;
    double stepX, stepY;
    double heading;
    double toHand[2];
    double speed;
    double drawScale;
    int32_t trailFade;
    int32_t stoneReady;
    int32_t bounced;
};

struct Obstacle {
    int32_t x;
    int32_t kind;  // 1 hole, 2 flyer
    int32_t active;
};

// --- Save records (laid out exactly as their files)
// -----------------------------------------------

struct Settings {
    int32_t windowMode;
    int32_t bgmVolume;
    int32_t textWaitMs;
    int32_t bgmSliderX;
    int32_t seSliderX;
    int32_t speedMarkerX;
    int32_t seVolume;
};

struct SaveSlot {
    int32_t storyRow;
    int32_t stillStep;
    int32_t musicId;
    int32_t chapter;
    int32_t storyChapter;
    int32_t scene;
};

struct StageRecords {
    int32_t bestScores[kStages];
    int32_t gameCleared;
};

// The practice menu's lock as the menu opens: its first frame stops the music.
constexpr int32_t kPracticeMenuOpening = 2;
// The replay list's lock as the list opens: its first frame reads the kept replays' headers.
constexpr int32_t kReplayListOpening = 2;

constexpr int kMusicFlagCount = 14;
constexpr int kCgFlagCount = 16;
constexpr int kMessageLineBytes = 256;

// All game state: one record, created zero-filled once. Pools are fixed arrays; nothing in it is
// allocated during play.
struct GameState {
    // Shell.
    int32_t scene;
    int32_t quitRequested;
    int32_t frameCounter;
    int32_t fadeAlpha;
    int32_t pauseFade;
    int32_t pageComplete;
    int32_t gameOverActive;

    // Save files.
    Settings settings;
    SaveSlot saveSlot;
    int32_t musicFlags[kMusicFlagCount];
    int32_t cgFlags[kCgFlagCount];
    StageRecords stageRecords;
    // The language the player reads (a Language), kept in a file of its own.
    int32_t language;

    // Text reader and message window.
    int32_t storyRow;
    int32_t storyColumn;
    int32_t typedChars;
    int32_t lineNumber;
    int32_t cursorColumn;
    int32_t rowLength;
    int32_t markCount;
    char messageLines[5][kMessageLineBytes];  // code page 932
    int32_t waitFrames;
    int32_t holdAdvance;
    int32_t cursorFrame;
    ImageHandle cursorImage;
    int32_t musicId;

    // Story sequencer and stills.
    int32_t storyChapter;
    int32_t stillStep;
    int32_t stillAlpha;
    int32_t savedStageFrame;

    // Stage frame.
    int32_t chapter;
    int32_t playMode;
    ScrollLayer backgroundLayers[kStages][2];
    ScrollLayer cloudLayers[2];
    int32_t backgroundAlpha;
    int32_t cloudAlpha;

    // Heroine.
    int32_t playerX, playerY;
    int32_t hearts;
    int32_t talismans;
    int32_t score;
    int32_t power;
    int32_t invulnerableFrames;
    int32_t blinkHidden;
    int32_t playerFrame;
    int32_t moveHold;
    ImageHandle playerSprite;
    int32_t miko_speed;
    PlayerShot playerShots[5][10];
    int32_t bombTimer;
    int32_t cutInX;
    int32_t bombFrame;

    // Enemies, spawn scripts and pickups.
    Enemy enemies[kEnemySlots];
    BulletPool enemyBullets[kEnemySlots];
    SpawnTemplate spawnTemplate;
    ItemDrop itemDrop;
    Item item;
    PowerUp powerUps[kEnemySlots][5];

    // Boss battle.
    int32_t bossIndex;
    int32_t bossActive;
    double bossX, bossY;
    int32_t bossTimer;
    int32_t bossHp;
    int32_t bossFlash;
    Scale bossScale;
    int32_t bossFrame;
    ImageHandle bossSprite;
    int32_t bossExplosion;
    int32_t bossCooldown[6];
    int32_t bossColour;
    int32_t bossColour2;
    ImageHandle bossBulletImage;
    double bossStepX, bossStepY;
    BulletPool bossBullets;

    // Fourth boss: rope, stone and snakes.
    RopePoint rope[51];
    double ropeParam;
    Stone stone;
    Bullet snakes[5][6][60];

    // Fifth boss: bullet pictures.
    int32_t bitmapRow;
    int32_t bitmapColumn;
    int32_t bitmapCell;
    int32_t pixelRed;
    int32_t pictureGrid[50][50];

    // Title.
    int32_t titlePhase;
    int32_t titleMenuIndex;
    int32_t titleCursorY;
    int32_t menuRepeat;
    int32_t noSaveTimer;

    // Pause menu.
    int32_t pauseIndex;
    int32_t pauseCursorY;
    int32_t pauseRepeat;
    int32_t pauseNotice;
    ImageHandle pauseBackground;
    int32_t confirmActive;
    int32_t confirmCursorX;
    int32_t confirmQuits;
    int32_t confirmLock;

    // Settings screen.
    int32_t settingsItem;
    int32_t settingsPage;
    int32_t settingsLock;
    int32_t settingsRepeat;
    int32_t volumeRow;
    int32_t speedRepeat;
    int32_t speedLevel;
    int32_t appliedWindowMode;
    int32_t settingsCursorX, settingsCursorY;
    int32_t musicKnobAlpha, effectsKnobAlpha, speedMarkerAlpha;

    // Extras, best scores and credits.
    int32_t extrasIndex;
    int32_t extrasOnBack;
    int32_t extrasBarY;
    int32_t extrasLock;
    int32_t galleryLock, musicRoomLock, scoresLock;
    int32_t creditsTimer;

    // Practice: the menu, and the practice being played (none while practiceStage is 0).
    int32_t practiceItem;     // the menu's chosen line: stages 1-5, then bosses 1-5
    int32_t practiceLock;     // kPracticeMenuOpening, then 1 until confirm is let go, then 0
    int32_t practiceRepeat;   // the menu cursor's key repeat
    int32_t practiceRequest;  // a chosen line plus one, for the shell to start; 0 for none
    int32_t practiceStage;    // the stage practised, 1-5
    int32_t practiceBoss;     // 1 when the practice began at the stage's boss

    // Replay list: the kept replays, watched and deleted from the title.
    int32_t replayRow;           // the chosen row, newest first
    int32_t replayTop;           // the first row on screen
    int32_t replayLock;          // kReplayListOpening, then 1 until confirm, Esc or delete is
                                 // let go, then 0
    int32_t replayRepeat;        // the cursor's key repeat
    int32_t replayAsking;        // 1 while the delete question is open
    int32_t replayAnswerX;       // the question's selector, under "yes" or "no"
    int32_t replayWatchRequest;  // the chosen row plus one, to be watched; 0 for none

    // Gallery and music room.
    int32_t galleryPage;
    int32_t galleryCursor;
    int32_t galleryMode;
    int32_t galleryViewing;
    int32_t musicIndex;
    int32_t musicOnBack;
    int32_t musicBarY;

    // Game over.
    int32_t gameOverIndex;
    int32_t gameOverRepeat;

    // Runner mini-game.
    int32_t runnerX, runnerY;
    int32_t runnerVY;
    int32_t runnerAirborne;
    int32_t runnerVisible;
    int32_t runnerFailed;
    int32_t runnerChoice;
    int32_t skyX[2];
    ImageHandle runnerSprite;
    Obstacle obstacles[20];
    int32_t nextObstacleKind;
    int32_t runnerUnderway;  // 1 from a run's first frame until its goal or give-up

    // Test support: set only by tests, never by input, a setting or a file. While 1 nothing
    // hurts the heroine, so a bot can play the whole game through.
    int32_t heroineHitsOff;

    // Asset handles, filled by the catalogue (pictures drawn from several places).
    ImageHandle heartItemImage, talismanItemImage;
    ImageHandle upImages[4];
    ImageHandle messageImage;
    ImageHandle scorePanelImage;
    ImageHandle heartImage, talismanImage;
    ImageHandle circleImage;
    ImageHandle numberImages[10];
    ImageHandle hpGaugeImage;
    ImageHandle titleImage;
    ImageHandle menuCursorImage;
    ImageHandle logoImage;
    ImageHandle pauseMenuImages[4];  // menu, exit question, title question, saved notice
    ImageHandle selectorImage;
    ImageHandle settingsImage;
    ImageHandle knobImage;
    ImageHandle gameOverImage;
    ImageHandle cgImages[20];  // 0..15 gallery pictures, 16..19 stills without a gallery entry
    ImageHandle galleryPageImages[2];
    ImageHandle musicRoomImage;
    ImageHandle extrasImage;
    ImageHandle highScoresImage;
    ImageHandle galleryCursorImage;
    ImageHandle bulletImages[10];
    ImageHandle danmakuImage;
    ImageHandle snakeImages[5][60];
    ImageHandle nagareImage;
    ImageHandle talismanCutInImage;
    ImageHandle exorcismImages[4];  // aku, ryou, tai, san
    ImageHandle ropeImage, stoneImage;
    ImageHandle bombImages[10];
    ImageHandle explosionImages[40];
    ImageHandle enemyExplosionImages[35];
    ImageHandle enemyImages[6][3];  // by enemy form
    ImageHandle bossImages[15];
    ImageHandle heroineImages[15];
    ImageHandle pageCursorImages[4];
    ImageHandle waitCursorImages[4];
    ImageHandle runnerImages[2];
    ImageHandle skyImage, holeImage, flyerImage;
    SoundHandle bgmHandles[BGM_COUNT];
    SoundHandle seHandles[SE_LAST + 1];  // by SE number; entry 0 unused
};

// A zero-filled state holding the values every field has when the program starts.
std::unique_ptr<GameState> makeGameState();

}  // namespace orv
