#include "shell/SceneSwitch.h"

namespace orv {

void dispatchScene(GameState& g, Platform&) {
    switch (g.scene) {
        default:
            break;
    }
}

}  // namespace orv
