#include "runner/Runner.h"

#include "platform/Screen.h"
#include "runner/RetryPrompt.h"
#include "runner/RunnerCourse.h"
#include "runner/RunnerJump.h"
#include "runner/RunnerLayout.h"
#include "runner/RunnerTexts.h"
#include "state/TextFace.h"

namespace orv {

namespace {

constexpr int32_t kThemeFrame = 1;  // the frame loop counts the run's first frame as 1
constexpr int32_t kGoalFrame = 4300;
constexpr int32_t kStoryAfterRunner = 8;
constexpr int kRunnerThemeFlag = 13;  // the music room's entry of the runner's theme

constexpr int32_t kSkyWidth = kScreenWidth;
constexpr int32_t kSkyStep = 2;

constexpr int kLineFontSize = 25;
constexpr int kLineX = 10, kLineY = 10;

constexpr int32_t kWalkStep = 4;
constexpr int32_t kWalkLeftFrom = 10;    // a step left needs x 10 or more
constexpr int32_t kWalkRightUpTo = 775;  // a step right needs x 775 or less

// A run starts on the road at the start position under a fresh sky, whatever the last run left
// behind when it reached its goal.
void beginRun(GameState& g) {
    g.runnerX = kRunnerStartX;
    g.runnerY = kRunnerRoadY;
    g.runnerVY = 0;
    g.runnerAirborne = 0;
    g.skyX[0] = 0;
    g.skyX[1] = kSkyWidth;
    clearObstacles(g);
    g.runnerUnderway = 1;
}

// Two copies of the sky side by side scroll left while the run goes on.
void drawSky(GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, 255);
    for (int32_t x : g.skyX) platform.drawImage(x, 0, g.skyImage, false);
    for (int32_t& x : g.skyX) {
        if (g.runnerFailed == 0) x -= kSkyStep;
        if (x == -kSkyWidth) x = kSkyWidth;
    }
}

void drawRoad(const GameState& g, Platform& platform) {
    platform.drawBox(0, 300, kScreenWidth, kScreenHeight, kRunnerRoadColour, true);
    platform.drawBox(0, 350, kScreenWidth, 370, kRunnerLightColour, true);
    platform.drawBox(0, 0, kScreenWidth, 50, kRunnerBarColour, true);
    platform.setFontSize(kLineFontSize);
    platform.setFontFace(textFace(static_cast<Language>(g.language)));
}

// The story goes on after the run, wherever the run was started from.
void reachGoal(GameState& g) {
    g.storyChapter = kStoryAfterRunner;
    g.scene = SCENE_STORY;
    g.runnerUnderway = 0;
}

void startTheme(GameState& g, Platform& platform) {
    platform.playSound(g.bgmHandles[BGM_RUNNER], PlayType::Once);
    g.musicFlags[kRunnerThemeFlag] = 1;
    g.runnerVisible = 1;
}

void drawRunner(GameState& g, Platform& platform) {
    g.runnerSprite = g.runnerImages[g.frameCounter % 10 < 5 ? 0 : 1];
    if (g.runnerVisible == 1) platform.drawImage(g.runnerX, g.runnerY, g.runnerSprite, true);
}

void jump(GameState& g, uint32_t pad, Platform& platform) {
    RunnerJump body{g.runnerY, g.runnerVY, g.runnerAirborne};
    if (advanceJump(body, pad & BTN_1)) platform.playSound(g.seHandles[SE_JUMP], PlayType::Once);
    g.runnerY = body.y;
    g.runnerVY = body.vy;
    g.runnerAirborne = body.airborne;
}

void walk(GameState& g, uint32_t pad) {
    const bool left = pad & BTN_LEFT;
    const bool right = pad & BTN_RIGHT;
    if (left && right) return;
    if (left && g.runnerX >= kWalkLeftFrom) {
        g.runnerX -= kWalkStep;
    } else if (right && g.runnerX <= kWalkRightUpTo) {
        g.runnerX += kWalkStep;
    }
}

void run(GameState& g, Platform& platform) {
    const int32_t frame = g.frameCounter;
    if (const char* line = runnerLineAt(frame, static_cast<Language>(g.language))) {
        platform.drawText(kLineX, kLineY, line, kRunnerTextColour);
    }
    if (frame == kGoalFrame) reachGoal(g);  // the rest of this frame still runs
    if (frame == kThemeFrame) startTheme(g, platform);
    spawnScheduledObstacles(g, frame);
    moveObstacles(g, platform);
    drawRunner(g, platform);

    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    jump(g, pad, platform);
    walk(g, pad);
}

}  // namespace

void runRunnerFrame(GameState& g, Platform& platform) {
    if (g.runnerUnderway == 0) beginRun(g);
    drawSky(g, platform);
    drawRoad(g, platform);
    if (g.runnerFailed == 0) {
        run(g, platform);
    } else {
        runRetryPrompt(g, platform);
    }
    testObstacleTouches(g);
}

}  // namespace orv
