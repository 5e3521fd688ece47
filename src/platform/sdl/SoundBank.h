#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/MusicStream.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/StreamMixer.h"

namespace orv {

// A sound file made ready to play: short sounds decoded whole into a mixer chunk, long ones
// (music) opened to be decoded as they play. Neither when the file is missing or unreadable, or
// the mixer is closed.
struct LoadedSound {
    ChunkPtr chunk;
    std::unique_ptr<MusicStream> stream;
};

// Ogg Vorbis files at least this long are streamed; a whole track decoded would take about
// 10 MB a minute.
constexpr double kStreamedSeconds = 5.0;

// Reads a sound file (Ogg Vorbis or WAV) for the mixer as it is open now; a file that cannot be
// read gives one line on stderr. Safe to run on the loading thread.
LoadedSound loadSound(const std::string& file);

// The game's sounds through SDL_mixer. Each sound has a channel of its own (a mixer channel for
// a decoded sound, a slot of the stream mixer for a streamed one), so any number of sounds can
// play together and playing a sound again restarts it. Without an audio device the bank stays
// silent and every call still works.
class SoundBank {
  public:
    // Opens the audio device; false (after one line on stderr) when there is none.
    bool open();
    void close();

    // A sound awaiting its samples, with its own channel; its volume can be set at once.
    SoundHandle add();
    // Gives a sound its samples; an empty one marks a failed load, which stays silent.
    void complete(SoundHandle sound, LoadedSound loaded);
    // 0..255; 256 and above count as 255.
    void setVolume(SoundHandle sound, int volume);
    void play(SoundHandle sound, PlayType type);
    void stop(SoundHandle sound);
    // Holds a playing sound where it is, or lets it go on; playing or stopping it ends the hold.
    void pause(SoundHandle sound, bool paused);
    bool playing(SoundHandle sound) const;

  private:
    bool valid(SoundHandle sound) const;
    // Sound n plays on mixer channel n - 1, so a zero handle names nothing.
    static int channelOf(SoundHandle sound);

    bool open_ = false;
    std::vector<ChunkPtr> chunks_;  // by channel
    StreamMixer streams_;           // slots by channel
};

}  // namespace orv
