#include "Stills.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Figure.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"

namespace orv::gen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kW = 800, kH = 600;

enum class Light { Day, Dusk, Night, Dawn, Overcast, Blossom };
enum class Sky { Plain, Sun, Moon, Stars };
enum class Prop { None, Torii, Hall, Sakura, Pine, Lantern, House, Stone };
enum class Weather { Clear, Petals, Snow, Fireflies, Rain, Leaves };
enum class Who { None, Heroine, Friend, Spirit, Elder, Goddess };

struct Placed {
    Prop prop;
    float x, scale;
};

struct Person {
    Who who;
    float x, height;
    bool raised;
};

// One still: light, sky, land and who stands in it.
struct Scene {
    Light light;
    Sky sky;
    float horizon;  // y of the far land
    bool water;
    std::vector<Placed> props;
    std::vector<Person> people;
    Weather weather;
};

const Scene kScenes[kStillCount] = {
    {Light::Dawn,
     Sky::Sun,
     380,
     false,
     {{Prop::Torii, 400, 1.2f}, {Prop::Pine, 110, 1}, {Prop::Pine, 700, 0.9f}},
     {{Who::Heroine, 400, 300, false}},
     Weather::Clear},
    {Light::Blossom,
     Sky::Sun,
     400,
     false,
     {{Prop::Sakura, 200, 1.3f}, {Prop::Sakura, 650, 1}},
     {{Who::Heroine, 330, 280, false}, {Who::Friend, 480, 270, false}},
     Weather::Petals},
    {Light::Day,
     Sky::Sun,
     360,
     true,
     {{Prop::House, 150, 1}, {Prop::House, 640, 0.8f}},
     {{Who::Friend, 420, 300, true}},
     Weather::Clear},
    {Light::Dusk,
     Sky::Sun,
     390,
     false,
     {{Prop::Hall, 400, 1.1f}, {Prop::Lantern, 200, 1}, {Prop::Lantern, 600, 1}},
     {{Who::Heroine, 400, 320, false}},
     Weather::Leaves},
    {Light::Night,
     Sky::Moon,
     420,
     false,
     {{Prop::Pine, 120, 1.3f}, {Prop::Pine, 690, 1.2f}, {Prop::Stone, 400, 1}},
     {{Who::Spirit, 400, 330, true}},
     Weather::Fireflies},
    {Light::Overcast,
     Sky::Plain,
     380,
     true,
     {{Prop::Torii, 600, 0.8f}},
     {{Who::Heroine, 250, 300, false}},
     Weather::Rain},
    {Light::Night,
     Sky::Stars,
     450,
     true,
     {{Prop::Lantern, 300, 1.2f}},
     {{Who::Heroine, 420, 260, false}, {Who::Friend, 540, 250, false}},
     Weather::Fireflies},
    {Light::Blossom,
     Sky::Moon,
     400,
     false,
     {{Prop::Sakura, 400, 1.6f}},
     {{Who::Spirit, 400, 300, false}},
     Weather::Petals},
    {Light::Day,
     Sky::Plain,
     340,
     false,
     {{Prop::Pine, 100, 1.4f},
      {Prop::Pine, 250, 1.1f},
      {Prop::Pine, 560, 1.2f},
      {Prop::Pine, 720, 1.5f}},
     {{Who::Heroine, 400, 280, true}},
     Weather::Leaves},
    {Light::Dusk, Sky::Moon, 420, true, {{Prop::Torii, 400, 1.5f}}, {}, Weather::Clear},
    {Light::Night,
     Sky::Moon,
     400,
     false,
     {{Prop::Hall, 500, 1}, {Prop::Lantern, 260, 1.1f}},
     {{Who::Elder, 300, 290, false}, {Who::Heroine, 520, 280, false}},
     Weather::Snow},
    {Light::Dawn, Sky::Sun, 430, true, {}, {{Who::Goddess, 400, 420, true}}, Weather::Clear},
    {Light::Overcast,
     Sky::Plain,
     400,
     false,
     {{Prop::Stone, 250, 1.4f}, {Prop::Pine, 650, 1}},
     {{Who::Friend, 420, 310, false}},
     Weather::Snow},
    {Light::Night,
     Sky::Stars,
     380,
     false,
     {{Prop::Sakura, 600, 1.2f}},
     {{Who::Heroine, 300, 330, true}},
     Weather::Petals},
    {Light::Day,
     Sky::Sun,
     410,
     false,
     {{Prop::Hall, 420, 1.3f}, {Prop::Sakura, 120, 1}},
     {{Who::Heroine, 300, 250, false},
      {Who::Friend, 400, 240, false},
      {Who::Elder, 520, 260, false}},
     Weather::Petals},
    {Light::Dusk,
     Sky::Sun,
     370,
     true,
     {{Prop::House, 620, 1.1f}},
     {{Who::Heroine, 360, 300, false}},
     Weather::Clear},
    {Light::Night,
     Sky::Moon,
     420,
     false,
     {{Prop::Torii, 200, 0.9f}, {Prop::Pine, 650, 1.3f}},
     {{Who::Spirit, 480, 300, true}},
     Weather::Leaves},
    {Light::Overcast,
     Sky::Plain,
     420,
     true,
     {{Prop::Lantern, 560, 1.3f}},
     {{Who::Friend, 330, 320, false}},
     Weather::Rain},
    {Light::Dawn,
     Sky::Stars,
     400,
     false,
     {{Prop::Stone, 400, 1.1f}, {Prop::Sakura, 680, 0.9f}},
     {{Who::Heroine, 250, 280, false}},
     Weather::Fireflies},
    {Light::Blossom,
     Sky::Sun,
     390,
     true,
     {{Prop::Torii, 560, 1.1f}, {Prop::Sakura, 160, 1.4f}},
     {{Who::Heroine, 380, 310, true}, {Who::Goddess, 600, 360, false}},
     Weather::Petals},
};

