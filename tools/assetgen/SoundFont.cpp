#include "SoundFont.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace orv::gen {

namespace {

constexpr const char* kSoundFontPath = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kBlock = 64;  // FluidSynth's own block: notes start on its boundaries
constexpr int kDrumChannel = 9;
// Notes still sounding this long after their release are not worth warming up for.
constexpr double kRingSeconds = 4;
// How long the end of a loop blends into its start.
constexpr long long kSeamSamples = kSoundFontRate / 5;

struct Event {
    long long sample;
    int channel, key, velocity;  // velocity 0: the note ends
};

// Some samples of the sound font sit off zero; a gentle high-pass (a few hertz) takes the offset
// out as the tune plays, so the loop's seam is filtered like every other sample.
struct DcBlocker {
    float in = 0, out = 0;
    float step(float x) {
        out = x - in + 0.9995f * out;
        in = x;
        return out;
    }
};

// One FluidSynth instance with fixed settings, so every run renders the same samples.
class Player {
  public:
    Player() {
        static std::once_flag quiet;
        std::call_once(quiet, [] {
            fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
            fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
            fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        });
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSoundFontRate);
        fluid_settings_setint(settings_.get(), "synth.threadsafe-api", 0);
        fluid_settings_setint(settings_.get(), "synth.cpu-cores", 1);
        fluid_settings_setint(settings_.get(), "synth.polyphony", 256);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 1);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.62);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.35);
        fluid_settings_setnum(settings_.get(), "synth.reverb.width", 0.9);
        fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.8);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 1);
        fluid_settings_setnum(settings_.get(), "synth.gain", 0.3);
        synth_.reset(new_fluid_synth(settings_.get()));
        if (!synth_ || fluid_synth_sfload(synth_.get(), kSoundFontPath, 1) == FLUID_FAILED)
            throw std::runtime_error(std::string("cannot load the sound font ") + kSoundFontPath);
    }

    // Sets up one channel for each part; returns the channel of every part.
    std::vector<int> setUp(const std::vector<Instrument>& parts) {
        std::vector<int> channels;
        int next = 0;
        for (const Instrument& in : parts) {
            if (next == kDrumChannel) ++next;
            const int channel = in.drums ? kDrumChannel : next++;
            if (channel > 15) throw std::runtime_error("too many parts for sixteen channels");
            fluid_synth_program_change(synth_.get(), channel, in.program);
            fluid_synth_cc(synth_.get(), channel, 7, in.volume);
            fluid_synth_cc(synth_.get(), channel, 10, in.pan);
            fluid_synth_cc(synth_.get(), channel, 91, in.reverb);
            fluid_synth_cc(synth_.get(), channel, 93, in.chorus);
            channels.push_back(channel);
        }
        return channels;
    }

    // Plays `events` (sorted) from sample `first` up to `end`; returns the stereo samples.
    std::vector<float> play(const std::vector<Event>& events, long long first, long long end) {
        std::vector<float> out(static_cast<size_t>(end - first) * 2);
        std::vector<float> left(kBlock), right(kBlock);
        DcBlocker blockLeft, blockRight;
        size_t next = 0;
        while (next < events.size() && events[next].sample < first) ++next;
        for (long long at = first; at < end; at += kBlock) {
            for (; next < events.size() && events[next].sample < at + kBlock; ++next) {
                const Event& e = events[next];
                if (e.velocity > 0)
                    fluid_synth_noteon(synth_.get(), e.channel, e.key, e.velocity);
                else
                    fluid_synth_noteoff(synth_.get(), e.channel, e.key);
            }
            fluid_synth_write_float(synth_.get(), kBlock, left.data(), 0, 1, right.data(), 0, 1);
            const long long count = std::min<long long>(kBlock, end - at);
            for (long long i = 0; i < count; ++i) {
                out[(at - first + i) * 2] = blockLeft.step(left[i]);
                out[(at - first + i) * 2 + 1] = blockRight.step(right[i]);
            }
        }
        return out;
    }

  private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr,
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
};

long long toSample(double seconds) {
    return std::llround(seconds * kSoundFontRate);
}

// The notes of `a` as note-on and note-off events, played `passes` times, one pass after another.
std::vector<Event> events(const Arrangement& a, const std::vector<int>& channels, int passes) {
    const long long pass = toSample(a.seconds);
    std::vector<Event> out;
    for (int p = 0; p < passes; ++p)
        for (const NoteEvent& n : a.notes) {
            const long long on = toSample(n.start) + p * pass;
            const long long off = std::max(on + 1, toSample(n.start + n.length) + p * pass);
            out.push_back({on, channels[n.part], n.key, n.velocity});
            out.push_back({off, channels[n.part], n.key, 0});
        }
    // Ends before starts at the same sample, so a repeated key sounds again.
    std::stable_sort(out.begin(), out.end(), [](const Event& x, const Event& y) {
        return x.sample != y.sample ? x.sample < y.sample : x.velocity < y.velocity;
    });
    return out;
}

}  // namespace

std::vector<float> renderLoop(const Arrangement& a) {
    // Playing the whole first pass would double the work; it is enough to start a little before
    // the earliest note still sounding when the first pass ends.
    double warmUp = a.seconds - kRingSeconds;
    for (const NoteEvent& n : a.notes)
        if (n.start + n.length + kRingSeconds > a.seconds) warmUp = std::min(warmUp, n.start);
    warmUp = std::max(0.0, warmUp - 0.5);
    Player player;
    const std::vector<int> channels = player.setUp(a.parts);
    const long long pass = toSample(a.seconds);
    const long long seam = std::min<long long>(kSeamSamples, pass);
    // Blocks line up with the start of the second pass, so every pass starts its notes on the
    // same samples.
    const long long blocks = (pass - toSample(warmUp) + kBlock - 1) / kBlock;
    const long long first = pass - blocks * kBlock;
    const std::vector<float> played = player.play(events(a, channels, 3), first, 2 * pass + seam);
    // The second pass, whose first moments blend from what follows its own end (the third
    // pass starting) into its own start: the chorus and reverb sway freely, so the two differ
    // slightly, and the blend makes the seam continuous.
    const auto second = played.begin() + (pass - first) * 2;
    std::vector<float> loop(second, second + pass * 2);
    for (long long i = 0; i < seam; ++i) {
        const float fade = static_cast<float>(i) / seam;
        for (int ch = 0; ch < 2; ++ch) {
            float& out = loop[i * 2 + ch];
            out = out * fade + second[(pass + i) * 2 + ch] * (1 - fade);
        }
    }
    return loop;
}

std::vector<float> renderOnce(const Arrangement& a, double seconds) {
    Player player;
    const std::vector<int> channels = player.setUp(a.parts);
    return player.play(events(a, channels, 1), 0, toSample(seconds));
}

}  // namespace orv::gen
