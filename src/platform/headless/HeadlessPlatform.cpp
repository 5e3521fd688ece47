/*
 * Stands in for a machine without window, sound or pads: calls are noted in the record of the
 * current frame, and questions are answered from the data files, the input script and counters.
 * Draws take a longer way: they collect in drawn_, the screen handed to Platform, and
 * describeDraws() turns them into record entries when the frame is read or presented or the
 * pictures are released. pumpMessages() advances the iteration number that scripted input and
 * pending loads depend on, and present() closes one record and opens the next. Image and sound
 * handles are places in growing lists, counted from 1.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <cstdlib>
#include <fstream>

#include "platform/BmpHeader.h"
#include "platform/Cp932.h"
#include "platform/DataPath.h"
#include "platform/PictureDecode.h"
#include "platform/StopSignals.h"

namespace orv {

namespace {

// Returned by reference for handles that name nothing, so it has to outlive the call.
const std::string kNoPath;

bool fileExists(const std::string& file) {
    return std::ifstream(file, std::ios::binary).good();
}

}  // namespace

// The seed is read from options_, as the parameter has been moved from by then; options_ must
// therefore be declared before random_.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : Platform(drawn_), options_(std::move(options)), random_(options_.seed) {}

// Describes the draws still waiting in the recorder, so the record is complete up to this moment.
// The frame stays open and later calls add to it.
const FrameRecord& HeadlessPlatform::currentFrame() {
    describeDraws();
    return current_;
}

// Handle n lives at index n - 1. Handles below firstLiveImage_ were released and count as unknown,
// though their entries remain in the list.
const HeadlessPlatform::Picture* HeadlessPlatform::picture(ImageHandle image) const {
    if (image < firstLiveImage_ || image > static_cast<int>(pictures_.size())) return nullptr;
    return &pictures_[image - 1];
}

const std::string& HeadlessPlatform::imagePath(ImageHandle image) const {
    const Picture* found = picture(image);
    return found ? found->path : kNoPath;
}

// -1 means either a whole picture or an unknown handle; frames cut from a sheet count from 0.
int HeadlessPlatform::imageFrame(ImageHandle image) const {
    const Picture* found = picture(image);
    return found ? found->frame : -1;
}

Colour HeadlessPlatform::imageKeyColour(ImageHandle image) const {
    const Picture* found = picture(image);
    return found ? found->key : Colour{};
}

const std::string& HeadlessPlatform::soundPath(SoundHandle sound) const {
    if (sound < 1 || sound > static_cast<int>(sounds_.size())) return kNoPath;
    return sounds_[sound - 1];
}

// Counts the load as pending if asynchronous loading is on, so callers must count only their
// failed loads themselves.
ImageHandle HeadlessPlatform::addPicture(Picture picture) {
    if (async_) ++asyncIssued_;
    pictures_.push_back(std::move(picture));
    return static_cast<ImageHandle>(pictures_.size());
}

void HeadlessPlatform::setWindowTitle(const char*) {}

void HeadlessPlatform::requestWindowMode(int windowed) {
    current_.windowModes.push_back(windowed);
}

void HeadlessPlatform::setGraphicsMode(int, int, int, int) {}

void HeadlessPlatform::setWindowIcon(int) {}

int HeadlessPlatform::initialise() {
    initialised_ = true;
    return 0;
}

void HeadlessPlatform::shutdown() {
    shutDown_ = true;
}

// The number goes up first, because the script is asked for the keys of the new iteration. The
// record is not cleared here: whatever was noted since the last present() belongs to this frame.
bool HeadlessPlatform::pumpMessages() {
    ++iteration_;
    current_.iteration = iteration_;
    frameInput_.begin(keys_.keysAt(iteration_, devices_));
    return closeRequested_ || stopSignalled();
}

void HeadlessPlatform::clearScreen() {}

void HeadlessPlatform::present() {
    describeDraws();
    last_ = std::move(current_);
    // Starts from a fresh record, as a moved-from one has no dependable content. Calls made before
    // the next pumpMessages() already carry that iteration's number.
    current_ = FrameRecord{};
    current_.iteration = iteration_ + 1;
}

void HeadlessPlatform::selectBackBuffer() {}

void HeadlessPlatform::setAsyncLoading(bool enabled) {
    // Only switching from off to on restarts the clock; enabling it again while on leaves it
    // alone.
    if (enabled && !async_) asyncIssuedAt_ = iteration_;
    async_ = enabled;
}

// Loads finish by iteration count, not by real time. Switched on in iteration 10 with 5 loads and
// 2 finished per iteration, this gives 5 in iterations 10 and 11, then 3, 1 and 0. A rate of 0 or
// less means nothing is ever pending.
int HeadlessPlatform::pendingLoads() {
    if (options_.loadsPerIteration <= 0) return 0;
    // Nothing finishes in the iteration that issued the loads or the one after it.
    const int finished = std::max(0, iteration_ - asyncIssuedAt_ - 1) * options_.loadsPerIteration;
    return std::max(0, asyncIssued_ - finished);
}

void HeadlessPlatform::setTransparentColour(int r, int g, int b) {
    keyColour_ = Colour{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

ImageHandle HeadlessPlatform::loadImage(const char* path) {
    // Only the size is read; the pixels are not kept, so softImagePixel() has none to give for
    // this handle.
    const auto size = readBmpSize(dataFilePath(options_.dataDir, path));
    if (!size) {
        if (async_) ++asyncIssued_;
        return kInvalidHandle;
    }
    return addPicture(Picture(path, keyColour_, -1, size->width, size->height));
}

void HeadlessPlatform::loadDividedImage(const char* path, int count, int, int, int width,
                                        int height, ImageHandle* frames) {
    // The whole sheet counts as one load however many frames it yields, which is why the frames
    // bypass addPicture().
    if (async_) ++asyncIssued_;
    const bool found = readBmpSize(dataFilePath(options_.dataDir, path)).has_value();
    for (int frame = 0; frame < count; ++frame) {
        if (!found) {
            frames[frame] = kInvalidHandle;
            continue;
        }
        pictures_.emplace_back(path, keyColour_, frame, width, height);
        frames[frame] = static_cast<ImageHandle>(pictures_.size());
    }
}

ImageHandle HeadlessPlatform::loadSoftImage(const char* path) {
    // Decoded as the window's back end decodes it, so both read the same colours.
    const DecodedPicture decoded = decodeSoftPicture(dataFilePath(options_.dataDir, path));
    if (decoded.empty()) {
        if (async_) ++asyncIssued_;
        return kInvalidHandle;
    }
    Picture picture(path, keyColour_, -1, decoded.width, decoded.height);
    picture.pixels.reserve(decoded.pixels.size());
    for (int y = 0; y < decoded.height; ++y) {
        for (int x = 0; x < decoded.width; ++x)
            picture.pixels.push_back(picturePixel(decoded, x, y));
    }
    return addPicture(std::move(picture));
}

Colour HeadlessPlatform::softImagePixel(ImageHandle image, int x, int y) {
    const Picture* found = picture(image);
    if (!found || found->pixels.empty() || x < 0 || y < 0 || x >= found->width ||
        y >= found->height) {
        return Colour{};
    }
    // Pixels lie row by row: in a picture 100 wide, x 3 and y 2 is index 203.
    return found->pixels[static_cast<size_t>(y) * found->width + x];
}

void HeadlessPlatform::releaseImages() {
    // The draws made so far name the pictures they drew.
    describeDraws();
    // With 3 pictures loaded this becomes 4: handles 1 to 3 go dead, soft images included, and the
    // next load gets 4. No handle is used twice.
    firstLiveImage_ = static_cast<int>(pictures_.size()) + 1;
}

void HeadlessPlatform::expectImage(ImageHandle image, bool) {
    if (const Picture* found = picture(image)) current_.expectedImages.push_back(found->path);
}

// Appends the recorder's calls to the current record, each with the blend and font in force when
// it was made, then restarts the recorder so that no draw is described twice.
void HeadlessPlatform::describeDraws() {
    forEachDraw(drawn_, [&](const DrawRecorder::Call& call, const DrawingState& state) {
        using Op = DrawRecorder::Call::Op;
        DrawCall& draw = current_.draws.emplace_back();
        draw.x = call.x1;
        draw.y = call.y1;
        draw.blend = state.blend;
        draw.blendParam = state.blendParam;
        switch (call.op) {
            case Op::Image:
                draw.op = DrawCall::Op::Image;
                break;
            case Op::Stretched:
                draw.op = DrawCall::Op::Stretched;
                break;
            case Op::Rotated:
                draw.op = DrawCall::Op::Rotated;
                draw.scale = call.scale;
                draw.angle = call.angle;
                draw.mirrored = call.mirrored;
                break;
            case Op::Box:
                draw.op = DrawCall::Op::Box;
                draw.colour = call.colour;
                draw.filled = call.filled;
                break;
            default:
                draw.op = DrawCall::Op::Text;
                draw.text = cp932ToUtf8(drawn_.text(call));
                draw.colour = call.colour;
                draw.fontSize = state.fontSize;
                draw.fontFace = cp932ToUtf8(state.fontFace.c_str());
                // Leaves only this draw's turn: text has no second corner, picture or transparency
                // to fill in below.
                return;
        }
        if (call.op == Op::Stretched || call.op == Op::Box) {
            draw.x2 = call.x2;
            draw.y2 = call.y2;
        }
        if (call.op != Op::Box) {
            draw.transparent = call.transparent;
            // A draw with a dead handle stays in the record, but names no picture.
            if (const Picture* found = picture(call.image)) {
                draw.image = found->path;
                draw.frame = found->frame;
            }
        }
    });
    drawn_.restart();
}

SoundHandle HeadlessPlatform::loadSound(const char* path, int) {
    if (async_) ++asyncIssued_;
    if (!fileExists(dataFilePath(options_.dataDir, path))) return kInvalidHandle;
    sounds_.emplace_back(path);
    return static_cast<SoundHandle>(sounds_.size());
}

// The volume is noted as given, without clamping. As with the other sound calls, a bad handle is
// still recorded, with the empty path.
void HeadlessPlatform::setVolume(SoundHandle sound, int volume) {
    current_.sounds.push_back({SoundCall::Op::Volume, soundPath(sound), volume});
}

void HeadlessPlatform::playSound(SoundHandle sound, PlayType type) {
    const auto op = type == PlayType::Loop ? SoundCall::Op::Loop : SoundCall::Op::Play;
    current_.sounds.push_back({op, soundPath(sound), 0});
}

void HeadlessPlatform::stopSound(SoundHandle sound) {
    current_.sounds.push_back({SoundCall::Op::Stop, soundPath(sound), 0});
}

void HeadlessPlatform::pauseSound(SoundHandle sound, bool paused) {
    current_.sounds.push_back(
        {paused ? SoundCall::Op::Pause : SoundCall::Op::Resume, soundPath(sound), 0});
}

uint32_t HeadlessPlatform::readPad(InputSource source) {
    return frameInput_.readPad(source);
}

bool HeadlessPlatform::keyDown(int scanCode) {
    return frameInput_.keyDown(scanCode);
}

void HeadlessPlatform::assignKey(uint32_t bit, int scanCode) {
    frameInput_.assignKey(bit, scanCode);
}

void HeadlessPlatform::rumble(int strength, int durationMs) {
    current_.rumbles.push_back({strength, durationMs});
}

// Returns at once; the time is only added up, and the iteration does not advance.
void HeadlessPlatform::waitMs(int ms) {
    totalWaitMs_ += ms;
    current_.waits.push_back(ms);
}

void HeadlessPlatform::playMovie(const char* path) {
    current_.movies.emplace_back(path);
}

// The same seed and the same calls give the same numbers. A call with n of 0 or less takes nothing
// from the generator, so it does not shift later results.
int HeadlessPlatform::random(int n) {
    return random_.upTo(n);
}

}  // namespace orv
