#include "story/StoryFrame.h"

#include "story/StoryStill.h"
#include "story/TextEngine.h"

namespace orv {

void runStoryFrame(GameState& g, Platform& platform, const TextTable& table) {
    // Esc on a complete page opens the pause menu from the next frame; this frame still runs.
    if ((platform.readPad(INPUT_KEY_PAD1) & BTN_3) != 0 && g.pageComplete == 1) {
        g.pauseFade = 0;
        g.scene = SCENE_PAUSE;
    }
    drawStoryStill(g, platform);
    runMessageWindow(g, platform, table);
}

void runStoryFrame(GameState& g, Platform& platform) {
    runStoryFrame(g, platform, storyTable(g.language));
}

}  // namespace orv
