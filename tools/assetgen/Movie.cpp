#include "Movie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "Canvas.h"
#include "Draw.h"
#include "Hud.h"
#include "Lettering.h"
#include "MpegWriter.h"
#include "Music.h"
#include "Noise.h"
#include "Palette.h"
#include "Scenery.h"
#include "Sprites.h"
#include "Stills.h"

namespace orv::gen {

namespace {

constexpr int kWidth = 800, kHeight = 600;
// Every picture stays up for exactly two refreshes of a 60 Hz screen, so slow pans glide.
constexpr int kFramesPerSecond = 30;
constexpr int kSampleRate = 44100;
constexpr double kPi = std::numbers::pi;

// The cut, in seconds. Each shot dissolves into the next over kDissolve after its length.
enum class ShotKind { TitleCard, Heroine, Place, Finale };
struct Shot {
    ShotKind kind;
    double start, length;
    int place = 0;
};
constexpr double kDissolve = 0.45;
constexpr double kPlaceLength = 1.4;
constexpr double kFirstPlace = 6.0;
constexpr double kFinale = kFirstPlace + 5 * kPlaceLength;
constexpr double kSeconds = kFinale + 3.0;
constexpr double kFadeInLength = 0.8, kFadeOutLength = 1.2;
// When the title card's lettering begins to appear, in the first shot.
constexpr double kTitleAppears = 0.7;
// A time no shot reaches, for what stays to the end.
constexpr double kNever = 1e9;
const Shot kShots[] = {
    {ShotKind::TitleCard, 0.0, 3.4},
    {ShotKind::Heroine, 3.4, kFirstPlace - 3.4},
    {ShotKind::Place, kFirstPlace + 0 * kPlaceLength, kPlaceLength, 0},
    {ShotKind::Place, kFirstPlace + 1 * kPlaceLength, kPlaceLength, 1},
    {ShotKind::Place, kFirstPlace + 2 * kPlaceLength, kPlaceLength, 2},
    {ShotKind::Place, kFirstPlace + 3 * kPlaceLength, kPlaceLength, 3},
    {ShotKind::Place, kFirstPlace + 4 * kPlaceLength, kPlaceLength, 4},
    {ShotKind::Finale, kFinale, kSeconds - kFinale},
};

// The pictures the movie is cut from.
constexpr int kMoonSkyStill = 17;    // a huge full moon in a halo of mist
constexpr int kSettingOutStill = 6;  // the heroine stepping into the mist, talismans in hand
constexpr int kPlaceCount = 5;       // the stages' backgrounds, in stage order
constexpr int kSpriteW = 38, kSpriteH = 56;
// The heroine's rows used: standing, moving right, moving left, three frames each.
constexpr int kSpriteFrames = 9;
constexpr int kTalismanW = 24, kTalismanH = 32;
// The field's sprites are shown a little larger than in the game, to read on the big shots.
constexpr double kSpriteScale = 1.5;

// The stages' places, as the story names them, and which night of the five each is.
struct PlaceName {
    const char* night;
    const char* name;
};
constexpr PlaceName kPlaceNames[kPlaceCount] = {
    {"一の夜", "月守神社"}, {"二の夜", "鎮守の森"}, {"三の夜", "鈴鳴の里"},
    {"四の夜", "天見峠"},   {"五の夜", "天の梯"},
};
// Cherry petals drift over the spring places; the high places get drifting wisps of light.
constexpr bool kPetalsOver[kPlaceCount] = {true, true, true, false, false};

// Colours and styles of the lettering; the title matches the title screen's.
constexpr Rgb kTitleGold = rgb(255, 235, 190), kSubtitlePink = rgb(255, 220, 230);
constexpr Rgb kLetterRim = rgb(60, 10, 30);
const TextStyle kTitleStyle{104, kTitleGold, Align::Centre, 4, kLetterRim};
const TextStyle kSubtitleStyle{34, kSubtitlePink, Align::Centre, 2, kLetterRim};
const TextStyle kKickerStyle{22, kGold, Align::Left, 2, kInk};
const TextStyle kNameStyle{58, kPaper, Align::Left, 3, kInk};
const TextStyle kPlaceStyle{46, kPaper, Align::Centre, 3, kInk};
const TextStyle kNightStyle{20, kGold, Align::Centre, 2, kInk};

double smoothStep(double from, double to, double t) {
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Where x falls in [lo, lo + span), wrapping around.
double wrapped(double x, double lo, double span) {
    return lo + std::fmod(std::fmod(x - lo, span) + span, span);
}

// Fades in over [in0, in1] and out over [out0, out1].
double shown(double t, double in0, double in1, double out0, double out1) {
    return smoothStep(in0, in1, t) * (1 - smoothStep(out0, out1, t));
}

// Paints `picture` scaled by `scale` about its centre, which lands at (cx, cy) on the screen.
void drawScaled(cairo_t* cr, const Canvas& picture, double cx, double cy, double scale,
                double alpha = 1) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    const double w = picture.width(), h = picture.height();
    cairo_set_source_surface(cr, picture.surface(), -w / 2, -h / 2);
    // Padded and clipped to its own rectangle, so the edges stay crisp instead of fading out.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    cairo_clip(cr);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// A slow zoom over a full-screen picture: it goes from `from` to `to` times its size while its
// centre drifts from the screen's centre by (dx, dy), never so far that an edge shows.
void kenBurns(cairo_t* cr, const Canvas& picture, double progress, double from, double to,
              double dx, double dy) {
    const double p = smoothStep(0, 1, progress);
    const double scale = lerp(from, to, p);
    const double spareX = (scale - 1) * kWidth / 2, spareY = (scale - 1) * kHeight / 2;
    drawScaled(cr, picture, kWidth / 2.0 + std::clamp(dx * p, -spareX, spareX),
               kHeight / 2.0 + std::clamp(dy * p, -spareY, spareY), scale);
}

// Draws a transparent layer of lettering with its own opacity, moved by (dx, dy).
void drawLayer(cairo_t* cr, const Canvas& layer, double alpha, double dx = 0, double dy = 0) {
    if (alpha <= 0) return;
    cairo_save(cr);
    cairo_set_source_surface(cr, layer.surface(), dx, dy);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Text set top to bottom, one character under the other, centred on x.
void verticalLabel(Canvas& c, const std::string& text, double x, double y, const TextStyle& style) {
    for (size_t i = 0; i < text.size();) {
        size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        label(c, text.substr(i, next - i), x, y, style);
        y += style.size * 1.08;
        i = next;
    }
}

// The movie's lettering, each on a transparent canvas of its own so it can fade by itself.
// Without its rim the title gives the letters' faces alone, for the glint to shine through.
Canvas titleLetters(bool rimmed) {
    Canvas c(kWidth, kHeight);
    TextStyle style = kTitleStyle;
    if (!rimmed) style.rim = 0;
    label(c, "Orvenna", kWidth / 2.0, 262, style);
    return c;
}

Canvas subtitleLetters() {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // A fine gold rule between the title and its subtitle, fading out at both ends.
    cairo_pattern_t* rule = cairo_pattern_create_linear(230, 0, 570, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0, kGold.r, kGold.g, kGold.b, 0);
    cairo_pattern_add_color_stop_rgba(rule, 0.5, kGold.r, kGold.g, kGold.b, 1);
    cairo_pattern_add_color_stop_rgba(rule, 1, kGold.r, kGold.g, kGold.b, 0);
    cairo_set_source(cr, rule);
    cairo_rectangle(cr, 230, 392, 340, 1.5);
    cairo_fill(cr);
    cairo_pattern_destroy(rule);
    cairo_restore(cr);
    // English words, longer than the Japanese, are set smaller to end within the rule.
    label(c, "巫女と五つの夜", kWidth / 2.0, 408,
          fittedStyle("巫女と五つの夜", kSubtitleStyle, 340));
    return c;
}

Canvas heroineLetters() {
    Canvas c(kWidth, kHeight);
    label(c, "月守神社の巫女", 64, 432, kKickerStyle);
    label(c, "弥生", 58, 462, kNameStyle);
    return c;
}

// In English the place's name is set across, right-aligned near the right edge, its night
// under it beside a thin red line.
Canvas placeLettersAcross(const PlaceName& place) {
    Canvas c(kWidth, kHeight);
    constexpr double kRight = 752, kTop = 52;
    TextStyle name = kPlaceStyle, night = kNightStyle;
    name.align = night.align = Align::Right;
    label(c, place.name, kRight, kTop, name);
    const double nightTop = kTop + measureLabel(place.name, name).height + 4;
    label(c, place.night, kRight, nightTop, night);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    setColour(cr, kShrineRed, 0.9);
    cairo_rectangle(cr, kRight + 10, kTop + 6, 2, nightTop + night.size * 1.2 - kTop - 6);
    cairo_fill(cr);
    cairo_restore(cr);
    return c;
}

// The place's name set vertically near the right edge, beside a thin red line.
Canvas placeLetters(const PlaceName& place) {
    if (letteringInEnglish()) return placeLettersAcross(place);
    Canvas c(kWidth, kHeight);
    constexpr double kNameX = 712, kNightX = 662, kTop = 64;
    verticalLabel(c, place.name, kNameX, kTop, kPlaceStyle);
    verticalLabel(c, place.night, kNightX, kTop + 8, kNightStyle);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    setColour(cr, kShrineRed, 0.9);
    cairo_rectangle(cr, kNightX + 20, kTop + 6, 2, 3 * kNightStyle.size * 1.08);
    cairo_fill(cr);
    cairo_restore(cr);
    return c;
}

// A round shade of night, centred across the screen at height cy and squashed upright by
// `squash`: `alpha0` dark at radius r0, fading to `alpha1` at r1. Darkens the corners of every
// frame, and softly the sky behind the title card's lettering.
Canvas shade(double cy, double r0, double r1, double squash, double alpha0, double alpha1) {
    Canvas c(kWidth, kHeight);
    cairo_t* cr = c.cr();
    cairo_translate(cr, kWidth / 2.0, cy);
    cairo_scale(cr, 1, squash);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, r0, 0, 0, r1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 0.02, 0.02, 0.08, alpha0);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 0.02, 0.02, 0.08, alpha1);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    return c;
}

template <typename Painter>
Canvas painted(int w, int h, Painter paint) {
    Canvas c(w, h);
    paint(c);
    return c;
}

struct Petal {
    double x, y, fall, drift, sway, swayHz, phase, spin, size;
};

struct Wisp {
    double x, y, rise, sway, swayHz, phase, radius;
};

// The whole movie: its pictures are painted once, then each frame is composed from them.
class OpeningMovie {
  public:
    OpeningMovie()
        : moonSky_(painted(kWidth, kHeight, [](Canvas& c) { paintStill(c, 0, kMoonSkyStill); })),
          settingOut_(
              painted(kWidth, kHeight, [](Canvas& c) { paintStill(c, 0, kSettingOutStill); })),
          talisman_(painted(kTalismanW, kTalismanH, [](Canvas& c) { paintMainShot(c, 0); })),
          title_(titleLetters(true)),
          titleFaces_(titleLetters(false)),
          subtitle_(subtitleLetters()),
          heroineName_(heroineLetters()),
          vignette_(shade(kHeight / 2.0, 220, 560, 1, 0, 0.55)),
          titleShade_(shade(350, 0, 380, 0.42, 0.55, 0)) {
        for (int stage = 0; stage < kPlaceCount; ++stage) {
            places_.push_back(painted(kWidth, kHeight,
                                      [stage](Canvas& c) { paintStageBackground(c, 0, stage); }));
            placeNames_.push_back(placeLetters(kPlaceNames[stage]));
        }
        for (int frame = 0; frame < kSpriteFrames; ++frame)
            heroine_.push_back(
                painted(kSpriteW, kSpriteH, [frame](Canvas& c) { paintHeroine(c, frame); }));
        Rng rng(0x0F3E17);
        for (int i = 0; i < 46; ++i) {
            petals_.push_back({rng.range(0, kWidth), rng.range(0, kHeight), rng.range(40, 80),
                               rng.range(18, 40), rng.range(10, 26), rng.range(0.3f, 0.8f),
                               rng.range(0, 2 * kPi), rng.range(1.5f, 4), rng.range(4, 7)});
        }
        for (int i = 0; i < 34; ++i) {
            wisps_.push_back({rng.range(0, kWidth), rng.range(0, kHeight), rng.range(14, 40),
                              rng.range(6, 18), rng.range(0.2f, 0.6f), rng.range(0, 2 * kPi),
                              rng.range(5, 14)});
        }
    }

