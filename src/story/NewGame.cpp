#include "story/NewGame.h"

#include "field/Player.h"
#include "save/PracticeRecords.h"
#include "stage/StageFrame.h"
#include "story/TextPosition.h"

namespace orv {

void resetForNewGame(GameState& g) {
    clearMessageLines(g);
    g.pauseCursorY = 240;
    g.pauseIndex = 0;
    g.confirmActive = 0;
    g.confirmCursorX = 295;
    g.titleCursorY = 38;
    g.titleMenuIndex = 0;
    resetTextPosition(g);
    g.storyChapter = 0;
    g.stillAlpha = 0;
    g.stillStep = 0;
    g.settingsPage = 0;
    g.settingsItem = 0;
    g.pageComplete = 0;
    g.gameOverActive = 0;
    g.hearts = 3;
    g.talismans = 3;
    g.playerX = kPlayerStartX;
    g.playerY = kPlayerStartY;
    g.frameCounter = 0;
    // A game that ended on a pause of the story (the ending's own) or with music playing starts
    // the next one with the window shown, its first advance taken and nothing to resume.
    g.waitFrames = 0;
    g.holdAdvance = 0;
    g.musicId = 0;
}

void rewindStage(GameState& g) {
    restartStage(g);
    clearMessageLines(g);
    resetTextPosition(g);
    g.waitFrames = 0;
    g.holdAdvance = 0;
    g.bombTimer = 0;
}

void endPractice(GameState& g) {
    keepPracticeScore(g);
    rewindStage(g);
    resetForNewGame(g);
    g.practiceStage = 0;
    g.practiceBoss = 0;
    g.practiceLock = kPracticeMenuOpening;
    g.fadeAlpha = 0;
    g.scene = SCENE_PRACTICE;
}

}  // namespace orv
