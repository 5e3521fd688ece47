#include "story/StageEntry.h"

#include <algorithm>

#include "boss/BossBattle.h"
#include "field/Player.h"
#include "save/SaveFiles.h"
#include "stage/StageFrame.h"
#include "story/NewGame.h"
#include "story/TextEngine.h"
#include "story/TextPosition.h"
#include "story/TextTable.h"

namespace orv {

namespace {

constexpr int kMinHearts = 3;
constexpr int kMinTalismans = 3;
constexpr int kLastChapter = 15;

enum class StepKind { None, Field, Boss, StageClear };

// What a new stage step starts: its mode, the music played once from the start and the music
// room entry it unlocks (-1 for none).
struct StageStep {
    StepKind kind;
    int bgm;
    int musicFlag;
};

constexpr StageStep kStageSteps[kLastChapter + 1] = {
    {StepKind::None, -1, -1},          // 0: never entered by an advance
    {StepKind::Field, BGM_FIELD, 12},  // 1: stage 1 field
    {StepKind::Boss, BGM_BOSS_1, 5},   // 2: stage 1 boss
    {StepKind::StageClear, -1, -1},    // 3: stage 1 cleared
    {StepKind::Field, BGM_FIELD, -1},  // 4: stage 2 field
    {StepKind::Boss, BGM_BOSS_2, 11},  // 5: stage 2 boss
    {StepKind::StageClear, -1, -1},    // 6: stage 2 cleared
    {StepKind::Field, BGM_FIELD, -1},  // 7: stage 3 field
    {StepKind::Boss, BGM_BOSS_3, 9},   // 8: stage 3 boss
    {StepKind::StageClear, -1, -1},    // 9: stage 3 cleared
    {StepKind::Field, BGM_FIELD, -1},  // 10: stage 4 field
    {StepKind::Boss, BGM_BOSS_4, 7},   // 11: stage 4 boss
    {StepKind::StageClear, -1, -1},    // 12: stage 4 cleared
    {StepKind::Field, BGM_FIELD, -1},  // 13: stage 5 field
    {StepKind::Boss, BGM_BOSS_5, 2},   // 14: stage 5 boss
    {StepKind::StageClear, -1, -1},    // 15: stage 5 cleared
};

void clearStage(GameState& g) {
    if (g.practiceStage != 0) {
        endPractice(g);
        return;
    }
    const int stage = g.chapter / kStepsPerStage;
    g.storyChapter = stage;
    int& best = g.stageRecords.bestScores[stage - 1];
    best = std::max(best, g.score);
    writeUnlockFiles(g);
    restartStage(g);
    g.scene = SCENE_STORY;
}

}  // namespace

void enterStageFromStory(GameState& g, Platform& /*platform*/) {
    g.frameCounter = 0;
    g.savedStageFrame = 0;
    resetTextPosition(g);
    // With advance and skip held together the last story page is not cleared by the key that
    // hands over; the opening dialogue starts on an empty window all the same.
    clearMessageLines(g);
    g.playerX = kPlayerStartX;
    g.playerY = kPlayerStartY;
    g.backgroundAlpha = 0;
    g.cloudAlpha = 0;
    g.power = 0;
    g.blinkHidden = 0;
    g.bombTimer = 0;
    g.gameOverIndex = 0;
    g.score = 0;
    g.bossExplosion = kBossExplosionFrames;
    g.hearts = std::max(g.hearts, kMinHearts);
    g.talismans = std::max(g.talismans, kMinTalismans);
    g.scene = SCENE_STAGE;
}

void advanceStageStep(GameState& g, Platform& platform) {
    clearMessageLines(g);
    g.frameCounter = g.savedStageFrame;
    resetTextPosition(g);
    g.chapter += 1;
    if (g.chapter < 0 || g.chapter > kLastChapter) return;

    const StageStep& step = kStageSteps[g.chapter];
    switch (step.kind) {
        case StepKind::Field:
            g.playMode = PLAY_FIELD;
            break;
        case StepKind::Boss:
            g.playMode = PLAY_BOSS;
            break;
        case StepKind::StageClear:
            clearStage(g);
            break;
        case StepKind::None:
            break;
    }
    if (step.bgm >= 0) platform.playSound(g.bgmHandles[step.bgm], PlayType::Once);
    // The music room opens to what a real run has heard.
    if (step.musicFlag >= 0 && g.practiceStage == 0) g.musicFlags[step.musicFlag] = 1;
}

void runStageDialogue(GameState& g, Platform& platform) {
    if (g.savedStageFrame == 0) g.savedStageFrame = g.frameCounter;

    runMessageWindow(g, platform, dialogueTable(g.language));
}

}  // namespace orv
