/*
 * Plays the game's sounds through SDL_mixer, sending each handle either to a decoded chunk on a
 * mixer channel or to the stream mixer's slot of the same index. loadSound() picks between the two
 * by length, and complete() stores its result under a handle add() gave out earlier. open() sets
 * up the device, the channels and the post-mix hook that feeds the streams, and close() undoes
 * this. The calls that start, stop or adjust a sound check the handle and open_ first, so without
 * a device they do nothing.
 */
#include "platform/sdl/SoundBank.h"

#include <algorithm>
#include <cstdio>

namespace orv {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkBytes = 1024;

// Scales 0..255 to the mixer's 0..128, rounding down: 255 gives 128, 128 gives 64 and 1 gives 0.
int mixerVolume(int volume) {
    return std::clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255;
}

// The mixer's output, as streams must deliver it; empty while the mixer is closed or if it
// mixes in anything but 16-bit samples (Mix_OpenAudio asks for those and allows no other).
SampleFormat mixerFormat() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return {};
    return {rate, channels};
}

void mixStreams(void* mixer, Uint8* stream, int bytes) {
    static_cast<StreamMixer*>(mixer)->mixInto(stream, bytes);
}

}  // namespace

LoadedSound loadSound(const std::string& file) {
    LoadedSound loaded;
    // Null while the mixer is closed, as Mix_LoadWAV below is then.
    std::unique_ptr<MusicStream> stream = MusicStream::open(file, mixerFormat());
    if (stream && stream->seconds() >= kStreamedSeconds) {
        loaded.stream = std::move(stream);
    } else {
        // A file under five seconds, or one that did not open as a stream, is decoded whole; the
        // stream is let go before the file is read again.
        stream.reset();
        loaded.chunk.reset(Mix_LoadWAV(file.c_str()));
    }
    // A rate of 0 means there is no usable mixer, so the failure says nothing about the file and
    // no line is printed.
    if (!loaded.stream && !loaded.chunk && mixerFormat().rate > 0) {
        std::fprintf(stderr, "orvenna: cannot read the sound %s (%s)\n", file.c_str(),
                     Mix_GetError());
    }
    return loaded;
}

bool SoundBank::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "orvenna: no sound (%s)\n", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        std::fprintf(stderr, "orvenna: no sound (%s)\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        std::fprintf(stderr, "orvenna: no Ogg Vorbis decoder, sound effects stay silent (%s)\n",
                     Mix_GetError());
    }
    // Drops the mixer's default channels; add() then raises the count to the number of sounds.
    Mix_AllocateChannels(0);
    // Set before the hook goes in, so the first callback already finds the format and its scratch
    // buffer.
    streams_.setFormat(mixerFormat());
    // The music hook stays free for the opening movie's sound.
    Mix_SetPostMix(&mixStreams, &streams_);
    open_ = true;
    return true;
}

void SoundBank::close() {
    if (open_) {
        Mix_HaltChannel(-1);
        // Returns once the mixer's thread has left the streams.
        Mix_SetPostMix(nullptr, nullptr);
    }
    // Runs even when the device never opened, because add() hands out handles then too.
    chunks_.clear();
    streams_.clear();
    if (!open_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

SoundHandle SoundBank::add() {
    chunks_.emplace_back();
    const int count = static_cast<int>(chunks_.size());
    streams_.resize(count);
    // Asking for -1 channels returns the current count and changes nothing.
    if (open_ && Mix_AllocateChannels(-1) < count) Mix_AllocateChannels(count);
    setVolume(count, 255);
    return count;
}

void SoundBank::complete(SoundHandle sound, LoadedSound loaded) {
    if (!valid(sound)) return;
    chunks_[channelOf(sound)] = std::move(loaded.chunk);
    streams_.attach(channelOf(sound), std::move(loaded.stream));
}

bool SoundBank::valid(SoundHandle sound) const {
    return sound >= 1 && sound <= static_cast<SoundHandle>(chunks_.size());
}

int SoundBank::channelOf(SoundHandle sound) {
    return sound - 1;
}

void SoundBank::setVolume(SoundHandle sound, int volume) {
    if (!valid(sound) || !open_) return;
    // Both sides are set because the volume may arrive before complete() settles which one holds
    // the sound.
    Mix_Volume(channelOf(sound), mixerVolume(volume));
    streams_.setVolume(channelOf(sound), mixerVolume(volume));
}

void SoundBank::play(SoundHandle sound, PlayType type) {
    if (!valid(sound) || !open_) return;
    const int channel = channelOf(sound);
    const bool loop = type == PlayType::Loop;
    if (chunks_[channel]) {
        Mix_PlayChannel(channel, chunks_[channel].get(), loop ? -1 : 0);
    } else {
        streams_.play(channel, loop);
    }
}

void SoundBank::stop(SoundHandle sound) {
    if (!valid(sound) || !open_) return;
    Mix_HaltChannel(channelOf(sound));
    streams_.stop(channelOf(sound));
}

void SoundBank::pause(SoundHandle sound, bool paused) {
    if (!valid(sound) || !open_) return;
    if (paused) {
        Mix_Pause(channelOf(sound));
    } else {
        Mix_Resume(channelOf(sound));
    }
    streams_.pause(channelOf(sound), paused);
}

bool SoundBank::playing(SoundHandle sound) const {
    if (!valid(sound) || !open_) return false;
    // A paused sound still counts as playing, on either side.
    return Mix_Playing(channelOf(sound)) != 0 || streams_.playing(channelOf(sound));
}

}  // namespace orv
