#include "shell/StartingPoint.h"

#include "boss/BossBattle.h"
#include "stage/SpawnScripts.h"
#include "state/Music.h"
#include "story/NewGame.h"
#include "story/StageEntry.h"
#include "story/StoryStill.h"

namespace orv {

namespace {

constexpr int kMainStoryChapters = 6;
constexpr int kChapterAfterLastStage = 15;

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

}  // namespace orv
