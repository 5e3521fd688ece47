/*
 * Encodes ARGB screen pixels as PNG through SDL_image, either to a given path or under a free
 * time-stamped name in a folder. Both routes open the output themselves and pass it to writePng(),
 * which closes it whether or not the encoding worked. Failures come back as text in `error`.
 */
#include "platform/sdl/ScreenshotFile.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/sdl/SdlPtr.h"

namespace orv {

namespace {

// Names tried for one second's screenshots before giving up.
constexpr int kNamesPerSecond = 100;

// Writes the PNG into `out`, which it closes.
bool writePng(const ScreenPixels& screen, SDL_RWops* out, std::string& error) {
    // SDL only reads the pixels, which it is handed through a non-const pointer.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(screen.argb.data()), screen.width, screen.height, 32,
        screen.width * 4, SDL_PIXELFORMAT_ARGB8888));
    // The final 0 leaves `out` open, so that the close below happens once and its result can be
    // checked.
    const bool written = surface && IMG_SavePNG_RW(surface.get(), out, 0) == 0;
    if (!written) error = SDL_GetError();
    // Buffered bytes may reach the disk only on closing, so a failed close fails the whole write.
    // After an encoding error, the earlier message is kept.
    if (SDL_RWclose(out) != 0 && written) {
        error = SDL_GetError();
        return false;
    }
    return written;
}

std::string nameFor(const std::tm& when, int attempt) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &when);
    std::string name = std::string("orvenna-") + stamp;
    if (attempt > 1) name.append("-").append(std::to_string(attempt));
    return name + ".png";
}

}  // namespace

bool writeScreenshot(const ScreenPixels& screen, const std::string& path, std::string& error) {
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    if (!out) {
        error = SDL_GetError();
        return false;
    }
    return writePng(screen, out, error);
}

std::string saveScreenshotIn(const ScreenPixels& screen, const std::string& folder,
                             const std::tm& when, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) {
        error = made.message();
        return {};
    }
    for (int attempt = 1; attempt <= kNamesPerSecond; ++attempt) {
        const std::string path = (fs::path(folder) / nameFor(when, attempt)).string();
        // Made afresh ("x"): a name that is taken is skipped, never written through.
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        // Only a taken name leads to the next attempt; another error, such as a denied permission,
        // ends the search at once.
        if (!file && errno == EEXIST) continue;
        if (!file) {
            error = std::strerror(errno);
            return {};
        }
        // SDL_TRUE makes closing `out` close `file` too. If no stream is made, `file` still
        // belongs to this function, hence the fclose below.
        SDL_RWops* out = SDL_RWFromFP(file, SDL_TRUE);
        if (!out) {
            error = SDL_GetError();
            std::fclose(file);
            return {};
        }
        if (!writePng(screen, out, error)) {
            // Removes the partial file so it does not pass for a screenshot. Passing `made` keeps
            // a failed removal from throwing, and `error` still holds the write's reason.
            fs::remove(path, made);
            return {};
        }
        return path;
    }
    error = "every name for this second is taken";
    return {};
}

}  // namespace orv
