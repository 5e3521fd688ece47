#pragma once

#include "Canvas.h"

namespace orv::gen {

enum class HairStyle { Short, Long, Ponytail, Bun };
enum class LowerWear { Hakama, Skirt, Trousers, LongRobe };
enum class Headwear { None, Ribbon, Helmet, Kerchief, Antlers, Halo };

// How a person looks: colours, cut of clothes and proportions.
struct Look {
    Rgb skin = rgb(250, 222, 200);
    Rgb hairColour = rgb(30, 24, 30);
    Rgb top = rgb(245, 245, 245);
    Rgb trim = rgb(200, 40, 40);
    Rgb lower = rgb(200, 30, 40);
    Rgb sleeve = rgb(245, 245, 245);
    Rgb accent = rgb(220, 40, 50);
    Rgb outline = rgb(40, 20, 30);
    HairStyle hair = HairStyle::Long;
    LowerWear lowerWear = LowerWear::Hakama;
    Headwear headwear = Headwear::None;
    bool wideSleeves = false;
    // Head height as a share of the whole figure: about 0.35 for small sprites, 0.14 for adults.
    float headShare = 0.34f;
    // Shoulder width as a share of the box width.
    float shoulders = 0.6f;
};

// How a person stands this frame. All values about -1..1.
struct Pose {
    // Tilt toward the way she moves (positive: right).
    float lean = 0;
    // Leg swing of a walk or run.
    float stride = 0;
    // Arm swing; raised arms reach up and out.
    float armSwing = 0;
    bool armsRaised = false;
    // Sleeves and hair blown back by speed.
    float flutter = 0;
};

// Draws a person seen from the front, filling the box from (x, y) with size w x h.
void drawFigure(Canvas& c, float x, float y, float w, float h, const Look& look, const Pose& pose);

}  // namespace orv::gen
