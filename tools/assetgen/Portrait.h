#pragma once

#include "Canvas.h"
#include "Draw.h"

// The story's people drawn large for the stills: soft cel shading with clean ink lines. Every
// measure is in heads (one head is `size` pixels tall); a standing figure is about six heads.
namespace orv::gen {

enum class Hair { LongTied, Bob, Bun, LongLoose, Fox, Petal, Moon, Cropped };
enum class Lower { Hakama, Kimono, Robe };
enum class Extra { None, Apron, FoxParts, Horns, PetalSleeves, Headband };
enum class Eyes { Open, Smile, Half, Tearful, Blank, Closed };
enum class Mouth { Smile, Beam, Neutral, Wobble };
enum class Posture { Stand, SitEdge, Kneel };

// What a person looks like.
struct Look {
    Rgb skin = rgb(252, 228, 210);
    Rgb hair = rgb(28, 24, 34);
    Rgb iris = rgb(120, 60, 50);
    Rgb top = rgb(250, 250, 246);   // kosode or kimono
    Rgb collar = rgb(205, 30, 40);  // the under-collar showing at the neck
    Rgb sleeve = rgb(250, 250, 246);
    Rgb lower = rgb(200, 30, 42);   // hakama or the kimono's skirt
    Rgb accent = rgb(215, 35, 45);  // ribbon, hair tie, obi
    Hair hairStyle = Hair::LongTied;
    Lower lowerStyle = Lower::Hakama;
    Extra extra = Extra::None;
    bool wideSleeves = true;
    float build = 1;  // shoulder and hip width
};

Look heroineLook();
Look friendLook();
Look grandmotherLook();
Look cherrySpiritLook();
Look foxLook();
Look passGuardianLook();
Look moonGoddessLook();
Look teaMasterLook();
Look villagerLook(int which);

// How and where a person is drawn.
struct Stance {
    double x = 400, ground = 500;  // feet (or seat bottom) on the canvas
    double size = 60;              // pixels per head
    int facing = 1;                // 1 turned toward the viewer's right, -1 left
    double turn = 0.4;             // 0 full front, 1 profile-ish; ignored from behind
    bool fromBehind = false;
    Posture posture = Posture::Stand;
    double lean = 0;      // the upper body's tilt, radians (positive leans forward)
    double headTilt = 0;  // radians
    Point lookAt{0, 0};   // where the eyes look, -1..1 each way (y up is negative)
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    bool blush = false;
    // Hands relative to their shoulders, in heads (x toward the facing side, y down).
    Point nearHand{0.25, 1.6};
    Point farHand{-0.25, 1.6};
    bool farArmInFront = false;      // the far arm crosses in front of the body
    Rgb light = rgb(255, 244, 225);  // the key light's colour, for rims and highlights
    Rgb shadeTint = rgb(120, 90, 150);
};

// Where a hand ends up on the canvas, for props the scene puts in it.
Point handPoint(const Look& look, const Stance& s, bool nearHand);
// The centre of the head on the canvas.
Point headPoint(const Stance& s);

void drawPerson(Canvas& c, const Look& look, const Stance& s);

// Fills the current path in cel style: the whole shape in `shade`, then the same shape shifted
// toward the light in `base`, so a crescent of shade stays on the far side; then inks it.
// `path` adds the shape to the current path.
template <class PathFn>
void celShape(cairo_t* cr, PathFn path, Rgb base, Rgb shade, double shiftX, double shiftY, Rgb ink,
              double line) {
    cairo_save(cr);
    path();
    setColour(cr, shade);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_translate(cr, -shiftX, -shiftY);
    path();
    setColour(cr, base);
    cairo_fill(cr);
    cairo_restore(cr);
    if (line > 0) {
        cairo_save(cr);
        path();
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, ink);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

}  // namespace orv::gen
