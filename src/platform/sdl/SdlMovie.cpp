#include "platform/sdl/SdlMovie.h"

#include "platform/sdl/SdlWindow.h"

namespace orv {

void playMovieFile(SdlWindow& /*window*/, const std::string& /*file*/) {}

}  // namespace orv
