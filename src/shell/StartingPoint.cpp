#include "shell/StartingPoint.h"

#include "boss/BossBattle.h"
#include "stage/SpawnScripts.h"
#include "story/StageEntry.h"

namespace orv {

namespace {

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

}  // namespace orv
