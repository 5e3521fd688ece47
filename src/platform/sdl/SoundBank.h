#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/SdlPtr.h"

namespace orv {

// Decodes a whole sound file (Ogg Vorbis or WAV) into the mixer's format; null when the file is
// missing or the mixer is closed. Safe to run on the loading thread.
ChunkPtr decodeSound(const std::string& file);

// The game's sounds through SDL_mixer. Each sound owns one mixer channel, so any number of
// tracks can sound together and playing a sound again restarts it. Without an audio device the
// bank stays silent and every call still works.
class SoundBank {
  public:
    // Opens the audio device; false (after one line on stderr) when there is none.
    bool open();
    void close();

    // A sound awaiting its samples, with its own channel; its volume can be set at once.
    SoundHandle add();
    // Gives a sound its samples; null marks a failed load, which stays silent.
    void complete(SoundHandle sound, ChunkPtr chunk);
    // 0..255; 256 and above count as 255.
    void setVolume(SoundHandle sound, int volume);
    void play(SoundHandle sound, PlayType type);
    void stop(SoundHandle sound);
    bool playing(SoundHandle sound) const;

  private:
    bool valid(SoundHandle sound) const;
    // Sound n plays on mixer channel n - 1, so a zero handle names nothing.
    static int channelOf(SoundHandle sound);

    bool open_ = false;
    std::vector<ChunkPtr> chunks_;  // by channel
};

}  // namespace orv