struct Lighting {
    std::vector<Rgb> sky;
    Rgb far, near, shade;
};

Lighting lightingFor(Light light) {
    switch (light) {
        case Light::Day:
            return {{rgb(70, 140, 230), rgb(170, 210, 250)},
                    rgb(120, 150, 190),
                    rgb(90, 150, 80),
                    rgb(40, 70, 40)};
        case Light::Dusk:
            return {{rgb(60, 40, 110), rgb(230, 110, 90), rgb(255, 200, 120)},
                    rgb(110, 60, 90),
                    rgb(70, 50, 60),
                    rgb(30, 20, 35)};
        case Light::Night:
            return {
                {rgb(5, 8, 25), rgb(25, 35, 80)}, rgb(30, 40, 70), rgb(20, 30, 40), rgb(8, 10, 20)};
        case Light::Dawn:
            return {{rgb(90, 120, 190), rgb(250, 190, 170), rgb(255, 235, 200)},
                    rgb(140, 130, 170),
                    rgb(90, 110, 90),
                    rgb(40, 45, 55)};
        case Light::Overcast:
            return {{rgb(120, 125, 140), rgb(175, 180, 190)},
                    rgb(110, 115, 125),
                    rgb(80, 95, 85),
                    rgb(45, 50, 55)};
        case Light::Blossom:
            return {{rgb(140, 180, 240), rgb(250, 220, 235)},
                    rgb(190, 170, 200),
                    rgb(130, 170, 110),
                    rgb(60, 80, 60)};
    }
    return {};
}

