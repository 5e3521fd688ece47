#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <mutex>
#include <vector>

#include "platform/sdl/MusicStream.h"

namespace orv {

// The streamed sounds, each in its own slot, added to the mixer's output as it is made: the
// mixer's thread calls mixInto() with every buffer, the game's thread starts and stops them.
// Every call locks, so the two threads never meet inside a stream.
class StreamMixer {
  public:
    // The samples mixInto() is given: interleaved 16-bit in the machine's byte order.
    void setFormat(SampleFormat format);
    // Slots 0..count-1 exist from now on, silent and at full volume until given a stream.
    void resize(int count);
    void attach(int slot, std::unique_ptr<MusicStream> stream);
    void play(int slot, bool loop);
    void stop(int slot);
    // A paused stream keeps its place and adds nothing until it is let go, played or stopped.
    void pause(int slot, bool paused);
    bool playing(int slot) const;
    // 0..MIX_MAX_VOLUME, applied as the mixer applies a channel's volume.
    void setVolume(int slot, int volume);
    // Drops every stream and slot.
    void clear();

    // Adds what each playing stream sounds next to `stream`, `bytes` long. Allocates nothing.
    void mixInto(Uint8* stream, int bytes);

  private:
    struct Slot {
        std::unique_ptr<MusicStream> stream;
        bool playing = false;
        bool paused = false;
        int volume = MIX_MAX_VOLUME;
    };

    bool valid(int slot) const;

    mutable std::mutex mutex_;
    SampleFormat format_;
    std::vector<Slot> slots_;
    std::vector<int16_t> scratch_;  // one piece of one stream's samples
};

}  // namespace orv
