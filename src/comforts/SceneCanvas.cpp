/*
 * Records the drawing of a scene frame while passing it on, so that the frame can be drawn again
 * later. SceneCanvas stands in for the platform: a drawing call is recorded, then reaches
 * platform_, though pictures, boxes and texts do so only when shown_ is set. Blend and font
 * changes also update state_, which outlives the frame. RecordedFrame keeps the calls in order and
 * replays them from the state given to begin, so begin must come before a frame's first call, or
 * the calls join those of the frame before.
 */
#include "comforts/SceneCanvas.h"

namespace orv {

void DrawingState::apply(Platform& platform) const {
    platform.setBlend(blend, blendParam);
    platform.setFontSize(fontSize);
    // An empty face means none was set yet, and the platform then keeps the one it has.
    if (!fontFace.empty()) platform.setFontFace(fontFace.c_str());
}

// `start` is copied, so the recording keeps the state it began with even when the caller's own
// moves on during the frame. Clearing drops the old texts too, which ends any pointer textAt gave
// out.
void RecordedFrame::begin(int scene, const DrawingState& start) {
    scene_ = scene;
    start_ = start;
    calls_.clear();
    texts_.clear();
}

// Returns an offset and not a pointer, because texts_ may move as it grows. From empty, "ab" is
// kept at 0 and "c" at 3, after the zero that ends "ab". A null text is kept as an empty one.
size_t RecordedFrame::keepText(const char* text) {
    const size_t offset = texts_.size();
    texts_ += text ? text : "";
    texts_ += '\0';
    return offset;
}

void RecordedFrame::blend(BlendMode mode, int param) {
    // Blend has no fields of its own in Call: the mode travels in x1 and the parameter in y1, and
    // replay reads them back from there.
    calls_.push_back({.op = Call::Op::Blend, .x1 = mode, .y1 = param});
}

void RecordedFrame::fontSize(int size) {
    calls_.push_back({.op = Call::Op::FontSize, .x1 = size});
}

void RecordedFrame::fontFace(const char* face) {
    calls_.push_back({.op = Call::Op::FontFace, .text = keepText(face)});
}

void RecordedFrame::image(int x, int y, ImageHandle image, bool transparent) {
    calls_.push_back(
        {.op = Call::Op::Image, .x1 = x, .y1 = y, .image = image, .transparent = transparent});
}

void RecordedFrame::stretched(int x1, int y1, int x2, int y2, ImageHandle image, bool transparent) {
    calls_.push_back({.op = Call::Op::Stretched,
                      .x1 = x1,
                      .y1 = y1,
                      .x2 = x2,
                      .y2 = y2,
                      .image = image,
                      .transparent = transparent});
}

void RecordedFrame::rotated(int x, int y, double scale, double angle, ImageHandle image,
                            bool transparent, bool mirrored) {
    calls_.push_back({.op = Call::Op::Rotated,
                      .x1 = x,
                      .y1 = y,
                      .scale = scale,
                      .angle = angle,
                      .image = image,
                      .transparent = transparent,
                      .mirrored = mirrored});
}

void RecordedFrame::box(int x1, int y1, int x2, int y2, Colour colour, bool filled) {
    calls_.push_back({.op = Call::Op::Box,
                      .x1 = x1,
                      .y1 = y1,
                      .x2 = x2,
                      .y2 = y2,
                      .filled = filled,
                      .colour = colour});
}

void RecordedFrame::text(int x, int y, const char* text, Colour colour) {
    calls_.push_back(
        {.op = Call::Op::Text, .x1 = x, .y1 = y, .colour = colour, .text = keepText(text)});
}

// Position and colour must match exactly, which is how PageHistory::keepDrawnPage finds a line's
// text and not its shadow. The pointer leads into texts_, so it holds only until the next text or
// face is recorded or begin is called.
const char* RecordedFrame::textAt(int x, int y, Colour colour) const {
    const char* found = nullptr;
    for (const Call& call : calls_) {
        if (call.op == Call::Op::Text && call.x1 == x && call.y1 == y && call.colour == colour) {
            // The search goes on after a match, so that a later text at the same place replaces an
            // earlier one, as it does on the screen.
            found = texts_.data() + call.text;
        }
    }
    return found;
}

// `platform` must not be a SceneCanvas that records into this same frame: its calls would be added
// to calls_ while the loop is walking it.
void RecordedFrame::replay(Platform& platform) const {
    // The first calls may rely on a blend or font set in an earlier frame, which is not among the
    // calls recorded here.
    start_.apply(platform);
    for (const Call& call : calls_) {
        switch (call.op) {
            case Call::Op::Blend:
                platform.setBlend(static_cast<BlendMode>(call.x1), call.y1);
                break;
            case Call::Op::FontSize:
                platform.setFontSize(call.x1);
                break;
            case Call::Op::FontFace:
                platform.setFontFace(texts_.c_str() + call.text);
                break;
            case Call::Op::Image:
                platform.drawImage(call.x1, call.y1, call.image, call.transparent);
                break;
            case Call::Op::Stretched:
                platform.drawStretched(call.x1, call.y1, call.x2, call.y2, call.image,
                                       call.transparent);
                break;
            case Call::Op::Rotated:
                platform.drawRotated(call.x1, call.y1, call.scale, call.angle, call.image,
                                     call.transparent, call.mirrored);
                break;
            case Call::Op::Box:
                platform.drawBox(call.x1, call.y1, call.x2, call.y2, call.colour, call.filled);
                break;
            case Call::Op::Text:
                platform.drawText(call.x1, call.y1, texts_.c_str() + call.text, call.colour);
                break;
        }
    }
}

// Passed on even when the frame is not shown, unlike the pictures: the platform then agrees with
// state_ when the next frame starts.
void SceneCanvas::setBlend(BlendMode mode, int param) {
    state_.blend = mode;
    state_.blendParam = param;
    record_.blend(mode, param);
    platform_.setBlend(mode, param);
}

// Recorded whether shown or not, so replay and textAt work for a frame that never reached the
// screen.
void SceneCanvas::drawImage(int x, int y, ImageHandle image, bool transparent) {
    record_.image(x, y, image, transparent);
    if (shown_) platform_.drawImage(x, y, image, transparent);
}

void SceneCanvas::drawStretched(int x1, int y1, int x2, int y2, ImageHandle image,
                                bool transparent) {
    record_.stretched(x1, y1, x2, y2, image, transparent);
    if (shown_) platform_.drawStretched(x1, y1, x2, y2, image, transparent);
}

void SceneCanvas::drawRotated(int x, int y, double scale, double angle, ImageHandle image,
                              bool transparent, bool mirrored) {
    record_.rotated(x, y, scale, angle, image, transparent, mirrored);
    if (shown_) platform_.drawRotated(x, y, scale, angle, image, transparent, mirrored);
}

void SceneCanvas::drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) {
    record_.box(x1, y1, x2, y2, colour, filled);
    if (shown_) platform_.drawBox(x1, y1, x2, y2, colour, filled);
}

void SceneCanvas::setFontSize(int size) {
    state_.fontSize = size;
    record_.fontSize(size);
    platform_.setFontSize(size);
}

void SceneCanvas::setFontFace(const char* cp932Name) {
    // A null name is held as empty, which apply takes as no face set; the platform itself still
    // receives the null.
    state_.fontFace = cp932Name ? cp932Name : "";
    record_.fontFace(cp932Name);
    platform_.setFontFace(cp932Name);
}

void SceneCanvas::drawText(int x, int y, const char* cp932Text, Colour colour) {
    record_.text(x, y, cp932Text, colour);
    if (shown_) platform_.drawText(x, y, cp932Text, colour);
}

}  // namespace orv
