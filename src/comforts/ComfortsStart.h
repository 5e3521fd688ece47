#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "comforts/Comforts.h"

namespace orv {

// What of the comforts a stage attempt begins with that decides how its recorded keys act: the
// keys the last frame read, those kept from the game until let go, the scene drawn last,
// auto-advance, and the pages read so far (the history opens, scrolls and closes by how many
// there are). A kept attempt carries it, so that it plays back exactly as it was played.
struct ComfortsStart {
    KeySet previousKeys = 0;
    uint32_t previousPad = 0;
    KeySet keptUntilLetGo = 0;
    int32_t lastScene = 0;
    AutoAdvance autoAdvance;
    bool windowKept = false;  // the page on the window is among the pages already
    std::vector<std::pair<Language, PageHistory::Page>> pages;  // oldest first

    bool operator==(const ComfortsStart&) const = default;
};

ComfortsStart comfortsStartOf(const Comforts& comforts);
// Puts fresh `comforts` at `start`.
void putComfortsAt(const ComfortsStart& start, Comforts& comforts);

}  // namespace orv
