#include "shell/StartingPoint.h"

#include "boss/BossBattle.h"
#include "save/PracticeRecords.h"
#include "stage/SpawnScripts.h"
#include "state/Music.h"
#include "story/NewGame.h"
#include "story/StageEntry.h"
#include "story/StoryStill.h"

namespace orv {

namespace {

constexpr int kMainStoryChapters = 6;
constexpr int kChapterAfterLastStage = 15;
constexpr int kFullHearts = 3;
constexpr int kFullTalismans = 3;
// Every stage opens with no power. A boss is met with what the field before it yields to a
// player who takes what it drops: past the step that adds the outer streams.
constexpr int kBossPracticePower = 30;

void enterStageStep(GameState& g, Platform& platform, int chapter) {
    g.chapter = chapter;
    g.playMode = PLAY_DIALOGUE;
    enterStageFromStory(g, platform);
}

}  // namespace

void startAtStage(GameState& g, Platform& platform, int stage) {
    enterStageStep(g, platform, 3 * (stage - 1));
}

void startAtBoss(GameState& g, Platform& platform, int boss) {
    enterStageStep(g, platform, 3 * (boss - 1) + 1);
    g.frameCounter = kBossEntryFrame;
    enterBossBattle(g, boss - 1);
}

void startAtStory(GameState& g, Platform& platform, int storyChapter) {
    resetForNewGame(g);
    g.storyChapter = storyChapter;
    g.stillStep = firstStillStep(storyChapter);
    // Chapter k of the main story leads into stage k + 1; the epilogue and the runner's chapters
    // come after the last stage.
    g.chapter = storyChapter < kMainStoryChapters ? 3 * storyChapter : kChapterAfterLastStage;
    g.playMode = PLAY_DIALOGUE;
    // A new game comes from the title with its theme playing; every other chapter begins after
    // the music has been stopped (by a stage's closing dialogue, the credits or the extras menu).
    stopAllMusic(g, platform);
    if (storyChapter == 0) platform.playSound(g.bgmHandles[BGM_THEME_PIANO], PlayType::Loop);
    g.scene = SCENE_STORY;
}

void startPractice(GameState& g, Platform& platform, int stage, bool boss) {
    stopAllMusic(g, platform);
    resetForNewGame(g);
    g.practiceRequest = 0;
    g.practiceStage = stage;
    g.practiceBoss = boss ? 1 : 0;
    g.hearts = kFullHearts;
    g.talismans = kFullTalismans;
    if (boss) {
        startAtBoss(g, platform, stage);
        g.power = kBossPracticePower;
    } else {
        startAtStage(g, platform, stage);
    }
}

void startRequestedPractice(GameState& g, Platform& platform) {
    const int request = g.practiceRequest;
    g.practiceRequest = 0;
    if (request < 1 || request > 2 * kStages) return;
    const int stage = (request - 1) % kStages + 1;
    if (practiceReached(g.stageRecords, stage))
        startPractice(g, platform, stage, request > kStages);
}

}  // namespace orv
