#include "field/Player.h"

namespace orv {

namespace {

constexpr int kMainGroup = 0;
constexpr int kMainSlots = 5;
constexpr int kSideSlots = 10;
constexpr int kMainReload = 8;
constexpr int kSideReload = 3;
constexpr int kShotStepY = 20;
constexpr int kTwoSideStreams = 10;   // power needed for groups 1 and 2
constexpr int kFourSideStreams = 30;  // power needed for groups 3 and 4 as well

// How each side group flies: sideways step per frame and the angle its talisman is drawn at.
struct SideStream {
    int stepX;
    double angle;
};
constexpr SideStream kSideStreams[5] = {{}, {-5, 1.2}, {5, 1.9}, {-10, 1.2}, {10, 1.9}};

// The main countdown lives in slot 0 of group 0, the one shared by all side streams in slot 0
// of group 1.
int& mainCountdown(GameState& g) {
    return g.playerShots[kMainGroup][0].cooldown;
}
int& sideCountdown(GameState& g) {
    return g.playerShots[1][0].cooldown;
}

PlayerShot* freeSlot(PlayerShot* group, int slots) {
    for (int i = 0; i < slots; ++i) {
        if (group[i].active == 0) return &group[i];
    }
    return nullptr;
}

void fireMainShot(GameState& g, Platform& platform) {
    if (PlayerShot* shot = freeSlot(g.playerShots[kMainGroup], kMainSlots)) {
        platform.playSound(g.seHandles[SE_HEROINE_FIRE], PlayType::Once);
        shot->x = g.playerX + 7;
        shot->y = g.playerY - 17;
        shot->active = 1;
    }
}

void fireSideStreams(GameState& g, int firstGroup, int lastGroup) {
    for (int group = firstGroup; group <= lastGroup; ++group) {
        if (PlayerShot* shot = freeSlot(g.playerShots[group], kSideSlots)) {
            shot->x = g.playerX + 18;
            shot->y = g.playerY + 17;
            shot->active = 1;
        }
    }
}

void moveMainShots(GameState& g, Platform& platform) {
    for (int i = 0; i < kMainSlots; ++i) {
        PlayerShot& shot = g.playerShots[kMainGroup][i];
        if (shot.active != 1) continue;
        platform.setBlend(BLEND_ALPHA, 256);
        platform.drawImage(shot.x, shot.y, shot.image, true);
        shot.y -= kShotStepY;
        if (shot.y <= 0) shot.active = 0;
    }
}

void moveSideShots(GameState& g, Platform& platform) {
    for (int i = 0; i < kSideSlots; ++i) {
        platform.setBlend(BLEND_ALPHA, 256);
        for (int group = 1; group <= 4; ++group) {
            PlayerShot& shot = g.playerShots[group][i];
            if (shot.active != 1) continue;
            shot.x += kSideStreams[group].stepX;
            shot.y -= kShotStepY;
            platform.drawRotated(shot.x, shot.y, 1.0, kSideStreams[group].angle, shot.image, true,
                                 true);
            if (shot.y <= 0 || shot.y >= 600 || shot.x <= 0 || shot.x >= 650) shot.active = 0;
        }
    }
}

}  // namespace

void firePlayerShots(GameState& g, Platform& platform) {
    const bool shooting = (platform.readPad(INPUT_KEY_PAD1) & BTN_1) != 0;

    // The countdown restarts even when all five slots are taken, so the cadence never changes.
    if (shooting && mainCountdown(g) == 0) {
        fireMainShot(g, platform);
        mainCountdown(g) = kMainReload;
    }
    if (mainCountdown(g) > 0) mainCountdown(g) -= 1;
    moveMainShots(g, platform);

    if (shooting && sideCountdown(g) == 0 && g.power >= kTwoSideStreams) {
        fireSideStreams(g, 1, 2);
        sideCountdown(g) = kSideReload;
        if (g.power >= kFourSideStreams) fireSideStreams(g, 3, 4);
    }
    if (sideCountdown(g) > 0) sideCountdown(g) -= 1;
    moveSideShots(g, platform);
}

}  // namespace orv
