#pragma once

#include <SDL_mixer.h>

#include <mutex>
#include <optional>
#include <vector>

#include "platform/sdl/MovieDecoder.h"

namespace orv {

// The movie's sound on its way to the mixer: the decoder appends samples, and the mixer's thread
// takes them through the music hook, so the game's own sounds on their channels are untouched.
// Where the samples run short the hook plays silence.
class MovieSound {
  public:
    MovieSound() = default;
    ~MovieSound() { stop(); }
    MovieSound(const MovieSound&) = delete;
    MovieSound& operator=(const MovieSound&) = delete;

    // How the decoder should hand samples to this sound; nothing when the mixer is closed or
    // plays a sample format the movie cannot be turned into.
    std::optional<SoundOutput> output();
    // Starts feeding the mixer what has been appended and what will be.
    void start();
    // Takes the hook off the mixer; afterwards the mixer's thread no longer reads here.
    void stop();

  private:
    void append(const uint8_t* bytes, size_t count);
    static void feed(void* self, Uint8* stream, int length);

    std::mutex mutex_;
    std::vector<uint8_t> queued_;
    size_t taken_ = 0;  // bytes of queued_ already played
    bool hooked_ = false;
};

}  // namespace orv
