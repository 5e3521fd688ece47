/*
 * Plays the replay picked in the list on a copy of the game state, then puts back what playback
 * shares with the player's game: the random generator and the hold on save writes.
 */
#include "replay/ReplayWatch.h"

#include <iostream>
#include <string>

#include "replay/ReplayList.h"
#include "replay/ReplayPlayer.h"
#include "save/SaveFiles.h"
#include "save/WholeFileRead.h"
#include "state/AssetCatalogue.h"
#include "state/Music.h"

namespace orv {

namespace {

bool readReplay(const std::filesystem::path& path, ReplayFile& file) {
    std::string text, error;
    if (!readWholeFile(path, text)) {
        error = "cannot be read";
    } else if (parseReplay(text, file, error)) {
        return true;
    }
    std::cerr << "orvenna: " << path.string() << ": " << error << "\n";
    return false;
}

}  // namespace

bool watchRequestedReplay(GameState& g, Platform& platform, Random& random,
                          const ReplayControls& controls) {
    // The request is the row plus one: 3 means row 2, and 0 gives row -1, which has no replay.
    const ShelvedReplay* chosen = shelvedReplay(g.replayWatchRequest - 1);
    // Cleared before the early return below, so a replay that does not read is not asked for
    // again.
    g.replayWatchRequest = 0;
    g.replayLock = 1;  // the keys held as the replay ends act in the list once let go
    ReplayFile file;
    if (chosen == nullptr || !readReplay(chosen->file, file)) return false;

    const std::string fileName = chosen->file.string();
    const bool writesHeldBack = saveWritesHeldBack();
    // Taken before begin, which sets the shared generator to the recorded state.
    const std::string playersRandom = random.state();
    holdBackSaveWrites(true);
    auto watched = makeGameState();
    *watched = g;
    ReplayPlayer replay(std::move(file));
    std::string error;
    bool otherLanguage = false;
    if (replay.begin(*watched, random, error)) {
        otherLanguage = watched->language != g.language;
        if (otherLanguage) reloadImagesForLanguage(*watched, platform);
        playReplay(*watched, platform, replay, controls, fileName);
        stopAllMusic(*watched, platform);
    } else {
        std::cerr << "orvenna: " << fileName << ": " << error << "\n";
    }
    random.restore(playersRandom);
    // Goes back to the earlier setting rather than to false, so a hold already in force outlasts
    // the replay.
    holdBackSaveWrites(writesHeldBack);
    return otherLanguage;
}

}  // namespace orv
