/*
 * Records drawing calls in a list so that they can be repeated later on another Drawing. The blend
 * and font setters also update state_, which outlives the list. restart() begins a new list and
 * keeps the state in force there as start_; replay() applies start_ and then repeats the calls in
 * order. Strings are copied into one shared buffer, texts_, and a call holds an offset into it.
 */
#include "platform/DrawRecorder.h"

namespace orv {

void DrawingState::apply(Drawing& drawing) const {
    drawing.setBlend(blend, blendParam);
    drawing.setFontSize(fontSize);
    // An empty name is not passed on, so the target keeps the face it has.
    if (!fontFace.empty()) drawing.setFontFace(fontFace.c_str());
}

// Settings carry over from one list to the next without being set again, so state_ is not reset,
// and the new list must remember what was in force where it begins.
void DrawRecorder::restart() {
    start_ = state_;
    calls_.clear();
    texts_.clear();
}

// Copies the text with its terminator, so the caller's buffer need not last until the replay. An
// offset stays valid when texts_ grows and moves, which a pointer would not. In an empty buffer
// "ab" gets 0 and the next string 3. Null is stored as an empty string.
size_t DrawRecorder::keepText(const char* text) {
    const size_t offset = texts_.size();
    texts_ += text ? text : "";
    texts_ += '\0';
    return offset;
}

void DrawRecorder::setBlend(BlendMode mode, int param) {
    state_.blend = mode;
    state_.blendParam = param;
    // Calls without coordinates borrow those fields: the mode travels in x1 and the parameter in
    // y1, and replay() must read them back from the same places.
    calls_.push_back({.op = Call::Op::Blend, .x1 = mode, .y1 = param});
}

void DrawRecorder::setFontSize(int size) {
    state_.fontSize = size;
    calls_.push_back({.op = Call::Op::FontSize, .x1 = size});
}

void DrawRecorder::setFontFace(const char* cp932Name) {
    state_.fontFace = cp932Name ? cp932Name : "";
    calls_.push_back({.op = Call::Op::FontFace, .text = keepText(cp932Name)});
}

// Just the handle is recorded, so a replay draws whatever it stands for by then.
void DrawRecorder::drawImage(int x, int y, ImageHandle image, bool transparent) {
    calls_.push_back(
        {.op = Call::Op::Image, .x1 = x, .y1 = y, .image = image, .transparent = transparent});
}

void DrawRecorder::drawStretched(int x1, int y1, int x2, int y2, ImageHandle image,
                                 bool transparent) {
    calls_.push_back({.op = Call::Op::Stretched,
                      .x1 = x1,
                      .y1 = y1,
                      .x2 = x2,
                      .y2 = y2,
                      .image = image,
                      .transparent = transparent});
}

void DrawRecorder::drawRotated(int x, int y, double scale, double angle, ImageHandle image,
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

void DrawRecorder::drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) {
    calls_.push_back({.op = Call::Op::Box,
                      .x1 = x1,
                      .y1 = y1,
                      .x2 = x2,
                      .y2 = y2,
                      .filled = filled,
                      .colour = colour});
}

void DrawRecorder::drawText(int x, int y, const char* cp932Text, Colour colour) {
    calls_.push_back(
        {.op = Call::Op::Text, .x1 = x, .y1 = y, .colour = colour, .text = keepText(cp932Text)});
}

// Position and colour must match exactly. The search runs on to the end, so the latest of several
// matches wins; null means there was none.
const char* DrawRecorder::textAt(int x, int y, Colour colour) const {
    const char* found = nullptr;
    for (const Call& call : calls_) {
        if (call.op == Call::Op::Text && call.x1 == x && call.y1 == y && call.colour == colour) {
            found = text(call);
        }
    }
    return found;
}

void DrawRecorder::replay(Drawing& drawing) const {
    // Without this, calls recorded before the first setter would be drawn with settings left over
    // in the target.
    start_.apply(drawing);
    for (const Call& call : calls_) {
        switch (call.op) {
            case Call::Op::Blend:
                drawing.setBlend(static_cast<BlendMode>(call.x1), call.y1);
                break;
            case Call::Op::FontSize:
                drawing.setFontSize(call.x1);
                break;
            case Call::Op::FontFace:
                drawing.setFontFace(text(call));
                break;
            case Call::Op::Image:
                drawing.drawImage(call.x1, call.y1, call.image, call.transparent);
                break;
            case Call::Op::Stretched:
                drawing.drawStretched(call.x1, call.y1, call.x2, call.y2, call.image,
                                      call.transparent);
                break;
            case Call::Op::Rotated:
                drawing.drawRotated(call.x1, call.y1, call.scale, call.angle, call.image,
                                    call.transparent, call.mirrored);
                break;
            case Call::Op::Box:
                drawing.drawBox(call.x1, call.y1, call.x2, call.y2, call.colour, call.filled);
                break;
            case Call::Op::Text:
                drawing.drawText(call.x1, call.y1, text(call), call.colour);
                break;
        }
    }
}

}  // namespace orv
