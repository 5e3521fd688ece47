#include "shell/SceneSwitch.h"

#include "stage/StageFrame.h"

namespace orv {

void dispatchScene(GameState& g, Platform& platform) {
    switch (g.scene) {
        case SCENE_STAGE:
            runStageFrame(g, platform);
            break;
        default:
            break;
    }
}

}  // namespace orv
