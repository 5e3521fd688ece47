#include "platform/sdl/PictureStore.h"

namespace orv {

int PictureStore::addSheet(bool soft, std::string file) {
    auto sheet = std::make_unique<Sheet>();
    sheet->soft = soft;
    sheet->file = std::move(file);
    sheets_.push_back(std::move(sheet));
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

void PictureStore::complete(int index, DecodedPicture picture) {
    if (index < 0 || index >= static_cast<int>(sheets_.size()) || !sheets_[index]) return;
    Sheet& sheet = *sheets_[index];
    if (!picture.surface) return;  // failed: stays not ready and draws nothing
    sheet.width = picture.surface->w;
    sheet.height = picture.surface->h;
    sheet.hasKeyPixels = picture.hasKeyPixels;
    if (sheet.soft) {
        sheet.pixels = std::move(picture.surface);
        sheet.ready = true;
        return;
    }
    if (!renderer_) return;
    sheet.keyed.reset(SDL_CreateTextureFromSurface(renderer_, picture.surface.get()));
    if (!sheet.keyed) return;
    sheet.ready = true;
}

void PictureStore::releaseAll() {
    for (auto& sheet : sheets_) sheet.reset();
}

PictureStore::Sheet* PictureStore::readySheet(ImageHandle image, const Entry** entry) const {
    if (image < 1 || image > static_cast<ImageHandle>(entries_.size())) return nullptr;
    *entry = &entries_[image - 1];
    Sheet* sheet = sheets_[(*entry)->sheet].get();
    return sheet && sheet->ready ? sheet : nullptr;
}

std::optional<PictureStore::Source> PictureStore::source(ImageHandle image, bool transparent) {
    const Entry* entry = nullptr;
    Sheet* found = readySheet(image, &entry);
    if (!found || found->soft) return std::nullopt;
    Sheet& sheet = *found;

    SDL_Rect rect = entry->whole ? SDL_Rect{0, 0, sheet.width, sheet.height} : entry->rect;
    // A sheet smaller than its frame layout has no pixels for the frames beyond its edge.
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > sheet.width ||
        rect.y + rect.h > sheet.height) {
        return std::nullopt;
    }
    SDL_Texture* texture = transparent ? sheet.keyed.get() : opaqueTexture(sheet);
    if (!texture) return std::nullopt;
    return Source{texture, rect};
}

// Few sheets with key pixels are ever drawn without transparency, so their opaque variant is
// made on first use, from the file again: keeping every keyed sheet's pixels in main memory
// for it would double the memory the pictures take.
SDL_Texture* PictureStore::opaqueTexture(Sheet& sheet) {
    if (!sheet.hasKeyPixels) return sheet.keyed.get();
    if (!sheet.opaque && !sheet.file.empty()) {
        const DecodedPicture opaque = decodeSoftPicture(sheet.file);
        if (opaque.surface) {
            sheet.opaque.reset(SDL_CreateTextureFromSurface(renderer_, opaque.surface.get()));
        }
        sheet.file.clear();  // one try: a file gone since start-up is not read every frame
    }
    return sheet.opaque.get();
}

Colour PictureStore::softPixel(ImageHandle image, int x, int y) const {
    const Entry* entry = nullptr;
    const Sheet* sheet = readySheet(image, &entry);
    if (!sheet || !sheet->soft) return {};
    return surfacePixel(sheet->pixels.get(), x, y);
}

}  // namespace orv
