#pragma once

#include <string>

namespace orv {

class SdlWindow;

// Plays a movie file in the window until it ends, a key is pressed or the window is closed.
// The player is not written yet: for now the movie is skipped and this returns at once.
void playMovieFile(SdlWindow& window, const std::string& file);

}  // namespace orv
