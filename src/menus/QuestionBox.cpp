/*
 * Draws a yes/no question as a filled, edged panel with both answers, and moves a selector between
 * them. The answers are placed from the same kAnswerYesX, kAnswerNoX and kAnswerY that the
 * selector uses, so a change to those moves both together. The selector's position belongs to the
 * caller and is passed in by reference.
 */
#include "menus/QuestionBox.h"

#include "menus/MenuSound.h"

namespace orv {

namespace {

constexpr int kPanelLeft = 220, kPanelTop = 215, kPanelRight = 580, kPanelBottom = 385;
constexpr Colour kPanelColour{22, 8, 18};
constexpr Colour kPanelEdge{170, 135, 75};
constexpr int kQuestionSize = 22;
constexpr int kAnswerSize = 22;

}  // namespace

PlacedText placeQuestion(std::string_view utf8) {
    return placeCentred(257, 264, kQuestionSize, utf8);
}

void drawQuestionPanel(Platform& platform, const PlacedText& question, Language language) {
    static const PlacedText yes = placeText(kAnswerYesX + 30, kAnswerY + 8, "はい");
    static const PlacedText no = placeText(kAnswerNoX + 17, kAnswerY + 8, "いいえ");
    platform.drawBox(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kPanelColour, true);
    platform.drawBox(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kPanelEdge, false);
    setMenuFont(platform, kQuestionSize, language);
    drawPlacedText(platform, question, kMenuWhite, language);
    setMenuFont(platform, kAnswerSize, language);
    drawPlacedText(platform, yes, kMenuWhite, language);
    drawPlacedText(platform, no, kMenuWhite, language);
}

void stepAnswerSelector(int& answerX, uint32_t pad, const GameState& g, Platform& platform) {
    platform.drawImage(answerX, kAnswerY, g.selectorImage, true);
    // Right wins when both are held. With neither, or towards the answer already chosen, target
    // equals answerX, so a held key sounds once.
    const int target = (pad & BTN_RIGHT) ? kAnswerNoX : (pad & BTN_LEFT) ? kAnswerYesX : answerX;
    if (target == answerX) return;
    playEffect(g, platform, SE_CURSOR);
    answerX = target;
}

}  // namespace orv
