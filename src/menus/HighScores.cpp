#include "menus/HighScores.h"

#include <cstdio>

#include "menus/MenuHighlight.h"
#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "menus/ReturnToTitle.h"

namespace orv {

namespace {

// One line per stage; the score follows the label.
const PlacedText kStageLabels[] = {
    placeText(300, 170, "一面最高得点　"), placeText(300, 230, "二面最高得点　"),
    placeText(300, 290, "三面最高得点　"), placeText(300, 350, "四面最高得点　"),
    placeText(300, 410, "五面最高得点　"),
};

void drawScores(const GameState& g, Platform& platform) {
    for (int stage = 0; stage < 5; ++stage) {
        const PlacedText& label = kStageLabels[stage];
        // The Japanese label ends in an ideographic space; the English is followed by a plain one.
        const bool english = g.language == LANGUAGE_ENGLISH;
        char line[64];
        std::snprintf(line, sizeof line, english ? "%s %d" : "%s%d",
                      (english ? label.english : label.cp932).c_str(),
                      g.stageRecords.bestScores[stage]);
        platform.drawText(label.x, label.y, line, kMenuWhite);
    }
}

}  // namespace

void runHighScoresFrame(GameState& g, Platform& platform) {
    platform.setBlend(BLEND_ALPHA, 255);
    platform.drawImage(0, 0, g.highScoresImage, false);
    setMenuFont(platform, 20, static_cast<Language>(g.language));
    drawBackButtonHighlight(platform);  // the back button is the only thing to choose
    platform.setBlend(BLEND_ALPHA, 255);
    drawScores(g, platform);

    // The countdown only asks that confirm (or Esc, which leaves too) be let go once after the
    // screen opens.
    if (platform.readPad(INPUT_KEY_PAD1) & (BTN_4 | BTN_3)) {
        if (g.scoresLock == 0) {
            playEffect(g, platform, SE_CURSOR);
            returnToTitle(g);
        }
    } else {
        g.scoresLock = 0;
    }
}

}  // namespace orv