void drawSky(Canvas& c, const Scene& s, const Lighting& l, Rng& rng) {
    verticalGradient(c, l.sky);
    for (int y = 0; y < s.horizon; ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n =
                tiledNoise(x / 120.0f, y / 50.0f, 7, 12, 80 + static_cast<int>(s.light), 4);
            c.blend(x, y, mix(l.sky.back(), rgb(255, 255, 255), 0.6f),
                    std::max(0.0f, n - 0.55f) * 1.2f);
        }
    switch (s.sky) {
        case Sky::Sun:
            glow(c, 620, s.horizon - 120, 160, rgb(255, 220, 150), 0.7f);
            fill(c, circle(620, s.horizon - 120, 38), rgb(255, 245, 215));
            break;
        case Sky::Moon:
            glow(c, 180, 120, 120, rgb(200, 210, 255), 0.5f);
            fill(c, circle(180, 120, 42), rgb(250, 248, 230));
            fill(c, circle(195, 110, 9), rgb(225, 222, 205));
            fill(c, circle(168, 135, 6), rgb(225, 222, 205));
            break;
        case Sky::Stars:
            for (int i = 0; i < 220; ++i)
                fill(c, circle(rng.range(0, kW), rng.range(0, s.horizon), rng.range(0.5f, 1.6f)),
                     rgb(255, 255, 240), rng.range(0.4f, 1));
            break;
        case Sky::Plain:
            break;
    }
}

void drawLand(Canvas& c, const Scene& s, const Lighting& l) {
    // Far mountains, then the near ground sloping gently.
    for (int x = 0; x < c.width(); ++x) {
        const float t = x / kW;
        const float peak =
            s.horizon - 60 - 50 * std::sin(t * 5 + s.horizon) - 30 * std::sin(t * 13 + 1);
        for (int y = std::max(0, static_cast<int>(peak)); y < c.height(); ++y)
            c.blend(x, y, l.far, std::clamp(y + 1 - peak, 0.0f, 1.0f));
    }
    if (s.water) {
        fill(c, rect(0, s.horizon, kW, kH), [&](float, float y) {
            return mix(mix(l.sky.back(), l.far, 0.4f), l.shade, (y - s.horizon) / (kH - s.horizon));
        });
        for (int i = 0; i < 40; ++i) {
            const float y = s.horizon + 8 + i * i * 0.12f;
            fill(c, rect(40 + (i * 97) % 600, y, 140 + (i * 97) % 600, y + 1.5f),
                 rgb(255, 255, 255), 0.25f);
        }
        fill(c, polygon({{0, kH - 90}, {kW * 0.4f, kH - 60}, {kW, kH - 100}, {kW, kH}, {0, kH}}),
             l.near);
    } else {
        fill(c,
             polygon({{0, s.horizon},
                      {kW * 0.5f, s.horizon + 15},
                      {kW, s.horizon - 5},
                      {kW, kH},
                      {0, kH}}),
             [&](float, float y) {
                 return mix(l.near, l.shade, (y - s.horizon) / (kH - s.horizon));
             });
    }
}

