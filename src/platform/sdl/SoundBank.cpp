#include "platform/sdl/SoundBank.h"

#include <algorithm>
#include <cstdio>

namespace orv {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkBytes = 1024;

int mixerVolume(int volume) {
    return std::clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255;
}

}  // namespace

ChunkPtr decodeSound(const std::string& file) {
    // Fails by itself while the mixer is closed.
    return ChunkPtr(Mix_LoadWAV(file.c_str()));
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
        std::fprintf(stderr, "orvenna: no Ogg Vorbis decoder, music stays silent (%s)\n",
                     Mix_GetError());
    }
    Mix_AllocateChannels(0);
    open_ = true;
    return true;
}

void SoundBank::close() {
    if (open_) Mix_HaltChannel(-1);
    chunks_.clear();
    if (!open_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

SoundHandle SoundBank::add() {
    chunks_.emplace_back();
    const int count = static_cast<int>(chunks_.size());
    if (open_ && Mix_AllocateChannels(-1) < count) Mix_AllocateChannels(count);
    setVolume(count, 255);
    return count;
}

void SoundBank::complete(SoundHandle sound, ChunkPtr chunk) {
    if (valid(sound)) chunks_[channelOf(sound)] = std::move(chunk);
}

bool SoundBank::valid(SoundHandle sound) const {
    return sound >= 1 && sound <= static_cast<SoundHandle>(chunks_.size());
}

int SoundBank::channelOf(SoundHandle sound) {
    return sound - 1;
}

void SoundBank::setVolume(SoundHandle sound, int volume) {
    if (!valid(sound) || !open_) return;
    Mix_Volume(channelOf(sound), mixerVolume(volume));
}

void SoundBank::play(SoundHandle sound, PlayType type) {
    if (!valid(sound) || !open_) return;
    const int channel = channelOf(sound);
    if (chunks_[channel]) {
        Mix_PlayChannel(channel, chunks_[channel].get(), type == PlayType::Loop ? -1 : 0);
    }
}

void SoundBank::stop(SoundHandle sound) {
    if (valid(sound) && open_) Mix_HaltChannel(channelOf(sound));
}

bool SoundBank::playing(SoundHandle sound) const {
    if (!valid(sound) || !open_) return false;
    return Mix_Playing(channelOf(sound)) != 0;
}

}  // namespace orv
