/*
 * Passes each music handle in the state to the platform's stopSound.
 */
#include "state/Music.h"

namespace orv {

void stopAllMusic(const GameState& g, Platform& platform) {
    for (SoundHandle bgm : g.bgmHandles) platform.stopSound(bgm);
}

}  // namespace orv
