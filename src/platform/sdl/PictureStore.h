#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PictureDecode.h"
#include "platform/Platform.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/SpareTextures.h"

namespace orv {

// Every picture the game has loaded. Each load request makes one sheet; handles name a whole
// sheet or one frame of it. Sheets of the same file under the same key colour share one
// picture, and so one texture. Sheets wait for their pixels until complete() runs on the main
// thread.
//
// Small pictures and sprite sheets become textures as they load and stay textures for the whole
// run. A large picture (a story still, a stage's background, a menu screen) is a texture only
// while it is being drawn: it is read from its file again on the first frame that draws it and
// let go two seconds after the last, its texture kept to be filled by the next. A picture the
// game expects to draw soon is made ahead, one a frame, and held while it is expected.
class PictureStore {
  public:
    struct Source {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
    };
    enum class SheetKind {
        Whole,    // drawn whole
        Divided,  // cut into frames
        Soft,     // kept in main memory for pixel reads, never drawn
    };
    // The frame that spent the longest making textures for its draws, the longest spent
    // making one ahead, and what the textures held now take.
    struct Uploads {
        double slowestFrameMs = 0.0;
        int slowestFramePictures = 0;
        std::string slowestFrameFile;  // the last picture made in that frame
        double slowestAheadMs = 0.0;
        long long textureBytes = 0;  // of the pictures' own textures
        long long spareBytes = 0;    // of the textures kept to be filled again
    };

    void attach(SDL_Renderer* renderer) {
        renderer_ = renderer;
        spares_.attach(renderer);
    }
    // A sheet awaiting the pixels of `file`, decoded under the key colour `key`.
    int addSheet(SheetKind kind, std::string file, Colour key);
    ImageHandle addWhole(int sheet);
    ImageHandle addFrame(int sheet, SDL_Rect rect);
    // Gives a sheet its pixels; a picture without pixels marks a failed load. Sheets released
    // meanwhile ignore it.
    void complete(int sheet, DecodedPicture picture);
    // Drops every sheet. Handles keep their numbers and draw nothing from then on; new loads
    // get new numbers, so a stale handle never shows another picture.
    void releaseAll();

    // The texture and rectangle a handle draws with; nothing for a bad, pending, failed or
    // released handle. Without transparency a keyed sheet shows its key colour. May make the
    // texture; never destroys one.
    std::optional<Source> source(ImageHandle image, bool transparent);
    Colour softPixel(ImageHandle image, int x, int y) const;
    // The game expects to draw `image` soon: a large picture is held, and made at the end of a
    // frame if it is not a texture yet.
    void expect(ImageHandle image, bool transparent);

    // Called once the frame has been drawn: notes the time the frame spent making textures,
    // makes one expected picture and lets go of the large pictures' textures no longer drawn.
    // Returns what the textures destroyed (not kept as spares) took, in bytes.
    long long endFrame();
    Uploads uploads() const;

  private:
    static constexpr size_t kSpareTextures = 2;

    struct Picture {
        std::string file;
        Colour key;
        bool soft = false;
        bool ready = false;
        bool divided = false;     // cut into frames
        bool large = false;       // a texture only while it is being drawn
        bool unreadable = false;  // a texture could not be made from the file again
        int lastUsed = 0;         // the last frame that drew or expected it
        int width = 0, height = 0;
        bool hasKeyPixels = false;
        DecodedPicture pixels;  // soft pictures only
        TexturePtr keyed;       // key colour left out
        TexturePtr opaque;      // key colour shown; only made for pictures that have key pixels
    };
    struct Entry {
        int sheet = 0;
        SDL_Rect rect{};
        bool whole = false;
    };
    struct Expected {
        Picture* picture = nullptr;
        bool opaque = false;
    };

    ImageHandle addEntry(Entry entry);
    Picture* readyPicture(ImageHandle image, const Entry** entry) const;
    SDL_Texture* texture(Picture& picture, bool transparent);
    static TexturePtr& variant(Picture& picture, bool opaque);
    double make(Picture& picture, bool opaque);
    TexturePtr textureFromFile(const Picture& picture, bool opaque);
    void makeOneExpected();
    long long letGo(Picture& picture);

    SDL_Renderer* renderer_ = nullptr;
    std::vector<std::shared_ptr<Picture>> sheets_;  // null once released
    std::vector<Entry> entries_;      // handle n is entry n - 1, so a zero handle names nothing
    std::vector<Expected> expected_;  // this frame's, in the order the game gave them
    SpareTextures spares_{kSpareTextures};
    int frame_ = 0;
    double frameUploadMs_ = 0.0;
    int frameUploads_ = 0;
    double slowestFrameMs_ = 0.0;
    int slowestFramePictures_ = 0;
    std::string frameUploadFile_, slowestFrameFile_;
    double slowestAheadMs_ = 0.0;
};

}  // namespace orv
