#pragma once

#include <string>

namespace orv::gen {

// The opening movie, "OP.mpeg": the title lettering fading in over a night sky with drifting
// petals, to a swelling chord and a chime. False if it cannot be written.
bool writeOpeningMovie(const std::string& path);

}  // namespace orv::gen
