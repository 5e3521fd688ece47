#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// The keys that choose the language where the switch is shown. On the title, whose menu runs up
// and down, the left and right arrows (and the pad's left and right) choose too; on the settings
// screen, where left and right move the sliders, only these do.
enum class SwitchKeys { Arrows, PageKeysOnly };

// The language switch, "← 日本語  English →", drawn at (x, y) over the title menu or the settings
// screen. Page Up or the pad's left shoulder button picks Japanese, Page Down or its right
// shoulder English; the choice shows at once and is kept for the next start.
void runLanguageSwitch(GameState& g, Platform& platform, int x, int y, SwitchKeys keys);

}  // namespace orv
