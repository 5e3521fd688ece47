#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Draw.h"

// Places and things the story stills are built from, painted in the same soft, inked style
// as the people.
namespace orv::gen {

// Sky and light.
void moon(Canvas& c, double x, double y, double r, double halo);
void stars(Canvas& c, uint64_t seed, int count, double bottom);
void cloudBank(Canvas& c, double y, double height, Rgb colour, double alpha, uint64_t seed);
// White mist: soft drifting banks across the picture between top and bottom.
void mistBanks(Canvas& c, double top, double bottom, Rgb colour, double alpha, uint64_t seed);
// Mist pouring down from (x, top) as a slow, widening fall.
void mistFall(Canvas& c, double x, double top, double bottom, double width, double alpha);
void vignette(Canvas& c, double strength);
// Tints the whole picture: multiplies by `colour` at `amount`.
void grade(Canvas& c, Rgb colour, double amount);

// Land.
void hills(Canvas& c, double baseY, double height, Rgb colour, uint64_t seed);
void treeLine(Canvas& c, double baseY, double height, Rgb colour, uint64_t seed);
void groundPlane(Canvas& c, double top, Rgb near, Rgb far);

// Things.
// A cherry tree: bloom 1 in full flower, 0 only tight buds.
void cherryTree(Canvas& c, double x, double groundY, double scale, double bloom, uint64_t seed,
                Rgb bark = rgb(78, 52, 50), double girth = 1);
// A flowering branch reaching into the picture from `from` toward `to`.
void blossomBranch(Canvas& c, Point from, Point to, double scale, uint64_t seed);
void pineTree(Canvas& c, double x, double groundY, double scale, Rgb colour);
void torii(Canvas& c, double x, double groundY, double scale, double tilt = 0,
           Rgb colour = rgb(200, 45, 40));
void stoneLantern(Canvas& c, double x, double groundY, double scale, bool lit);
void paperLantern(Canvas& c, double x, double y, double scale, Rgb colour = rgb(250, 120, 70));
void wisp(Canvas& c, double x, double y, double r, Rgb colour);
void petals(Canvas& c, uint64_t seed, int count, double top, double bottom);
void snake(Canvas& c, const std::vector<Point>& spine, double thickness);
// A guardian lion-dog on its pedestal (or the pedestal alone); `stone` for the statue.
void lionDog(Canvas& c, double x, double groundY, double scale, int facing, bool stone,
             bool onPedestal = true);
void pedestal(Canvas& c, double x, double groundY, double scale);
// A village house seen from the street: walls, a tiled or thatched roof, lit windows.
void house(Canvas& c, double x, double groundY, double width, double height, Rgb wall, Rgb roof,
           double windowLight);
// A shrine building's front: raised floor, pillars, sliding doors, a deep roof.
void shrineFront(Canvas& c, double left, double right, double floorY, double roofY,
                 double doorLight, Rgb wood);
void shimenawa(Canvas& c, const std::vector<Point>& path, double thickness, bool tassels);

}  // namespace orv::gen
