#include "menus/QuestionBox.h"

#include "menus/MenuSound.h"

namespace orv {

void stepAnswerSelector(int& answerX, uint32_t pad, const GameState& g, Platform& platform) {
    platform.drawImage(answerX, kAnswerY, g.selectorImage, true);
    const int target = (pad & BTN_RIGHT) ? kAnswerNoX : (pad & BTN_LEFT) ? kAnswerYesX : answerX;
    if (target == answerX) return;
    playEffect(g, platform, SE_CURSOR);
    answerX = target;
}

}  // namespace orv
