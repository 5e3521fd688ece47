/*
 * Mixes the playing streams into the buffer the audio callback passes in, while other calls change
 * the slots under the same mutex. play() rewinds nothing itself but calls the stream's start(),
 * and mixInto() then pulls samples piece by piece through a shared scratch buffer. A slot is
 * marked playing only while it holds a stream, which lets mixInto() read from it without a null
 * check.
 */
#include "platform/sdl/StreamMixer.h"

#include <algorithm>

namespace orv {

namespace {

constexpr int kPieceFrames = 1024;

}  // namespace

void StreamMixer::setFormat(SampleFormat format) {
    std::lock_guard lock(mutex_);
    format_ = format;
    scratch_.assign(static_cast<size_t>(kPieceFrames) * std::max(format.channels, 1), 0);
}

void StreamMixer::resize(int count) {
    std::lock_guard lock(mutex_);
    slots_.resize(static_cast<size_t>(std::max(count, 0)));
}

void StreamMixer::attach(int slot, std::unique_ptr<MusicStream> stream) {
    std::lock_guard lock(mutex_);
    if (!valid(slot)) return;
    slots_[slot].stream = std::move(stream);
    // A new stream waits for play(); the slot's volume is kept, so one set before the samples
    // arrived still applies.
    slots_[slot].playing = false;
    slots_[slot].paused = false;
}

void StreamMixer::play(int slot, bool loop) {
    std::lock_guard lock(mutex_);
    if (!valid(slot) || !slots_[slot].stream) return;
    slots_[slot].stream->start(loop);
    slots_[slot].playing = true;
    slots_[slot].paused = false;
}

void StreamMixer::stop(int slot) {
    std::lock_guard lock(mutex_);
    if (!valid(slot)) return;
    slots_[slot].playing = false;
    slots_[slot].paused = false;
}

void StreamMixer::pause(int slot, bool paused) {
    std::lock_guard lock(mutex_);
    // The flag can be set on a silent slot too; play() clears it, so it cannot hold back a later
    // start.
    if (valid(slot)) slots_[slot].paused = paused;
}

bool StreamMixer::playing(int slot) const {
    std::lock_guard lock(mutex_);
    return valid(slot) && slots_[slot].playing;
}

void StreamMixer::setVolume(int slot, int volume) {
    std::lock_guard lock(mutex_);
    if (valid(slot)) slots_[slot].volume = std::clamp(volume, 0, MIX_MAX_VOLUME);
}

void StreamMixer::clear() {
    std::lock_guard lock(mutex_);
    slots_.clear();
}

void StreamMixer::mixInto(Uint8* stream, int bytes) {
    std::lock_guard lock(mutex_);
    const int frameBytes = format_.channels * static_cast<int>(sizeof(int16_t));
    if (frameBytes <= 0) return;
    // An 8192-byte buffer of 16-bit stereo has 4-byte frames, so 2048 frames, read in two pieces
    // of 1024.
    const int frames = std::max(bytes, 0) / frameBytes;
    for (Slot& slot : slots_) {
        for (int done = 0; slot.playing && !slot.paused && done < frames;) {
            const int wanted = std::min(frames - done, kPieceFrames);
            const int got = slot.stream->read(scratch_.data(), wanted);
            SDL_MixAudioFormat(stream + done * frameBytes,
                               reinterpret_cast<const Uint8*>(scratch_.data()), AUDIO_S16SYS,
                               static_cast<Uint32>(got * frameBytes), slot.volume);
            done += got;
            // A short read marks the end of the stream: if the second piece yields 300 frames,
            // those are mixed and the slot stops.
            slot.playing = got == wanted;
        }
    }
}

// Takes no lock: callers already hold mutex_, and locking a std::mutex twice on one thread is
// undefined.
bool StreamMixer::valid(int slot) const {
    return slot >= 0 && slot < static_cast<int>(slots_.size());
}

}  // namespace orv
