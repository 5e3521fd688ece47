#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "comforts/ComfortsStart.h"

namespace orv {

// The game's version, as the build names it; a replay plays only in the version that made it.
std::string_view gameVersion();

// Replays written by this game; it reads these and the first format, which had no practice line.
// A file of any other format is refused.
constexpr int kReplayFormat = 2;
constexpr int kFirstReplayFormat = 1;

// The longest attempt kept: a day of frames at 60 a second.
constexpr int kMostReplayFrames = 60 * 60 * 60 * 24;

// What a replay says about its attempt, readable without playing it.
struct ReplayHeader {
    int stage = 0;     // 1..5
    std::string date;  // local time the attempt began, "YYYY-MM-DD hh:mm:ss"
    int32_t score = 0;
    bool cleared = false;   // the stage was cleared; otherwise it ended in a game over
    int frames = 0;         // frames played, from the stage's first to the last
    bool practice = false;  // played as a practice rather than in a run
    bool boss = false;      // a practice of the stage's boss, from its battle
};

// One stage attempt, as a text file:
//
//   orvenna replay 2
//   game 1.0.0
//   stage 3
//   date 2026-12-15 14:25:01
//   score 1284300
//   end clear                        (or "end game-over")
//   frames 8123
//   practice no                      (or "practice stage", "practice boss"; not in format 1)
//   random 8532... 17               (the random generator's state as the stage began)
//   state {"scene":2,...}            (the whole game state as the stage began, as --dump-state)
//   idle {"playerShots":[...],...}   (what its slots that were not live held)
//   comforts 0 0 8 1 0 0 0 0 1 2 0:82a0,,,, 1:48656c6c6f,,,,
//                                    (the comforts as the stage began: the keys the last frame
//                                     read, its pad, the keys kept until let go, the scene drawn
//                                     last, auto-advance's on, waiting, elapsed and delay, whether
//                                     the window's page is kept, and the pages read, oldest
//                                     first, each its language and five lines of code page 932
//                                     bytes in hexadecimal; a file without the line starts them
//                                     fresh)
//   keys
//   0-4 z                            (keys and hash lines as --record writes them, counted
//   hash 59 0123456789abcdef          from the stage's first frame)
struct ReplayFile {
    ReplayHeader header;
    std::string randomState;
    std::string startState;
    std::string idleSlots;
    std::optional<ComfortsStart> comforts;
    std::string keys;
};

std::string formatReplay(const ReplayFile& replay);

// Reads a replay written by this game's version. On anything else (another format or game
// version, a damaged or cut header) returns false with one line saying what is wrong. The start
// state and the keys are only split off here; they are read as the replay begins.
bool parseReplay(std::string_view text, ReplayFile& replay, std::string& error);

// The header alone, from the front of a file (the lines before "random").
bool parseReplayHeader(std::string_view text, ReplayHeader& header, std::string& error);

// The header of the replay file `file`, read from the file's first few hundred bytes only: a
// list of many long replays opens without reading their keys. False, with one line saying what
// is wrong, as parseReplayHeader says it, or when the file cannot be read.
bool readReplayHeader(const std::filesystem::path& file, ReplayHeader& header, std::string& error);

// "stage3-20261215-142501-1284300.orvrep"; "practice-stage3-..." or "practice-boss3-..." for a
// practice
std::string replayFileName(const ReplayHeader& header);

}  // namespace orv