    BgrImage operator()(int index) const {
        const double t = static_cast<double>(index) / kFramesPerSecond;
        Canvas frame(kWidth, kHeight);
        cairo_t* cr = frame.cr();
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        for (const Shot& shot : kShots) {
            const double local = t - shot.start;
            if (local < 0 || local >= shot.length + kDissolve) continue;
            const double opacity = shot.start == 0 ? 1 : smoothStep(0, kDissolve, local);
            if (opacity >= 1) {
                drawShot(frame, shot, t);
                continue;
            }
            cairo_push_group(cr);
            drawShot(frame, shot, t);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, opacity);
        }
        drawLayer(cr, vignette_, 1);
        const double black = 1 - shown(t, 0, kFadeInLength, kSeconds - kFadeOutLength, kSeconds);
        if (black > 0) {
            cairo_set_source_rgba(cr, 0, 0, 0, black);
            cairo_paint(cr);
        }
        return toBgr(frame);
    }

  private:
    void drawShot(Canvas& frame, const Shot& shot, double t) const {
        const double local = t - shot.start;
        const double progress = local / (shot.length + kDissolve);
        cairo_t* cr = frame.cr();
        switch (shot.kind) {
            case ShotKind::TitleCard:
                kenBurns(cr, moonSky_, progress, 1.18, 1.04, 0, 10);
                drawPetals(cr, t);
                drawTitle(frame, local, kTitleAppears, shot.length - 0.3);
                break;
            case ShotKind::Heroine:
                kenBurns(cr, settingOut_, progress, 1.0, 1.12, 0, 24);
                drawWisps(frame, t);
                drawPetals(cr, t);
                drawLayer(cr, heroineName_, smoothStep(0.3, 0.9, local),
                          -18 * (1 - smoothStep(0.3, 1.1, local)));
                break;
            case ShotKind::Place:
                drawPlace(frame, shot, t);
                break;
            case ShotKind::Finale:
                kenBurns(cr, moonSky_, progress, 1.0, 1.06, 0, -10);
                drawPetals(cr, t);
                drawTitle(frame, local, 0, kNever);
                break;
        }
    }

