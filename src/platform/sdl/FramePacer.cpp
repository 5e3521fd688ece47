#include "platform/sdl/FramePacer.h"

#include <SDL.h>

#include <thread>

namespace orv {

namespace {

// Sleeping is only trusted to within this many milliseconds.
constexpr double kSpinMs = 2.0;
constexpr double kMaxCatchUpFrames = 3.0;

}  // namespace

double FramePacer::now() {
    return static_cast<double>(SDL_GetPerformanceCounter());
}

void FramePacer::setRate(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    period_ = static_cast<double>(SDL_GetPerformanceFrequency()) / framesPerSecond;
    started_ = false;
}

void FramePacer::frameShown(bool vsyncPaced) {
    if (period_ <= 0.0) setRate(60);
    if (!started_) {
        next_ = now() + period_;
        started_ = true;
        return;
    }
    const bool early = vsyncPaced ? now() + period_ / 2 < next_ : now() < next_;
    if (early) waitUntil(next_);
    next_ += period_;
    // A frame that ran a little late is made up by the next ones. After a long one (a wait
    // inside it, loading) counting starts afresh instead of rushing frames to catch up.
    if (now() > next_ + kMaxCatchUpFrames * period_) next_ = now() + period_;
}

void FramePacer::waitUntil(double ticks) const {
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    const double sleepMs = (ticks - now()) / ticksPerMs - kSpinMs;
    if (sleepMs >= 1.0) SDL_Delay(static_cast<Uint32>(sleepMs));
    while (now() < ticks) std::this_thread::yield();
}

}  // namespace orv
