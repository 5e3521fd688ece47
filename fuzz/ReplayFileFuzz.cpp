// Stage replays, as players share them: any file either begins a replay or is refused with one
// line saying why; a start state that is taken is written back by the game exactly as it reads.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "platform/Random.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"
#include "state/StateDump.h"

namespace {

// One state for every input, put back to a started game's before each input that reaches it:
// making a fresh state of 30 MB for each held the fuzzer to about ten inputs a second.
orv::GameState& freshState() {
    static const auto fresh = orv::makeGameState();
    static const auto state = orv::makeGameState();
    *state = *fresh;
    return *state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orv;
    using orv::fuzz::require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReplayFile file;
    std::string error;
    if (!parseReplay(text, file, error)) {
        require(!error.empty() && error.find('\n') == std::string::npos,
                "a refused file is named in one line");
        return 0;
    }
    ReplayFile again;
    require(parseReplay(formatReplay(file), again, error), "a replay written back reads");
    require(again.header.date == file.header.date && again.header.score == file.header.score &&
                again.header.frames == file.header.frames && again.startState == file.startState &&
                again.idleSlots == file.idleSlots && again.comforts == file.comforts,
            "a replay written back says the same");

    GameState& state = freshState();
    Random random(1);
    ReplayPlayer replay(file);
    if (!replay.begin(state, random, error)) {
        require(!error.empty() && error.find('\n') == std::string::npos,
                "a refused start is named in one line");
        return 0;
    }
    std::ostringstream dump;
    writeStateJson(state, dump);
    require(dump.str() == file.startState + "\n", "the start state is the one the file holds");
    std::ostringstream idle;
    writeIdleSlotsJson(state, idle);
    require(idle.str() == file.idleSlots + "\n", "the idle slots are the ones the file holds");
    require(replay.nextKeys() == replay.nextKeys(), "the keys read");
    return 0;
}
