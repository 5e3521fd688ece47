#pragma once

#include <functional>

#include "Canvas.h"
#include "Draw.h"

// Shared strokes of the character sprites: parts lit from the upper left with a line of their
// own colour, and the dark outline around the whole silhouette that keeps a keyed sprite
// readable on every background.
namespace orv::gen {

inline constexpr Rgb kSpriteLine = rgb(30, 16, 28);

// Adds a path to the context.
using PathFn = std::function<void(cairo_t*)>;

Rgb lightOf(Rgb c);
Rgb shadeOf(Rgb c);
Rgb lineOf(Rgb c);

// Fills the path lit from the upper left, then draws its edge in a dark tone of its colour
// (no edge when `line` is 0).
void shadedPart(cairo_t* cr, const PathFn& path, Rgb base, double line = 0.8);
// Paints `shape` in `colour`, only where it lies inside `within`: shadows, highlights, patterns.
void paintInside(cairo_t* cr, const PathFn& within, const PathFn& shape, Rgb colour,
                 double alpha = 1);
// Strokes an open path with round ends.
void strokeLine(cairo_t* cr, const PathFn& path, Rgb colour, double width);
// A round eye: dark iris with a glint.
void eye(cairo_t* cr, double x, double y, double rx, double ry, Rgb iris);

// A flame: a round body at (cx, baseY) of radius r under a tongue `height` tall whose tip sways
// by `sway` pixels.
void flamePath(cairo_t* cr, float cx, float baseY, float r, float height, float sway);
// A cherry petal pointing along `angle` from its base at (x, y), with the notch at its tip.
void petalPath(cairo_t* cr, float x, float y, float length, float width, float angle);

// Every pixel that would key out next to one that stays becomes ink: a crisp one-pixel outline
// around the whole silhouette, never a blue-ish fringe.
void outlineSilhouette(Canvas& c, Rgb ink = kSpriteLine);

// Paints a sprite facing right, or mirrored to face left.
void paintFacing(Canvas& c, bool left, const std::function<void(Canvas&)>& paint);

// Steps of a three-frame cycle played 0, 1, 2, 1: -1, 0, 1.
inline float cyclePhase(int frame) {
    return static_cast<float>(frame % 3) - 1;
}

}  // namespace orv::gen