    // The title and its subtitle appear from `at` seconds into the shot, a glint runs across
    // the title once they stand, and both fade from `out` seconds.
    void drawTitle(Canvas& frame, double local, double at, double out) const {
        cairo_t* cr = frame.cr();
        const double title = shown(local, at, at + 1.2, out, out + 0.6);
        const double subtitle = shown(local, at + 0.7, at + 1.5, out, out + 0.6);
        drawLayer(cr, titleShade_, std::max(title, subtitle));
        drawLayer(cr, title_, title, 0, 10 * (1 - smoothStep(at, at + 1.4, local)));
        drawLayer(cr, subtitle_, subtitle);
        const double glint = (local - at - 1.5) / 0.9;
        if (glint <= 0 || glint >= 1) return;
        // A band of light sweeping left to right, seen only through the letters.
        const double x = lerp(100, 700, glint);
        cairo_save(cr);
        cairo_pattern_t* band = cairo_pattern_create_linear(x - 60, 240, x + 60, 380);
        cairo_pattern_add_color_stop_rgba(band, 0, 1, 1, 0.9, 0);
        cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 0.9, 0.75 * title);
        cairo_pattern_add_color_stop_rgba(band, 1, 1, 1, 0.9, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_set_source(cr, band);
        cairo_mask_surface(cr, titleFaces_.surface(), 0, 0);
        cairo_pattern_destroy(band);
        cairo_restore(cr);
    }

