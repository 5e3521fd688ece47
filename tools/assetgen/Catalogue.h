#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "KeyColour.h"

namespace orv::gen {

// Paints one frame of a picture onto a transparent canvas of the frame's size.
using FramePainter = std::function<void(Canvas& frame, int index)>;

// One picture file of the pack. A whole picture is a sheet of one frame.
struct PictureFile {
    std::string path;  // relative to the pack, with forward slashes
    int frameWidth, frameHeight;
    int across = 1, down = 1, count = 1;
    Finish finish;
    FramePainter paint;
};

// One sound file: samples at `rate`, `channels` of them interleaved (1 or 2).
struct SoundFile {
    std::string path;
    int rate;
    std::function<std::vector<float>()> render;
    int channels = 1;
};

// Every picture of the pack: the Japanese originals, then the English variant of each lettered
// one, which lies under en/ at the original's path.
const std::vector<PictureFile>& pictureFiles();
// The paths of the pictures with lettering in them, each painted again in English.
const std::vector<std::string>& letteredPictures();
std::string englishVariantPath(const std::string& path);
const std::vector<SoundFile>& soundFiles();

// Paints every frame of a picture into its cell of the sheet.
Canvas paintSheet(const PictureFile& file);

}  // namespace orv::gen
