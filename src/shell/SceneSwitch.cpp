#include "shell/SceneSwitch.h"

#include "stage/StageFrame.h"
#include "story/StoryFrame.h"

namespace orv {

void dispatchScene(GameState& g, Platform& platform) {
    switch (g.scene) {
        case SCENE_STORY:
            runStoryFrame(g, platform);
            break;
        case SCENE_STAGE:
            runStageFrame(g, platform);
            break;
        default:
            break;
    }
}

}  // namespace orv
