#include "platform/sdl/PictureStore.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Whole pictures covering at least a quarter of the screen are the large ones.
constexpr int kLargePixels = 800 * 600 / 4;
// A large picture's texture outlives its last draw by two seconds, so a scene that comes back
// soon after (a menu closed and opened again) finds it still there.
constexpr int kKeepFrames = 120;

// Few pictures with key pixels are ever drawn without transparency, so their opaque variant is
// made on first use, from the file again: keeping every keyed picture's pixels in main memory
// for it would double the memory the pictures take.
bool opaqueVariant(bool transparent, bool hasKeyPixels) {
    return !transparent && hasKeyPixels;
}

// Every texture of a picture is its own size.
long long textureBytes(int width, int height) {
    return 4LL * width * height;
}

// A surface over the decoded pixels, without copying them.
SurfacePtr surfaceOver(DecodedPicture& picture) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width,
                                                         picture.height, 32, picture.width * 4,
                                                         SDL_PIXELFORMAT_ARGB8888));
}

double millisecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int PictureStore::addSheet(SheetKind kind, std::string file, Colour key) {
    const bool soft = kind == SheetKind::Soft;
    std::shared_ptr<Picture> picture;
    for (const auto& sheet : sheets_) {
        if (sheet && sheet->file == file && sheet->soft == soft && (soft || sheet->key == key)) {
            picture = sheet;
            break;
        }
    }
    if (!picture) {
        picture = std::make_shared<Picture>();
        picture->file = std::move(file);
        picture->key = key;
        picture->soft = soft;
    }
    picture->divided |= kind == SheetKind::Divided;
    sheets_.push_back(std::move(picture));
    return static_cast<int>(sheets_.size()) - 1;
}

ImageHandle PictureStore::addWhole(int sheet) {
    return addEntry({sheet, {}, true});
}

ImageHandle PictureStore::addFrame(int sheet, SDL_Rect rect) {
    return addEntry({sheet, rect, false});
}

ImageHandle PictureStore::addEntry(Entry entry) {
    entries_.push_back(entry);
    return static_cast<ImageHandle>(entries_.size());
}

void PictureStore::complete(int index, DecodedPicture decoded) {
    if (index < 0 || index >= static_cast<int>(sheets_.size()) || !sheets_[index]) return;
    Picture& picture = *sheets_[index];
    // Failed: stays not ready and draws nothing. A picture shared with an earlier load keeps
    // what that load gave it.
    if (decoded.empty() || picture.ready) return;
    picture.width = decoded.width;
    picture.height = decoded.height;
    picture.hasKeyPixels = decoded.hasKeyPixels;
    if (picture.soft) {
        picture.pixels = std::move(decoded);
        picture.ready = true;
        return;
    }
    if (!renderer_) return;
    picture.large = !picture.divided && picture.width * picture.height >= kLargePixels;
    if (!picture.large) {
        const SurfacePtr surface = surfaceOver(decoded);
        if (!surface) return;
        picture.keyed.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!picture.keyed) return;
    }
    picture.ready = true;
}

void PictureStore::releaseAll() {
    expected_.clear();
    for (auto& sheet : sheets_) sheet.reset();
    spares_.clear();
}

PictureStore::Picture* PictureStore::readyPicture(ImageHandle image, const Entry** entry) const {
    if (image < 1 || image > static_cast<ImageHandle>(entries_.size())) return nullptr;
    *entry = &entries_[image - 1];
    Picture* picture = sheets_[(*entry)->sheet].get();
    return picture && picture->ready ? picture : nullptr;
}

std::optional<PictureStore::Source> PictureStore::source(ImageHandle image, bool transparent) {
    const Entry* entry = nullptr;
    Picture* found = readyPicture(image, &entry);
    if (!found || found->soft) return std::nullopt;
    Picture& picture = *found;

    SDL_Rect rect = entry->whole ? SDL_Rect{0, 0, picture.width, picture.height} : entry->rect;
    // A sheet smaller than its frame layout has no pixels for the frames beyond its edge.
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > picture.width ||
        rect.y + rect.h > picture.height) {
        return std::nullopt;
    }
    SDL_Texture* drawn = texture(picture, transparent);
    if (!drawn) return std::nullopt;
    picture.lastUsed = frame_;
    return Source{drawn, rect};
}

