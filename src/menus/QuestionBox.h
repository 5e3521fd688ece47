#pragma once

#include <cstdint>
#include <string_view>

#include "menus/MenuText.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The yes/no question of the pauses: a selector under the question picture's "yes" or "no".
constexpr int kAnswerYesX = 295;
constexpr int kAnswerNoX = 428;
constexpr int kAnswerY = 317;

// One frame of the selector at `answerX`: drawn where it stands, then moved by Right (no) or
// Left (yes), with the cursor sound when it moves.
void stepAnswerSelector(int& answerX, uint32_t pad, const GameState& g, Platform& platform);

// A question with no picture of its own, placed to be drawn by drawQuestionPanel.
PlacedText placeQuestion(std::string_view utf8);

// The question in a panel of its own with "はい" and "いいえ" where the selector stands, in the
// colours of the replay caption's plate.
void drawQuestionPanel(Platform& platform, const PlacedText& question, Language language);

}  // namespace orv
