/*
 * Moves, animates and blinks the heroine using state kept in GameState. movePlayer picks the speed
 * and steps playerX and playerY, drawPlayer turns the held direction and frameCounter into a
 * picture at that position, and updateBlink sets the blinkHidden flag that drawPlayer obeys.
 */
#include "field/Player.h"

namespace orv {

namespace {

constexpr int kFullSpeed = 5;
constexpr int kSlowSpeed = 2;
constexpr int kFastWalkAfter = 20;  // frames of one held direction before the fast walk frames

// First frames of the rows of "chara\heroine.bmp" (three frames each).
constexpr int kStandingFrame = 0;
constexpr int kRightFrame = 3;
constexpr int kLeftFrame = 6;
constexpr int kFastWalkRowOffset = 6;

// Playfield edges, tested before a step.
constexpr int kTopEdge = 10;
constexpr int kBottomEdge = 540;
constexpr int kLeftEdge = 10;
constexpr int kRightEdge = 505;

bool slowKeyDown(Platform& platform) {
    return platform.keyDown(SCAN_LCTRL) || platform.keyDown(SCAN_LSHIFT);
}

bool slowPadButton(Platform& platform) {
    return (platform.readPad(INPUT_PAD1) & BTN_6) != 0;
}

// Walk cycle offset over 32 frames: 0, 1, 2, 1 for eight frames each.
int walkStep(int frame) {
    constexpr int kSteps[4] = {0, 1, 2, 1};
    // Frame 17 gives 17 / 8 = 2, so step 2; frame 31 gives index 3, so step 1. A negative frame
    // would index before the table.
    return kSteps[frame % 32 / 8];
}

void holdDirection(GameState& g, Platform& platform, int rowFrame) {
    // The count also grows while slowed, so letting go of the slow input after 20 frames shows the
    // fast row at once. With left held that is row 6 + 6 = 12, and walkStep then picks 12 to 14.
    g.moveHold += 1;
    g.playerFrame = rowFrame;
    if (g.moveHold > kFastWalkAfter && !slowKeyDown(platform) && !slowPadButton(platform)) {
        g.playerFrame = rowFrame + kFastWalkRowOffset;
    }
}

void drawHitMarker(const GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, 150);
    platform.drawRotated(g.playerX + kPlayerCentreX, g.playerY + kPlayerCentreY, 1.0, 0.0,
                         g.circleImage, true, false);
}

// One step along an axis unless both directions are held; the edge is tested before the step.
int stepAlong(int position, bool towardLow, bool towardHigh, int lowEdge, int highEdge, int speed) {
    if (towardLow && towardHigh) return position;
    // A position on the edge still takes a full step: from 10 at speed 5 it reaches 5, and the
    // next test stops it.
    if (towardLow && position >= lowEdge) return position - speed;
    if (towardHigh && position <= highEdge) return position + speed;
    return position;
}

}  // namespace

void drawPlayer(GameState& g, Platform& platform) {
    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    const bool left = (pad & BTN_LEFT) != 0;
    const bool right = (pad & BTN_RIGHT) != 0;
    if (left == right) {
        g.moveHold = 0;
        g.playerFrame = kStandingFrame;
    } else {
        holdDirection(g, platform, left ? kLeftFrame : kRightFrame);
    }
    g.playerFrame += walkStep(g.frameCounter);

    platform.setBlend(BLEND_ALPHA, 256);
    g.playerSprite = g.heroineImages[g.playerFrame];
    if (g.blinkHidden == 0) platform.drawImage(g.playerX, g.playerY, g.playerSprite, true);
}

void movePlayer(GameState& g, Platform& platform) {
    g.miko_speed = kFullSpeed;
    if (slowKeyDown(platform)) {
        g.miko_speed = kSlowSpeed;
        // This leaves the blend at 150, which is why drawPlayer sets its own before drawing.
        drawHitMarker(g, platform);
    }
    if (slowPadButton(platform)) {
        g.miko_speed = kSlowSpeed;
        drawHitMarker(g, platform);
    }

    const uint32_t pad = platform.readPad(INPUT_KEY_PAD1);
    g.playerY =
        stepAlong(g.playerY, pad & BTN_UP, pad & BTN_DOWN, kTopEdge, kBottomEdge, g.miko_speed);
    g.playerX =
        stepAlong(g.playerX, pad & BTN_LEFT, pad & BTN_RIGHT, kLeftEdge, kRightEdge, g.miko_speed);
}

void updateBlink(GameState& g) {
    if (g.invulnerableFrames > 0) {
        g.invulnerableFrames -= 1;
        // Tested after the decrement, so counts 2, 1, 0 give shown, hidden, shown, and the last
        // frame always ends visible.
        g.blinkHidden = g.invulnerableFrames % 3 == 1 ? 1 : 0;
    }
}

}  // namespace orv
