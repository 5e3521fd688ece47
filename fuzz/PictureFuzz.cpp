// A hostile picture in a data folder, read for its pixels as the fifth boss reads its bullet
// picture: by the SDL back end's picture decoding and by the headless back end. Neither crashes
// nor reads outside the picture, pixels outside it are black, and both back ends see the same
// colours and the same size.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/PictureDecode.h"

namespace {

using namespace orv;
using orv::fuzz::require;

constexpr int kPixelsCompared = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = orv::fuzz::scratchFolder();
    orv::fuzz::writeFile(folder + "/picture.bmp", {reinterpret_cast<const char*>(data), size});

    const DecodedPicture soft = decodeSoftPicture(folder + "/picture.bmp");
    const DecodedPicture keyed = decodeKeyedPicture(folder + "/picture.bmp", Colour{255, 0, 255});
    require(!soft.surface == !keyed.surface, "a picture decodes for drawing and for reading alike");

    HeadlessPlatform headless({folder, 1, 0});
    const ImageHandle image = headless.loadSoftImage("picture.bmp");
    ImageHandle frames[4];
    headless.loadImage("picture.bmp");
    headless.loadDividedImage("picture.bmp", 4, 2, 2, 8, 8, frames);
    require((image == kInvalidHandle) == !soft.surface, "both back ends take the same pictures");
    for (const int far : {-1, 1 << 30, -(1 << 30)}) {
        require(headless.softImagePixel(image, far, 0) == Colour{} &&
                    headless.softImagePixel(image, 0, far) == Colour{},
                "outside the picture is black");
    }
    if (!soft.surface) return 0;

    const SDL_Surface* picture = soft.surface.get();
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {picture->w, 0}, {0, picture->h}}) {
        require(surfacePixel(picture, x, y) == Colour{}, "outside the picture is black");
    }
    const long long pixels = static_cast<long long>(picture->w) * picture->h;
    const long long step = pixels / kPixelsCompared + 1;
    for (long long i = 0; i < pixels; i += step) {
        const int x = static_cast<int>(i % picture->w), y = static_cast<int>(i / picture->w);
        require(surfacePixel(picture, x, y) == headless.softImagePixel(image, x, y),
                "both back ends read the same colours");
    }
    return 0;
}
