#pragma once

#include "Bmp.h"
#include "Canvas.h"

namespace orv::gen {

// How a painted canvas becomes a picture, by the game's transparent key colour and by how the
// picture is drawn.
enum class Finish {
    // Opaque picture drawn without transparency.
    Opaque,
    // Sprite keyed on pure blue: half-covered pixels or more are visible, the rest are key.
    BlueKeyed,
    // Keyed on pure blue but drawn additively: light is kept as it fades to black, and only
    // untouched pixels are key.
    BlueKeyedLight,
    // Bullet keyed on pure black: light over black, never pure blue.
    BlackKeyed,
};

BgrImage finish(const Canvas& canvas, Finish how);

}  // namespace orv::gen