void drawProp(Canvas& c, const Placed& p, const Lighting& l, float groundY) {
    const float k = p.scale, x = p.x;
    const Rgb dark = mix(l.shade, kInk, 0.5f);
    switch (p.prop) {
        case Prop::Torii:
            fill(c, rect(x - 90 * k, groundY - 200 * k, x - 76 * k, groundY), kShrineRed);
            fill(c, rect(x + 76 * k, groundY - 200 * k, x + 90 * k, groundY), kShrineRed);
            fill(c, rect(x - 105 * k, groundY - 170 * k, x + 105 * k, groundY - 158 * k),
                 kShrineRed);
            fill(c,
                 polygon({{x - 130 * k, groundY - 215 * k},
                          {x + 130 * k, groundY - 215 * k},
                          {x + 115 * k, groundY - 195 * k},
                          {x - 115 * k, groundY - 195 * k}}),
                 kInk);
            fill(c, rect(x - 8 * k, groundY - 195 * k, x + 8 * k, groundY - 170 * k), kInk);
            break;
        case Prop::Hall:
            fill(c, rect(x - 150 * k, groundY - 120 * k, x + 150 * k, groundY), rgb(130, 60, 40));
            fill(c, rect(x - 130 * k, groundY - 100 * k, x + 130 * k, groundY - 20 * k),
                 rgb(230, 210, 170));
            for (int i = -3; i <= 3; ++i)
                fill(c, rect(x + i * 38 * k - 3, groundY - 120 * k, x + i * 38 * k + 3, groundY),
                     rgb(90, 35, 25));
            fill(c,
                 polygon({{x - 200 * k, groundY - 115 * k},
                          {x, groundY - 230 * k},
                          {x + 200 * k, groundY - 115 * k}}),
                 dark);
            fill(c, rect(x - 170 * k, groundY - 10 * k, x + 170 * k, groundY + 6),
                 rgb(120, 115, 110));
            break;
        case Prop::Sakura:
        case Prop::Pine: {
            const bool blossom = p.prop == Prop::Sakura;
            fill(c, capsule({x, groundY}, {x - 10 * k, groundY - 160 * k}, 14 * k, 7 * k),
                 rgb(70, 45, 40));
            fill(c,
                 capsule({x - 6 * k, groundY - 110 * k}, {x + 60 * k, groundY - 170 * k}, 6 * k,
                         3 * k),
                 rgb(70, 45, 40));
            Rng rng(static_cast<uint64_t>(x * 31 + k * 1000));
            for (int i = 0; i < (blossom ? 40 : 14); ++i) {
                const float a = rng.range(0, 2 * kPi), d = rng.range(0, 1);
                const float cx = x + std::cos(a) * d * 110 * k,
                            cy = groundY - 190 * k + std::sin(a) * d * 70 * k;
                const Rgb leaf = blossom ? mix(kBlossom, rgb(255, 255, 255), rng.unit() * 0.5f)
                                         : mix(rgb(30, 70, 45), rgb(60, 110, 70), rng.unit());
                fill(c,
                     blossom ? circle(cx, cy, rng.range(14, 26) * k)
                             : ellipse(cx, cy, rng.range(30, 50) * k, rng.range(10, 16) * k),
                     mix(leaf, l.shade, 0.2f));
            }
            break;
        }
        case Prop::Lantern:
            glow(c, x, groundY - 110 * k, 90 * k, rgb(255, 180, 80), 0.6f);
            fill(c, rect(x - 8 * k, groundY - 80 * k, x + 8 * k, groundY), rgb(110, 105, 100));
            fill(c, rect(x - 26 * k, groundY - 135 * k, x + 26 * k, groundY - 80 * k, 4),
                 rgb(120, 115, 110));
            fill(c, rect(x - 16 * k, groundY - 125 * k, x + 16 * k, groundY - 92 * k),
                 rgb(255, 215, 130));
            fill(c,
                 polygon({{x - 40 * k, groundY - 135 * k},
                          {x, groundY - 165 * k},
                          {x + 40 * k, groundY - 135 * k}}),
                 rgb(100, 95, 90));
            break;
        case Prop::House:
            fill(c, rect(x - 90 * k, groundY - 90 * k, x + 90 * k, groundY), rgb(200, 180, 150));
            fill(c, rect(x - 20 * k, groundY - 60 * k, x + 20 * k, groundY), rgb(90, 60, 40));
            fill(c,
                 polygon({{x - 120 * k, groundY - 85 * k},
                          {x, groundY - 160 * k},
                          {x + 120 * k, groundY - 85 * k}}),
                 rgb(120, 100, 70));
            break;
        case Prop::Stone:
            fill(c, ellipse(x, groundY - 60 * k, 60 * k, 70 * k), rgb(110, 110, 115));
            fill(c, ellipse(x - 15 * k, groundY - 80 * k, 25 * k, 30 * k), rgb(150, 150, 155));
            fill(c, rect(x - 70 * k, groundY - 95 * k, x + 70 * k, groundY - 88 * k),
                 rgb(240, 235, 220));
            break;
        case Prop::None:
            break;
    }
}

