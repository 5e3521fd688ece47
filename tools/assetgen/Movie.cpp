#include "Movie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Canvas.h"
#include "Lettering.h"
#include "MpegWriter.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"
#include "Synth.h"

namespace orv::gen {

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kFramesPerSecond = 25;
constexpr double kSeconds = 5.0;
constexpr int kSampleRate = 44100;
constexpr float kPi = std::numbers::pi_v<float>;

float smoothStep(float from, float to, float t) {
    const float x = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// Where x falls in [lo, lo + span), wrapping around.
float wrapped(float x, float lo, float span) {
    return lo + std::fmod(std::fmod(x - lo, span) + span, span);
}

struct Star {
    float x, y, radius, brightness, twinkleHz, phase;
};

struct Petal {
    float x, y, fallSpeed, driftSpeed, sway, swayHz, phase, turnSpeed;
};

// The still part of every picture: sky, moon, hill and a shrine gate in silhouette.
Canvas paintNight() {
    Canvas c(kWidth, kHeight);
    verticalGradient(c, {rgb(4, 5, 18), kNight, rgb(40, 26, 62), rgb(70, 40, 80)});
    glow(c, 640, 120, 150, rgb(110, 110, 170), 0.35f);
    fill(c, circle(640, 120, 36), rgb(250, 242, 215));
    fill(c, circle(628, 112, 7), rgb(232, 222, 198), 0.6f);
    fill(c, ellipse(400, 700, 640, 180), rgb(12, 9, 22));
    const Rgb gate = rgb(78, 16, 28);
    fill(c, rect(342, 438, 354, 548), gate);
    fill(c, rect(446, 438, 458, 548), gate);
    fill(c, rect(326, 452, 474, 460), gate);
    fill(c, polygon({{300, 424}, {500, 424}, {486, 438}, {314, 438}}), gate);
    fill(c, rect(318, 414, 482, 424, 3), gate);
    return c;
}

// The title and its subtitle on transparent canvases, faded in separately.
Canvas paintTitle() {
    Canvas c(kWidth, kHeight);
    label(c, "Orvenna", kWidth / 2, 170,
          {96, rgb(255, 235, 190), Align::Centre, 4, rgb(60, 10, 30)});
    return c;
}

Canvas paintSubtitle() {
    Canvas c(kWidth, kHeight);
    label(c, "巫女と五つの夜", kWidth / 2, 300,
          {32, rgb(255, 220, 230), Align::Centre, 2, rgb(60, 10, 30)});
    return c;
}

// Paints `layer` over `c` at the given opacity.
void overlay(Canvas& c, const Canvas& layer, float opacity) {
    if (opacity <= 0) return;
    cairo_t* g = c.cr();
    cairo_save(g);
    cairo_set_source_surface(g, layer.surface(), 0, 0);
    cairo_paint_with_alpha(g, opacity);
    cairo_restore(g);
}

// The picture as 24-bit pixels, darkened by `brightness` for the fades.
BgrImage toBgr(const Canvas& c, float brightness) {
    BgrImage out{c.width(), c.height(), {}};
    out.bgr.reserve(static_cast<size_t>(c.width()) * c.height() * 3);
    auto level = [brightness](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v * brightness, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const Pixel& p = c.at(x, y);
            out.bgr.insert(out.bgr.end(), {level(p.b), level(p.g), level(p.r)});
        }
    }
    return out;
}

class OpeningPictures {
  public:
    OpeningPictures() : night_(paintNight()), title_(paintTitle()), subtitle_(paintSubtitle()) {
        Rng rng(2024);
        for (int i = 0; i < 140; ++i) {
            stars_.push_back({rng.range(0, kWidth), rng.range(0, kHeight * 0.62f),
                              rng.range(1.2f, 2.6f), rng.range(0.3f, 0.9f), rng.range(0.4f, 1.5f),
                              rng.range(0, 2 * kPi)});
        }
        for (int i = 0; i < 45; ++i) {
            petals_.push_back({rng.range(-40, kWidth + 40), rng.range(-20, kHeight + 20),
                               rng.range(35, 75), rng.range(12, 32), rng.range(8, 24),
                               rng.range(0.3f, 0.8f), rng.range(0, 2 * kPi), rng.range(-2, 2)});
        }
    }

    BgrImage operator()(int index) const {
        const float t = static_cast<float>(index) / kFramesPerSecond;
        Canvas c = night_;
        for (const Star& s : stars_) {
            const float twinkle = 0.7f + 0.3f * std::sin(2 * kPi * s.twinkleHz * t + s.phase);
            glow(c, s.x, s.y, s.radius, rgb(235, 235, 255), s.brightness * twinkle);
        }
        overlay(c, title_, smoothStep(1.0f, 2.6f, t));
        overlay(c, subtitle_, smoothStep(2.4f, 3.4f, t));
        for (const Petal& p : petals_) {
            const float x = wrapped(
                p.x + p.driftSpeed * t + p.sway * std::sin(2 * kPi * p.swayHz * t + p.phase), -40,
                kWidth + 80);
            const float y = wrapped(p.y + p.fallSpeed * t, -20, kHeight + 40);
            fill(c, ellipse(x, y, 5, 3, p.phase + p.turnSpeed * t), kBlossom, 0.85f);
        }
        const float fade = smoothStep(0.0f, 1.0f, t) * (1 - smoothStep(4.3f, 5.0f, t));
        return toBgr(c, fade);
    }

  private:
    Canvas night_, title_, subtitle_;
    std::vector<Star> stars_;
    std::vector<Petal> petals_;
};

// A D major chord swelling in on strings, and a chime rising as the title appears.
std::vector<float> openingSound() {
    Track track(kSampleRate, kSeconds, false);
    for (const int note : {50, 62, 66, 69, 74})
        track.note(Voice::Strings, midiHz(note), 0.1, 3.8, 0.12f);
    const int chime[] = {81, 86, 90, 93, 98};
    for (int i = 0; i < 5; ++i)
        track.note(Voice::Bell, midiHz(chime[i]), 1.1 + 0.22 * i, 0.4, 0.1f);
    return track.finished(0.7f);
}

}  // namespace

bool writeOpeningMovie(const std::string& path) {
    const MovieLayout layout{kWidth, kHeight, kFramesPerSecond,
                             static_cast<int>(kSeconds * kFramesPerSecond), kSampleRate};
    return writeMpegMovie(path, layout, OpeningPictures(), openingSound());
}

}  // namespace orv::gen
