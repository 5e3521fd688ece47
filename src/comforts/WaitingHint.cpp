/*
 * Counts the frames in which the title scene waits, fully faded in, without a key held, and draws
 * a blinking line once the count is high enough. Another scene, a later phase, an unfinished fade
 * or a held key sets the count back to zero.
 */
#include "comforts/WaitingHint.h"

#include "menus/MenuText.h"

namespace orv {

namespace {

constexpr int kIdleFrames = 180;
constexpr int kBlinkFrames = 30;  // shown, then hidden, as long each
constexpr int kFontSize = 16;
constexpr int kFadedIn = 255;
constexpr int kLastWaitingPhase = 1;  // the logo is phase 0, the warning 1
constexpr Colour kHintColour{220, 220, 220};

const PlacedText& hintLine() {
    static const PlacedText text =
        placeCentred(288, 540, kFontSize, "スペースキーを押してください");
    return text;
}

}  // namespace

bool showWaitingHint(WaitingHint& hint, const GameState& g, Platform& platform, KeySet held) {
    const bool waiting =
        g.scene == SCENE_TITLE && g.titlePhase <= kLastWaitingPhase && g.fadeAlpha >= kFadedIn;
    if (!waiting || held != 0) {
        hint.idleFrames = 0;
        return false;
    }
    ++hint.idleFrames;
    if (hint.idleFrames < kIdleFrames) return false;
    // Counts 180 to 209 draw the line and 210 to 239 skip it, since 30 / 30 % 2 is 1.
    if ((hint.idleFrames - kIdleFrames) / kBlinkFrames % 2 != 0) return false;
    platform.setBlend(BLEND_ALPHA, 255);
    const auto language = static_cast<Language>(g.language);
    setMenuFont(platform, kFontSize, language);
    drawPlacedText(platform, hintLine(), kHintColour, language);
    return true;
}

}  // namespace orv