    // A stage's place scrolling past beneath the heroine, as the field does in the game, with
    // her talismans flying ahead and the place's name beside.
    void drawPlace(Canvas& frame, const Shot& shot, double t) const {
        cairo_t* cr = frame.cr();
        const double local = t - shot.start;
        cairo_save(cr);
        cairo_set_source_surface(cr, places_[shot.place].surface(), 0, 0);
        cairo_pattern_t* ground = cairo_get_source(cr);
        cairo_pattern_set_extend(ground, CAIRO_EXTEND_REPEAT);
        cairo_matrix_t scroll;
        cairo_matrix_init_translate(&scroll, 0, -90 * local);
        cairo_pattern_set_matrix(ground, &scroll);
        cairo_paint(cr);
        cairo_restore(cr);
        if (kPetalsOver[shot.place])
            drawPetals(cr, t);
        else
            drawWisps(frame, t);
        drawTalismans(cr, t);
        drawHeroine(frame, t);
        drawLayer(cr, placeNames_[shot.place], smoothStep(0.15, 0.55, local), 0,
                  12 * (1 - smoothStep(0.15, 0.7, local)));
    }

    // Where the heroine flies: in from below at the first place, weaving left and right, and
    // up out of sight after the last.
    static Point heroineAt(double t) {
        const double x = kWidth / 2.0 + 90 * std::sin(2 * kPi * (t - kFirstPlace) / 3.0);
        const double enter = 1 - smoothStep(kFirstPlace - 0.2, kFirstPlace + 0.9, t);
        const double leave = smoothStep(kFinale - 0.5, kFinale + 0.5, t);
        const double y = 410 + 12 * std::sin(2 * kPi * t / 1.7) + 320 * enter - 560 * leave;
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    void drawHeroine(Canvas& frame, double t) const {
        const Point at = heroineAt(t);
        const double speed = (heroineAt(t + 0.01).x - at.x) / 0.01;
        // Sprite rows: standing, moving right, moving left; three frames each.
        const int row = speed > 70 ? 1 : speed < -70 ? 2 : 0;
        const int frameInRow = static_cast<int>(t * 8) % 3;
        glow(frame, at.x, at.y + 6, 44, rgb(255, 190, 210), 0.35);
        drawScaled(frame.cr(), heroine_[row * 3 + frameInRow], at.x, at.y, kSpriteScale);
    }

    // Pairs of talismans fired from where the heroine was, as often and as fast as in the field.
    void drawTalismans(cairo_t* cr, double t) const {
        constexpr double kEvery = 8.0 / 60, kSpeed = 20 * 60.0;
        for (double fired = std::floor(t / kEvery) * kEvery; fired > t - 0.7; fired -= kEvery) {
            if (fired < kFirstPlace + 0.7 || fired > kFinale - 0.4) continue;
            const Point from = heroineAt(fired);
            const double y = from.y - 30 - kSpeed * (t - fired);
            drawScaled(cr, talisman_, from.x, y, kSpriteScale, 0.9);
        }
    }

    void drawPetals(cairo_t* cr, double t) const {
        cairo_save(cr);
        for (const Petal& p : petals_) {
            const double x =
                wrapped(p.x + p.drift * t + p.sway * std::sin(2 * kPi * p.swayHz * t + p.phase),
                        -30, kWidth + 60);
            const double y = wrapped(p.y + p.fall * t, -20, kHeight + 40);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, p.phase + 0.7 * t);
            // Tumbling: the petal narrows and widens as it turns over.
            cairo_scale(cr, p.size * (0.25 + 0.75 * std::abs(std::cos(p.spin * t + p.phase))),
                        p.size);
            // A cherry petal: round at the base, notched at the tip.
            cairo_move_to(cr, 0, 1);
            cairo_curve_to(cr, -1.1, 0.4, -0.9, -0.9, -0.25, -1);
            cairo_line_to(cr, 0, -0.75);
            cairo_line_to(cr, 0.25, -1);
            cairo_curve_to(cr, 0.9, -0.9, 1.1, 0.4, 0, 1);
            cairo_close_path(cr);
            cairo_restore(cr);
            setColour(cr, mix(kBlossom, kPaper, 0.25f * static_cast<float>(p.size - 4) / 3), 0.85);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }

    // Soft motes of light rising slowly, twinkling.
    void drawWisps(Canvas& frame, double t) const {
        for (const Wisp& w : wisps_) {
            const double x = w.x + w.sway * std::sin(2 * kPi * w.swayHz * t + w.phase);
            const double y = wrapped(w.y - w.rise * t, -20, kHeight + 40);
            const double twinkle = 0.55 + 0.45 * std::sin(3 * t + w.phase * 3);
            glow(frame, x, y, w.radius, rgb(200, 225, 255), 0.55 * twinkle);
        }
    }

    // The frame's pixels as 24-bit colour; every frame is opaque, so no colour is unmixed.
    static BgrImage toBgr(const Canvas& c) {
        cairo_surface_flush(c.surface());
        const unsigned char* data = cairo_image_surface_get_data(c.surface());
        const int stride = cairo_image_surface_get_stride(c.surface());
        BgrImage out{c.width(), c.height(), {}};
        out.bgr.resize(static_cast<size_t>(c.width()) * c.height() * 3);
        uint8_t* to = out.bgr.data();
        for (int y = 0; y < c.height(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = 0; x < c.width(); ++x) {
                *to++ = static_cast<uint8_t>(row[x]);
                *to++ = static_cast<uint8_t>(row[x] >> 8);
                *to++ = static_cast<uint8_t>(row[x] >> 16);
            }
        }
        return out;
    }

    Canvas moonSky_, settingOut_, talisman_;
    Canvas title_, titleFaces_, subtitle_, heroineName_, vignette_, titleShade_;
    std::vector<Canvas> places_, placeNames_, heroine_;
    std::vector<Petal> petals_;
    std::vector<Wisp> wisps_;
};

}  // namespace

bool writeOpeningMovie(const std::string& path, bool english) {
    const MovieLayout layout{kWidth, kHeight, kFramesPerSecond,
                             static_cast<int>(std::lround(kSeconds * kFramesPerSecond)),
                             kSampleRate};
    // The lettering is painted as the movie is made ready; the frames only compose it.
    const OpeningMovie movie = [english] {
        std::optional<EnglishLettering> inEnglish;
        if (english) inEnglish.emplace();
        return OpeningMovie();
    }();
    return writeMpegMovie(
        path, layout, [&movie](int index) { return movie(index); },
        openingThemeExcerpt(kSeconds, kSampleRate));
}

}  // namespace orv::gen
