/*
 * Scales sound samples and measures how loud they are as peak, rms and K-weighted loudness. Each
 * channel runs through the shelf and then the high-pass with its own filter state, and the squared
 * results add up to one power per frame. The whole-sound and loudest-window loudness both come
 * from those per-frame powers, while peak and rms use the unfiltered samples.
 */
#include "SoundLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace orv::gen {

namespace {

// The two filters of ITU-R BS.1770's K weighting, worked out for any sample rate.
struct Biquad {
    // Coefficients are already divided by a0, so step() needs no a0 term. The history starts at
    // zero, so a new channel needs a new filter.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A 4 dB shelf around 1500 Hz: low tones pass unchanged and high ones gain a * a = 10^(4/20),
// about 1.58 times.
Biquad highShelf(int rate) {
    const double a = std::pow(10.0, 4.0 / 40), w = 2 * std::numbers::pi * 1500 / rate;
    const double alpha = std::sin(w) / (2 / std::numbers::sqrt2), c = std::cos(w);
    const double s = 2 * std::sqrt(a) * alpha, a0 = (a + 1) - (a - 1) * c + s;
    return {a * ((a + 1) + (a - 1) * c + s) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - s) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - s) / a0};
}

Biquad highPass(int rate) {
    const double w = 2 * std::numbers::pi * 38 / rate, alpha = std::sin(w) / (2 * 0.5);
    const double c = std::cos(w), a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

double decibels(double power) {
    // The floor keeps silence finite: zero power gives -200 dB, not minus infinity.
    return 10 * std::log10(std::max(power, 1e-20));
}

}  // namespace

Levels measureLevels(const std::vector<float>& samples, int rate, int channels) {
    const size_t frames = samples.size() / channels;
    // K-weighted power of each frame, summed over both sides as heard.
    std::vector<double> weighted(frames);
    double peak = 0, square = 0;
    for (int ch = 0; ch < channels; ++ch) {
        Biquad shelf = highShelf(rate), pass = highPass(rate);
        for (size_t i = 0; i < frames; ++i) {
            const double x = samples[i * channels + ch];
            peak = std::max(peak, std::abs(x));
            square += x * x;
            const double k = pass.step(shelf.step(x));
            // A mono sound counts twice because it plays on both sides, which adds about 3 dB.
            weighted[i] += k * k * (channels == 1 ? 2 : 1);
        }
    }
    double total = 0, window = 0, loudestWindow = 0;
    const size_t span = std::max<size_t>(1, rate * 4 / 10);
    for (size_t i = 0; i < frames; ++i) {
        total += weighted[i];
        window += weighted[i];
        // Dropping the frame that leaves keeps a running sum, 17640 frames long at 44100 Hz.
        if (i >= span) window -= weighted[i - span];
        loudestWindow = std::max(loudestWindow, window);
    }
    // At least 1, so an empty sound reads as silence and nothing divides by zero.
    const double n = std::max<size_t>(frames, 1);
    return {decibels(peak * peak), decibels(square / (n * channels)), -0.691 + decibels(total / n),
            -0.691 + decibels(loudestWindow / std::min(n, double(span)))};
}

void applyGain(std::vector<float>& samples, double decibels) {
    const float gain = static_cast<float>(std::pow(10.0, decibels / 20));
    for (float& s : samples) s *= gain;
}

std::string describeLevels(const Levels& l) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "peak %6.1f dBFS  rms %6.1f dBFS  %6.1f LUFS  loudest %6.1f LUFS", l.peak, l.rms,
                  l.loudness, l.loudest);
    return text;
}

}  // namespace orv::gen
