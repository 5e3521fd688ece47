#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/PictureDecode.h"

namespace orv {

// Every picture the game has loaded. Each load request makes one sheet (one texture); handles
// name a whole sheet or one frame of it. Sheets wait for their pixels until complete() runs on
// the main thread, which uploads them.
class PictureStore {
  public:
    struct Source {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
    };

    void attach(SDL_Renderer* renderer) { renderer_ = renderer; }
    // A sheet awaiting the pixels of `file`. Soft sheets stay in main memory for pixel reads and
    // are never drawn; the others live only on the GPU once uploaded.
    int addSheet(bool soft, std::string file);
    ImageHandle addWhole(int sheet);
    ImageHandle addFrame(int sheet, SDL_Rect rect);
    // Gives a sheet its pixels; a null surface marks a failed load. Sheets released meanwhile
    // ignore it.
    void complete(int sheet, DecodedPicture picture);
    // Drops every sheet. Handles keep their numbers and draw nothing from then on; new loads
    // get new numbers, so a stale handle never shows another picture.
    void releaseAll();

    // The texture and rectangle a handle draws with; nothing for a bad, pending, failed or
    // released handle. Without transparency a keyed sheet shows its key colour.
    std::optional<Source> source(ImageHandle image, bool transparent);
    Colour softPixel(ImageHandle image, int x, int y) const;

  private:
    struct Sheet {
        bool soft = false;
        bool ready = false;
        int width = 0, height = 0;
        bool hasKeyPixels = false;
        std::string file;
        SurfacePtr pixels;  // soft sheets only
        TexturePtr keyed;
        TexturePtr opaque;
    };
    struct Entry {
        int sheet = 0;
        SDL_Rect rect{};
        bool whole = false;
    };

    ImageHandle addEntry(Entry entry);
    Sheet* readySheet(ImageHandle image, const Entry** entry) const;
    SDL_Texture* opaqueTexture(Sheet& sheet);

    SDL_Renderer* renderer_ = nullptr;
    std::vector<std::unique_ptr<Sheet>> sheets_;  // null once released
    std::vector<Entry> entries_;  // handle n is entry n - 1, so a zero handle names nothing
};

}  // namespace orv
