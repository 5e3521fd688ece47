#include "shell/SceneSwitch.h"

#include "menus/GameOver.h"
#include "runner/Runner.h"
#include "stage/StageFrame.h"
#include "story/StoryFrame.h"

namespace orv {

void dispatchScene(GameState& g, Platform& platform) {
    switch (g.scene) {
        case SCENE_STORY:
            runStoryFrame(g, platform);
            break;
        case SCENE_STAGE:
            runStageFrame(g, platform, runGameOverScreen);
            break;
        case SCENE_RUNNER:
            runRunnerFrame(g, platform);
            break;
        default:
            break;
    }
}

}  // namespace orv
