#pragma once

#include <cairo.h>

#include <string>

namespace orv::gen {

// The game's icon for desktop menus and launchers, painted in vectors onto a square of `size`
// (a paper talisman before a warm glow on a shrine-red tile, ringed by bullets at larger sizes).
void paintDesktopIcon(cairo_t* cr, double size);

// Writes the icon as the desktop's hicolor theme lays it out, under `folder`:
// hicolor/<N>x<N>/apps/<name>.png for 16, 32, 48, 64, 128 and 256 pixels, and
// hicolor/scalable/apps/<name>.svg. False if a file cannot be written.
bool writeDesktopIcons(const std::string& folder, const std::string& name);

}  // namespace orv::gen
