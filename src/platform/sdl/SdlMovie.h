#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace orv {

enum class MovieEnd {
    Finished,    // played to its end
    Skipped,     // a key or pad button was pressed
    Closed,      // the window was closed
    Unplayable,  // missing or undecodable; one line went to stderr
};

struct MovieOutcome {
    MovieEnd end = MovieEnd::Unplayable;
    int picturesShown = 0;
};

// Called with every event that arrives while the movie plays, so the back end keeps up with the
// window, the controllers and a close request.
using EventForward = std::function<void(const SDL_Event&)>;

// Plays a movie file at scale 1, centred in the renderer's picture, with its sound through the
// mixer (when open), at the movie's own frame rate. It ends at its end, when the window is
// closed, or, if `pressesEndIt`, at a fresh key or pad press: a key already held when it starts
// does not count. Returns at once when the file is missing or does not decode.
MovieOutcome playMovieFile(SDL_Renderer* renderer, const std::string& file, bool pressesEndIt,
                           const EventForward& forward);

}  // namespace orv