Look lookOf(Who who) {
    Look look;
    look.headShare = 0.2f;
    look.shoulders = 0.45f;
    switch (who) {
        case Who::Heroine:
            look.headwear = Headwear::Ribbon;
            look.wideSleeves = true;
            break;
        case Who::Friend:
            look.hair = HairStyle::Ponytail;
            look.hairColour = rgb(120, 70, 40);
            look.top = rgb(90, 150, 220);
            look.trim = rgb(250, 250, 250);
            look.sleeve = look.top;
            look.lowerWear = LowerWear::Skirt;
            look.lower = rgb(40, 60, 130);
            look.headwear = Headwear::Ribbon;
            look.accent = rgb(250, 200, 60);
            break;
        case Who::Spirit:
            look.skin = rgb(225, 235, 250);
            look.hairColour = rgb(200, 220, 250);
            look.top = rgb(210, 230, 250);
            look.trim = rgb(120, 170, 230);
            look.sleeve = look.top;
            look.lowerWear = LowerWear::LongRobe;
            look.lower = rgb(170, 200, 240);
            look.wideSleeves = true;
            break;
        case Who::Elder:
            look.hair = HairStyle::Bun;
            look.hairColour = rgb(200, 200, 205);
            look.top = rgb(110, 90, 120);
            look.trim = rgb(230, 220, 190);
            look.sleeve = look.top;
            look.lowerWear = LowerWear::LongRobe;
            look.lower = rgb(80, 60, 90);
            break;
        case Who::Goddess:
            look.hairColour = rgb(225, 228, 245);
            look.top = rgb(235, 230, 255);
            look.trim = kGold;
            look.sleeve = rgb(215, 205, 250);
            look.lowerWear = LowerWear::LongRobe;
            look.lower = rgb(150, 130, 220);
            look.headwear = Headwear::Halo;
            look.wideSleeves = true;
            look.headShare = 0.16f;
            break;
        case Who::None:
            break;
    }
    return look;
}

void drawWeather(Canvas& c, Weather weather, Rng& rng) {
    for (int i = 0; i < 120; ++i) {
        const float x = rng.range(0, kW), y = rng.range(0, kH);
        switch (weather) {
            case Weather::Petals:
                fill(c, ellipse(x, y, 5, 3, rng.range(0, kPi)), kBlossom, 0.9f);
                break;
            case Weather::Snow:
                fill(c, circle(x, y, rng.range(1.5f, 3.5f)), rgb(250, 250, 255), 0.9f);
                break;
            case Weather::Fireflies:
                if (i < 40) glow(c, x, y * 0.5f + kH * 0.45f, 10, rgb(200, 255, 120), 0.8f);
                break;
            case Weather::Rain:
                fill(c, capsule({x, y}, {x - 6, y + 30}, 0.7f), rgb(200, 210, 230), 0.5f);
                break;
            case Weather::Leaves:
                if (i < 50)
                    fill(c, ellipse(x, y, 6, 3, rng.range(0, kPi)),
                         mix(rgb(220, 120, 40), rgb(240, 190, 60), rng.unit()), 0.95f);
                break;
            case Weather::Clear:
                return;
        }
    }
}

}  // namespace

void paintStill(Canvas& c, int, int still) {
    const Scene& s = kScenes[still];
    const Lighting l = lightingFor(s.light);
    Rng rng(1000 + still);
    drawSky(c, s, l, rng);
    drawLand(c, s, l);
    const float groundY = std::max(s.horizon + 70, 470.0f);
    for (const Placed& p : s.props) drawProp(c, p, l, groundY);
    for (const Person& p : s.people) {
        Pose pose;
        pose.armsRaised = p.raised;
        pose.flutter = 0.2f;
        const float w = p.height * 0.42f;
        drawFigure(c, p.x - w / 2, groundY + 40 - p.height, w, p.height, lookOf(p.who), pose);
    }
    drawWeather(c, s.weather, rng);
    // Darken the corners a little.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float dx = (x - kW / 2) / (kW / 2), dy = (y - kH / 2) / (kH / 2);
            c.blend(x, y, rgb(0, 0, 0), std::max(0.0f, (dx * dx + dy * dy - 0.6f) * 0.35f));
        }
}

}  // namespace orv::gen
