#pragma once

#include <ctime>
#include <string>

#include "platform/sdl/SdlWindow.h"

namespace orv {

// Writes the screen as a PNG file, replacing one that is there. False with SDL's reason in
// `error` when it cannot.
bool writeScreenshot(const ScreenPixels& screen, const std::string& path, std::string& error);

// Saves the screen in `folder` (made if missing) as orvenna-YYYY-MM-DD-HHMMSS.png for the local
// time `when`, with -2, -3 ... added when that name is taken: never over a file that is there.
// Returns the path written; empty with the reason in `error` when it cannot.
std::string saveScreenshotIn(const ScreenPixels& screen, const std::string& folder,
                             const std::tm& when, std::string& error);

}  // namespace orv
