/*
 * Runs one frame of the scene that g.scene names. Scenes known here are called directly from the
 * switch; others are looked up in a table that handOverScene fills, so a handler must be handed
 * over before its scene is entered. The scene is read before the handler runs, so a change the
 * handler makes to it counts from the next call.
 */
#include "shell/SceneSwitch.h"

#include "menus/Credits.h"
#include "menus/ExtrasMenu.h"
#include "menus/Gallery.h"
#include "menus/GameOver.h"
#include "menus/HighScores.h"
#include "menus/MusicRoom.h"
#include "menus/PauseMenu.h"
#include "menus/PracticeMenu.h"
#include "menus/SettingsScreen.h"
#include "menus/Title.h"
#include "runner/Runner.h"
#include "stage/StageFrame.h"
#include "story/StageEntry.h"
#include "story/StoryFrame.h"

namespace orv {

namespace {

constexpr int kMostScenes = 16;

// The static table starts with every entry null and lasts for the whole run. The index is not
// checked here, so it must be from 0 to 15.
SceneHandler& upperScene(int scene) {
    static SceneHandler handlers[kMostScenes] = {};
    return handlers[scene];
}

}  // namespace

void handOverScene(Scene scene, SceneHandler handler) {
    upperScene(scene) = handler;
}

void dispatchScene(GameState& g, Platform& platform) {
    switch (g.scene) {
        case SCENE_STORY:
            runStoryFrame(g, platform);
            break;
        case SCENE_STAGE:
            runStageFrame(g, platform,
                          {.dialogue = runStageDialogue, .gameOver = runGameOverScreen});
            break;
        case SCENE_RUNNER:
            runRunnerFrame(g, platform);
            break;
        case SCENE_TITLE:
            runTitleScene(g, platform);
            break;
        case SCENE_PAUSE:
            runPauseMenu(g, platform);
            break;
        case SCENE_SETTINGS:
            runSettingsScreen(g, platform);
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
        case SCENE_PRACTICE:
            runPracticeMenu(g, platform);
            break;
        default:
            // Scene 0, a value outside the table and a scene with no handler run nothing; the
            // range is tested before the table is read.
            if (g.scene > 0 && g.scene < kMostScenes && upperScene(g.scene) != nullptr) {
                upperScene(g.scene)(g, platform);
            }
            break;
    }
}

}  // namespace orv
