/*
 * Starts an SDL platform for tests and returns it to the caller as the owner.
 */
#include "support/OffscreenPlatform.h"

#include <gtest/gtest.h>

namespace orv::test {

std::unique_ptr<SdlPlatform> startOffscreenPlatform(SdlOptions options,
                                                    const std::string& dataDir) {
    options.dataDir = dataDir;
    options.offscreen = true;
    auto platform = std::make_unique<SdlPlatform>(std::move(options));
    if (platform->initialise() != 0) {
        // ADD_FAILURE records the failure without leaving the function, so the return has to
        // follow it.
        ADD_FAILURE() << "the SDL back end did not start";
        return nullptr;
    }
    platform->pumpMessages();
    platform->clearScreen();
    return platform;
}

}  // namespace orv::test
