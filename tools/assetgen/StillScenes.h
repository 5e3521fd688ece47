#pragma once

#include <numbers>
#include <vector>

#include "Canvas.h"
#include "Draw.h"
#include "Portrait.h"

// What the story stills share: the canvas size, the light of each hour and a few fills, and
// the painter of each picture. The message window covers everything below y 390, so faces and
// what the story points at stay above it; each picture also has to read as a 200 x 150
// thumbnail in the gallery, so every scene is built on a few large, clear shapes.
namespace orv::gen::stills {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kW = 800, kH = 600;
inline constexpr Rgb kOutline = rgb(52, 30, 36);

// The light of the hour: what the people's highlights and shadows take on.
struct Hour {
    Rgb light, shadeTint;
};
inline constexpr Hour kAfternoon{rgb(255, 244, 220), rgb(150, 110, 140)};
inline constexpr Hour kLamplight{rgb(255, 200, 130), rgb(110, 60, 80)};
inline constexpr Hour kMoonlight{rgb(200, 215, 255), rgb(50, 60, 130)};
inline constexpr Hour kDusk{rgb(255, 190, 140), rgb(110, 70, 120)};
inline constexpr Hour kDawn{rgb(255, 210, 180), rgb(130, 100, 150)};

inline Stance stance(const Hour& hour, double x, double ground, double size, int facing) {
    Stance s;
    s.x = x;
    s.ground = ground;
    s.size = size;
    s.facing = facing;
    s.light = hour.light;
    s.shadeTint = hour.shadeTint;
    return s;
}

inline void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb colour,
                     double alpha = 1) {
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, colour, alpha);
    cairo_fill(cr);
}

// A band across the whole width filled with a top-to-bottom gradient.
inline void verticalFill(cairo_t* cr, double top, double bottom, const std::vector<Rgb>& stops) {
    cairo_pattern_t* g = linearGradient(0, top, 0, bottom, stops);
    cairo_rectangle(cr, 0, top, kW, bottom - top);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// At the shrine (StillsShrine.cpp).
void paintVerandaDumplings(Canvas& c);
void paintScroll(Canvas& c);
void paintForgottenName(Canvas& c);
void paintStairway(Canvas& c);
void paintHomecoming(Canvas& c);
void paintGoddessOnTorii(Canvas& c);
void paintFestival(Canvas& c);
void paintMistNight(Canvas& c);
void paintMoonHalo(Canvas& c);
void paintEmptyPedestal(Canvas& c);

// On the journey (StillsJourney.cpp).
void paintDawn(Canvas& c);
void paintBareCherry(Canvas& c);
void paintIntoMist(Canvas& c);
void paintTeaHouse(Canvas& c);
void paintSleepwalkers(Canvas& c);
void paintFoxShrine(Canvas& c);
void paintFoxFireRing(Canvas& c);
void paintBoulder(Canvas& c);
void paintSummit(Canvas& c);
void paintRoad(Canvas& c);

}  // namespace orv::gen::stills
