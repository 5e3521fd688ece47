#pragma once

#include <cstdint>

#include "Canvas.h"
#include "Draw.h"
#include "Lettering.h"

// The shared look of the menu screens: a moonlit night over the shrine, cherry blossoms, gold
// lines on black lacquer, and labels in the Mincho face.
namespace orv::gen {

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    double centreX() const { return (x0 + x1) / 2; }
    double centreY() const { return (y0 + y1) / 2; }
};

// Text styles of the menus.
extern const TextStyle kMenuItem;     // an item the cursor points at
extern const TextStyle kMenuSmall;    // choices, row names and notes
extern const TextStyle kMenuHeading;  // a screen's title
// Paper-white letters with the menus' dark rim, at any size.
TextStyle paperText(int size, Align align = Align::Centre);

// The night behind a menu: the sky, stars, a moon (radius 0 for none), mist low down,
// blossom branches reaching in from the top corners and petals drifting down.
struct NightScene {
    uint32_t seed = 1;
    Rgb skyTop, skyBottom;
    Point moon;
    double moonRadius = 0;
    bool branchLeft = true, branchRight = true;
    int petals = 45;
};
void paintNight(Canvas& c, const NightScene& scene);

// Pieces of the night, for screens that compose their own.
void paintStars(Canvas& c, uint32_t seed, int count, double bottom);
void paintMoon(Canvas& c, Point centre, double radius, Rgb tint = {1, 0.96f, 0.86f});
// Soft drifting mist, strongest at `peakY` and fading out `spread` pixels above and below it.
void paintMist(Canvas& c, uint32_t seed, double peakY, double spread, double amount,
               Rgb colour = {0.85f, 0.85f, 1});
// Treetops and a shrine roof in silhouette along the bottom edge, lanterns lit under the eaves.
void paintSkyline(Canvas& c, uint32_t seed);
// A blossoming cherry branch growing from `root` toward `angle` (radians); `bloom` is about how
// many flowers gather at each twig end.
void paintBlossomBranch(Canvas& c, uint32_t seed, Point root, double angle, double length,
                        double thickness, int bloom = 2);
void paintFallingPetals(Canvas& c, uint32_t seed, int count, Box area, Rgb colour);
// A five-petal cherry blossom of radius r, added to the current path.
void blossomPath(cairo_t* cr, double cx, double cy, double r, double angle);
void paintBlossom(Canvas& c, double cx, double cy, double r, double angle, Rgb colour);

// The gold double border around a whole screen, with knots at the corners.
void paintScreenFrame(Canvas& c);
// A panel of black lacquer edged in gold.
void paintPanel(Canvas& c, Box box, double opacity = 0.82);
// A band of lacquer across the whole screen between gold rules at `top` and `bottom`, for a
// list over which the game lays highlight bars as wide as the screen.
void paintListBand(Canvas& c, double top, double bottom);
// A button whose plate lies exactly where the game lays its highlight box, edged in gold
// just outside it.
void paintButton(Canvas& c, Box box, const char* text, int size = 20);
// A screen's title, centred on x, with a gold rule under it.
void paintHeading(Canvas& c, const char* text, double centreX, double top, int size = 40);
// A title written top to bottom, one character under the other, with a red seal under it.
void paintVerticalHeading(Canvas& c, const char* text, double centreX, double top, int size);

// Text centred on (cx, cy) (only cy when the style aligns left or right: x is then its edge).
void centredLabel(Canvas& c, const char* text, double x, double cy, const TextStyle& style);
// The label of a menu item whose cursor picture (28 x 24) the game draws at (x, y).
void itemLabel(Canvas& c, const char* text, double cursorX, double cursorY,
               const TextStyle& style = kMenuItem);

}  // namespace orv::gen
