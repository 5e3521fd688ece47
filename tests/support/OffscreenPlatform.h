#pragma once

#include <memory>
#include <string>

#include "platform/sdl/SdlPlatform.h"

namespace orv::test {

// The SDL back end off screen over `dataDir`: initialised, its first loop iteration begun and
// the screen cleared. Null, after a failed check, when it cannot start.
std::unique_ptr<SdlPlatform> startOffscreenPlatform(SdlOptions options, const std::string& dataDir);

}  // namespace orv::test
