#pragma once

#include "field/Player.h"
#include "story/StageEntry.h"
#include "support/GameFixture.h"

namespace orv::test {

// The game started on the headless back end and handed over from the story to a stage.
class StageFixture : public GameFixture {
  protected:
    // Stage 1..5 at its opening dialogue, as the story's hand-over leaves it.
    void enterStage(int stage) {
        startGame();
        g.chapter = 3 * (stage - 1);
        g.playMode = PLAY_DIALOGUE;
        enterStageFromStory(g, platform);
    }

    // The opening dialogue skipped through: the field section of the stage runs from the next
    // frame on.
    void enterField(int stage) {
        enterStage(stage);
        endStageDialogue();
    }

    // The boss step without a battle running, so that nothing but the heroine and her bomb acts.
    void enterQuietBossStep(int stage) {
        enterStage(stage);
        g.chapter = 3 * (stage - 1) + 2;
        g.playMode = PLAY_BOSS;
        g.bossActive = 0;
    }
};

constexpr KeySet padButton(int button) {
    return keyBit(static_cast<Key>(KEY_PAD1 + button - 1));
}

}  // namespace orv::test
