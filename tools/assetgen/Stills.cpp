/*
 * Looks up a still's painter by picture number and runs it on a canvas cleared to black.
 */
#include "Stills.h"

#include "StillScenes.h"

namespace orv::gen {

namespace {

using Painter = void (*)(Canvas&);
// The position in the table is the picture number: entry 4, paintDawn, is cg4, so moving an entry
// renumbers pictures.
constexpr Painter kPainters[kStillCount] = {
    stills::paintVerandaDumplings,
    stills::paintScroll,
    stills::paintForgottenName,
    stills::paintStairway,
    stills::paintDawn,
    stills::paintBareCherry,
    stills::paintIntoMist,
    stills::paintTeaHouse,
    stills::paintSleepwalkers,
    stills::paintFoxShrine,
    stills::paintFoxFireRing,
    stills::paintBoulder,
    stills::paintSummit,
    stills::paintHomecoming,
    stills::paintGoddessOnTorii,
    stills::paintFestival,
    stills::paintMistNight,
    stills::paintMoonHalo,
    stills::paintRoad,
    stills::paintEmptyPedestal,
};

}  // namespace

void paintStill(Canvas& c, int, int still) {
    c.clear(rgb(0, 0, 0));
    // `still` must lie in 0 to kStillCount - 1.
    kPainters[still](c);
}

}  // namespace orv::gen
