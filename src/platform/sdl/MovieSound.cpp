#include "platform/sdl/MovieSound.h"

#include <algorithm>
#include <cstring>

namespace orv {

namespace {

AVSampleFormat sampleFormatOf(Uint16 mixerFormat) {
    switch (mixerFormat) {
        case AUDIO_U8:
            return AV_SAMPLE_FMT_U8;
        case AUDIO_S16SYS:
            return AV_SAMPLE_FMT_S16;
        case AUDIO_S32SYS:
            return AV_SAMPLE_FMT_S32;
        case AUDIO_F32SYS:
            return AV_SAMPLE_FMT_FLT;
        default:
            return AV_SAMPLE_FMT_NONE;
    }
}

}  // namespace

std::optional<SoundOutput> MovieSound::output() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) return std::nullopt;
    const AVSampleFormat sampleFormat = sampleFormatOf(format);
    if (sampleFormat == AV_SAMPLE_FMT_NONE) return std::nullopt;
    return SoundOutput{rate, channels, sampleFormat,
                       [this](const uint8_t* bytes, size_t count) { append(bytes, count); }};
}

void MovieSound::start() {
    if (hooked_) return;
    Mix_HookMusic(&MovieSound::feed, this);
    hooked_ = true;
}

void MovieSound::stop() {
    if (!hooked_) return;
    // Returns once the mixer's thread has left feed().
    Mix_HookMusic(nullptr, nullptr);
    hooked_ = false;
}

void MovieSound::append(const uint8_t* bytes, size_t count) {
    std::lock_guard lock(mutex_);
    // What has been played is dropped once it is most of the queue, so the queue stays short.
    if (taken_ > queued_.size() / 2) {
        queued_.erase(queued_.begin(), queued_.begin() + static_cast<ptrdiff_t>(taken_));
        taken_ = 0;
    }
    queued_.insert(queued_.end(), bytes, bytes + count);
}

void MovieSound::feed(void* self, Uint8* stream, int length) {
    auto& sound = *static_cast<MovieSound*>(self);
    std::lock_guard lock(sound.mutex_);
    // The mixer has filled `stream` with silence already.
    const size_t count =
        std::min(static_cast<size_t>(std::max(length, 0)), sound.queued_.size() - sound.taken_);
    if (count == 0) return;  // nothing decoded yet: the queue may not even hold a buffer
    std::memcpy(stream, sound.queued_.data() + sound.taken_, count);
    sound.taken_ += count;
}

}  // namespace orv
