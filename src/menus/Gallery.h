#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// What the gallery's cursor is on (`galleryMode`).
enum GalleryMode : int32_t {
    GALLERY_GRID = 0,
    GALLERY_PAGE_BUTTON = 1,
    GALLERY_BACK_BUTTON = 2,
};

// One frame of SCENE_GALLERY: two pages of thumbnails of the story's pictures, each shown once the
// story has shown it, with a full-screen view of the picture under the cursor.
void runGalleryFrame(GameState& g, Platform& platform);
// Tells the platform the pictures the gallery shows as it opens, so that they can be made ready
// before it does.
void expectGalleryOpening(const GameState& g, Platform& platform);

}  // namespace orv
