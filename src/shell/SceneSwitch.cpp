#include "shell/SceneSwitch.h"

#include "menus/Credits.h"
#include "menus/ExtrasMenu.h"
#include "menus/Gallery.h"
#include "menus/HighScores.h"
#include "menus/MusicRoom.h"
#include "stage/StageFrame.h"

namespace orv {

void dispatchScene(GameState& g, Platform& platform) {
    switch (g.scene) {
        case SCENE_STAGE:
            runStageFrame(g, platform);
            break;
        case SCENE_CREDITS:
            runCreditsFrame(g, platform);
            break;
        case SCENE_GALLERY:
            runGalleryFrame(g, platform);
            break;
        case SCENE_MUSIC_ROOM:
            runMusicRoomFrame(g, platform);
            break;
        case SCENE_EXTRAS:
            runExtrasFrame(g, platform);
            break;
        case SCENE_HIGH_SCORES:
            runHighScoresFrame(g, platform);
            break;
        default:
            break;
    }
}

}  // namespace orv
