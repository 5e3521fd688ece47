#include "menus/ReturnToTitle.h"

#include "story/NewGame.h"

namespace orv {

void returnToTitle(GameState& g) {
    resetForNewGame(g);  // also puts the settings screen back at its top
    g.fadeAlpha = 0;
    g.scene = SCENE_TITLE;
}

}  // namespace orv
