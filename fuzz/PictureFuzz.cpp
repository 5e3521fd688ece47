// A hostile picture in a data folder, read for its pixels as the fifth boss reads its bullet
// picture: by the game's picture decoding, which both back ends use, and by the headless back
// end. Neither crashes nor reads outside the picture, pixels outside it are black, and both see
// the same colours and the same size. Where SDL's own reader takes the file too, the game reads
// every pixel as SDL does.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "platform/PictureDecode.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using namespace orv;
using orv::fuzz::require;

constexpr int kPixelsCompared = 4096;
// SDL allocates what a header claims before it reads a byte of the rows; larger pictures would
// only slow the fuzzer down.
constexpr long long kLargestComparedWithSdl = 1 << 20;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void compareWithSdl(const uint8_t* data, size_t size, const DecodedPicture& decoded) {
    Surface loaded(SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1));
    if (!loaded) return;
    Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    require(argb != nullptr, "SDL converts what it reads");
    require(argb->w == decoded.width && argb->h == decoded.height, "SDL reads the same size");
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const uint32_t game = decoded.pixels[static_cast<size_t>(y) * argb->w + x];
            if (row[x] != game) {
                std::fprintf(stderr, "pixel %d,%d: SDL %08x, game %08x\n", x, y, row[x], game);
            }
            require(row[x] == game, "the game reads every pixel as SDL reads it");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = orv::fuzz::scratchFolder();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    orv::fuzz::writeFile(folder + "/picture.bmp", bytes);

    std::istringstream stream(bytes);
    const std::optional<DecodedPicture> decoded = decodeBmp(stream);
    const DecodedPicture soft = decodeSoftPicture(folder + "/picture.bmp");
    const DecodedPicture keyed = decodeKeyedPicture(folder + "/picture.bmp", Colour{255, 0, 255});
    require(soft.empty() == keyed.empty() && soft.empty() == !decoded,
            "a picture decodes for drawing and for reading alike");
    if (decoded) {
        require(decoded->pixels.size() == static_cast<size_t>(decoded->width) * decoded->height,
                "a picture holds all its pixels");
        if (static_cast<long long>(decoded->width) * decoded->height <= kLargestComparedWithSdl) {
            compareWithSdl(data, size, *decoded);
        }
    }

    HeadlessPlatform headless({folder, 1, 0});
    const ImageHandle image = headless.loadSoftImage("picture.bmp");
    ImageHandle frames[4];
    headless.loadImage("picture.bmp");
    headless.loadDividedImage("picture.bmp", 4, 2, 2, 8, 8, frames);
    require((image == kInvalidHandle) == soft.empty(), "both back ends take the same pictures");
    for (const int far : {-1, 1 << 30, -(1 << 30)}) {
        require(headless.softImagePixel(image, far, 0) == Colour{} &&
                    headless.softImagePixel(image, 0, far) == Colour{},
                "outside the picture is black");
    }
    if (soft.empty()) return 0;

    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {soft.width, 0}, {0, soft.height}}) {
        require(picturePixel(soft, x, y) == Colour{}, "outside the picture is black");
    }
    const long long pixels = static_cast<long long>(soft.width) * soft.height;
    const long long step = pixels / kPixelsCompared + 1;
    for (long long i = 0; i < pixels; i += step) {
        const int x = static_cast<int>(i % soft.width), y = static_cast<int>(i / soft.width);
        require(picturePixel(soft, x, y) == headless.softImagePixel(image, x, y),
                "both back ends read the same colours");
    }
    return 0;
}
