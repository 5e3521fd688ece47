#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/Drawing.h"

namespace orv {

// What drawing leaves in force for the draws after it: the blend and the default font. The
// values are those start-up leaves (the font at size 20 in the game's face).
struct DrawingState {
    BlendMode blend = BLEND_NONE;
    int blendParam = 255;
    int fontSize = 20;
    std::string fontFace;  // code page 932; empty until a frame sets it

    // Puts `drawing` in this state.
    void apply(Drawing& drawing) const;
};

// Keeps every call of the drawing role as it was made, from the state drawing started in, and
// follows the state the calls leave in force. The calls can be drawn again or read one by one.
// Kept from frame to frame, so that recording allocates only at first.
class DrawRecorder : public Drawing {
  public:
    struct Call {
        enum class Op { Blend, FontSize, FontFace, Image, Stretched, Rotated, Box, Text };
        Op op = Op::Blend;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // also the blend mode and parameter, the font size
        double scale = 1.0, angle = 0.0;
        ImageHandle image = 0;
        bool transparent = false, mirrored = false, filled = false;
        Colour colour{};
        size_t text = 0;  // offset of a text or a face in the recorder's texts
    };

    explicit DrawRecorder(DrawingState start = {}) : start_(std::move(start)), state_(start_) {}

    // Forgets the calls; the state in force now is where the next ones start.
    void restart();
    // The state the calls started in, and the one they leave in force.
    const DrawingState& start() const { return start_; }
    const DrawingState& state() const { return state_; }
    std::span<const Call> calls() const { return calls_; }
    // The text of a Text call, or the face of a FontFace call.
    const char* text(const Call& call) const { return texts_.c_str() + call.text; }
    // Draws the calls again on `drawing`, from the state they started in.
    void replay(Drawing& drawing) const;
    // The text last drawn at (x, y) in `colour`, or nullptr when none was.
    const char* textAt(int x, int y, Colour colour) const;

    void setBlend(BlendMode mode, int param) override;
    void drawImage(int x, int y, ImageHandle image, bool transparent) override;
    void drawStretched(int x1, int y1, int x2, int y2, ImageHandle image,
                       bool transparent) override;
    void drawRotated(int x, int y, double scale, double angle, ImageHandle image, bool transparent,
                     bool mirrored) override;
    void drawBox(int x1, int y1, int x2, int y2, Colour colour, bool filled) override;
    void setFontSize(int size) override;
    void setFontFace(const char* cp932Name) override;
    void drawText(int x, int y, const char* cp932Text, Colour colour) override;

  private:
    size_t keepText(const char* text);

    DrawingState start_;
    DrawingState state_;
    std::vector<Call> calls_;
    std::string texts_;  // the texts and faces, each ended by a zero
};

// Follows a recorder's calls from the state they started in: calls `draw(call, state)` for each
// picture, box and text with the blend and font in force for it.
template <typename Draw>
void forEachDraw(const DrawRecorder& recorder, Draw&& draw) {
    DrawingState state = recorder.start();
    for (const DrawRecorder::Call& call : recorder.calls()) {
        using Op = DrawRecorder::Call::Op;
        switch (call.op) {
            case Op::Blend:
                state.blend = static_cast<BlendMode>(call.x1);
                state.blendParam = call.y1;
                break;
            case Op::FontSize:
                state.fontSize = call.x1;
                break;
            case Op::FontFace:
                state.fontFace = recorder.text(call);
                break;
            default:
                draw(call, state);
        }
    }
}

}  // namespace orv