SDL_Texture* PictureStore::texture(Picture& picture, bool transparent) {
    const bool opaque = opaqueVariant(transparent, picture.hasKeyPixels);
    const TexturePtr& slot = variant(picture, opaque);
    if (!slot && !picture.unreadable) {
        frameUploadMs_ += make(picture, opaque);
        ++frameUploads_;
        frameUploadFile_ = picture.file;
    }
    return slot.get();
}

TexturePtr& PictureStore::variant(Picture& picture, bool opaque) {
    return opaque ? picture.opaque : picture.keyed;
}

// Returns the milliseconds it took.
double PictureStore::make(Picture& picture, bool opaque) {
    const Uint64 start = SDL_GetPerformanceCounter();
    TexturePtr& slot = variant(picture, opaque);
    slot = textureFromFile(picture, opaque);
    // One try: a file gone since start-up is not read every frame.
    picture.unreadable = !slot;
    return millisecondsSince(start);
}

TexturePtr PictureStore::textureFromFile(const Picture& picture, bool opaque) {
    DecodedPicture decoded =
        opaque ? decodeSoftPicture(picture.file) : decodeKeyedPicture(picture.file, picture.key);
    // A file changed since it was loaded does not fit the frames cut from it.
    if (decoded.empty() || decoded.width != picture.width || decoded.height != picture.height) {
        return nullptr;
    }
    const SurfacePtr surface = surfaceOver(decoded);
    TexturePtr texture = spares_.take(decoded.width, decoded.height);
    if (!surface || !texture || !spares_.fill(texture.get(), surface.get())) return nullptr;
    return texture;
}

void PictureStore::expect(ImageHandle image, bool transparent) {
    const Entry* entry = nullptr;
    Picture* picture = readyPicture(image, &entry);
    // Other pictures are textures from loading on.
    if (!picture || !picture->large) return;
    picture->lastUsed = frame_;
    expected_.push_back({picture, opaqueVariant(transparent, picture->hasKeyPixels)});
}

long long PictureStore::endFrame() {
    if (frameUploadMs_ > slowestFrameMs_) {
        slowestFrameMs_ = frameUploadMs_;
        slowestFramePictures_ = frameUploads_;
        slowestFrameFile_ = frameUploadFile_;
    }
    frameUploadMs_ = 0.0;
    frameUploads_ = 0;
    makeOneExpected();
    ++frame_;
    long long destroyed = 0;
    for (const auto& picture : sheets_) {
        if (picture && picture->large && frame_ - picture->lastUsed > kKeepFrames) {
            destroyed += letGo(*picture);
        }
    }
    return destroyed;
}

// One a frame, after the frame is shown: making pictures ahead never costs a frame more than the
// time one picture takes.
void PictureStore::makeOneExpected() {
    for (const Expected& wanted : expected_) {
        Picture& picture = *wanted.picture;
        if (variant(picture, wanted.opaque) || picture.unreadable) continue;
        slowestAheadMs_ = std::max(slowestAheadMs_, make(picture, wanted.opaque));
        break;
    }
    expected_.clear();
}

// Returns what the textures destroyed, not kept as spares, took.
long long PictureStore::letGo(Picture& picture) {
    int destroyed = 0;
    for (TexturePtr* texture : {&picture.keyed, &picture.opaque}) {
        if (*texture && !spares_.give(std::move(*texture))) ++destroyed;
    }
    return destroyed * textureBytes(picture.width, picture.height);
}

PictureStore::Uploads PictureStore::uploads() const {
    Uploads uploads{slowestFrameMs_, slowestFramePictures_, slowestFrameFile_, slowestAheadMs_, 0,
                    spares_.bytes()};
    std::set<const Picture*> counted;
    for (const auto& picture : sheets_) {
        if (!picture || !counted.insert(picture.get()).second) continue;
        uploads.textureBytes += textureBytes(picture->width, picture->height) *
                                ((picture->keyed ? 1 : 0) + (picture->opaque ? 1 : 0));
    }
    return uploads;
}

Colour PictureStore::softPixel(ImageHandle image, int x, int y) const {
    const Entry* entry = nullptr;
    const Picture* picture = readyPicture(image, &entry);
    if (!picture || !picture->soft) return {};
    return picturePixel(picture->pixels, x, y);
}

}  // namespace orv
