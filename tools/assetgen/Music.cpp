/*
 * Turns the table of tunes into entries that render on demand, and cuts a mono excerpt of the
 * opening theme. Both ways read a score by name, render it to interleaved stereo at kSoundFontRate
 * and pass it through level before anything else touches it. The looping path keeps the stereo;
 * the excerpt path then resamples, mixes down and fades, none of which can raise a peak that level
 * has limited.
 */
#include "Music.h"

#include <algorithm>
#include <cmath>

#include "Score.h"
#include "SoundFont.h"
#include "SoundLevels.h"

namespace orv::gen {

namespace {

// Each tune is a score in tools/assetgen/scores (README.md there describes the format).
struct Tune {
    const char* path;
    const char* score;
};

const Tune kTunes[] = {
    {"BGM/miraduna_piano.ogg", "miraduna_piano"},
    {"BGM/kieyukukioku.ogg", "kieyukukioku"},
    {"BGM/kieyukukioku_strings.ogg", "kieyukukioku_strings"},
    {"BGM/sakura.ogg", "sakura"},
    {"BGM/morinoseirei.ogg", "morinoseirei"},
    {"BGM/komorebi.ogg", "komorebi"},
    {"BGM/miraduna_boss.ogg", "miraduna_boss"},
    {"BGM/kieyukukioku_boss.ogg", "kieyukukioku_boss"},
    {"BGM/sakura_boss.ogg", "sakura_boss"},
    {"BGM/komorebi_boss.ogg", "komorebi_boss"},
    {"BGM/oukaranman.ogg", "oukaranman"},
    {"BGM/morinoseirei_boss.ogg", "morinoseirei_boss"},
    {"BGM/op.ogg", "op"},
    {"BGM/vovu_tema.ogg", "vovu_tema"},
};

constexpr const char* kOpeningScore = "op";
// No sample of a finished tune comes closer to full scale than this.
constexpr double kCeiling = -1.0;

Arrangement score(const char* name) {
    return readScore(ORVENNA_SCORE_DIR, name);
}

// Brings a tune to the loudness its score asks for, never over the ceiling.
void level(std::vector<float>& samples, double loudness) {
    // The smaller of two gains wins. A score asking for -16 of a tune measured at -20 wants 4
    // more, but with its peak at -3 the ceiling leaves room for 2, so 2 is applied.
    const Levels now = measureLevels(samples, kSoundFontRate, 2);
    applyGain(samples, std::min(loudness - now.loudness, kCeiling - now.peak));
}

std::vector<float> renderTune(const char* name) {
    const Arrangement a = score(name);
    std::vector<float> samples = renderLoop(a);
    level(samples, a.loudness);
    return samples;
}

}  // namespace

std::vector<SoundFile> musicFiles() {
    std::vector<SoundFile> files;
    // Each lambda keeps a reference to its table entry, which works because kTunes lives as long
    // as the program; a local table would leave it dangling.
    for (const Tune& t : kTunes)
        files.push_back({t.path, kSoundFontRate, [&t] { return renderTune(t.score); }, 2});
    return files;
}

std::vector<float> openingThemeExcerpt(double seconds, int rate) {
    const Arrangement a = score(kOpeningScore);
    std::vector<float> stereo = renderOnce(a, seconds);
    level(stereo, a.loudness);
    const size_t count = static_cast<size_t>(seconds * rate);
    const double step = static_cast<double>(kSoundFontRate) / rate;
    const size_t frames = stereo.size() / 2;
    std::vector<float> mono(count);
    for (size_t i = 0; i < count; ++i) {
        // Linear interpolation between the two nearest frames of the rendered tune.
        const double at = i * step;
        // The last frame is held when the position runs past the end.
        const size_t a0 = std::min(static_cast<size_t>(at), frames - 1);
        const size_t a1 = std::min(a0 + 1, frames - 1);
        const double f = at - static_cast<double>(a0);
        const double left = stereo[a0 * 2] * (1 - f) + stereo[a1 * 2] * f;
        const double right = stereo[a0 * 2 + 1] * (1 - f) + stereo[a1 * 2 + 1] * f;
        // Stays at 1 until fewer than `rate` samples remain: at rate 100, sample 150 of 200 gets
        // 50 / 100 = 0.5.
        const double fade = std::clamp((count - i) / static_cast<double>(rate), 0.0, 1.0);
        mono[i] = static_cast<float>((left + right) / 2 * fade);
    }
    return mono;
}

}  // namespace orv::gen
