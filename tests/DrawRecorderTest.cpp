/*
 * Checks that a DrawRecorder keeps drawing calls together with the blend and font they were made
 * under. drawSomething sends a fixed series of calls, and drawsOf turns what was recorded into
 * text lines that can be compared. The tests then replay a recording into a second recorder,
 * restart one, and search one for a text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DrawRecorder.h"

namespace orv::test {
namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{255, 0, 0};

// Each picture, box and text of a recorder as one line, with the blend and font in force for it.
std::vector<std::string> drawsOf(const DrawRecorder& recorder) {
    std::vector<std::string> lines;
    forEachDraw(recorder, [&](const DrawRecorder::Call& call, const DrawingState& state) {
        // The operation is written as its enum number, so the expected lines depend on the order
        // of Op: 3 is an image, 5 a rotated image, 6 a box and 7 a text.
        std::string line = std::to_string(static_cast<int>(call.op)) + " " +
                           std::to_string(call.x1) + "," + std::to_string(call.y1) + " blend " +
                           std::to_string(state.blend) + "/" + std::to_string(state.blendParam);
        if (call.op == DrawRecorder::Call::Op::Text) {
            line += " '" + std::string(recorder.text(call)) + "' " +
                    std::to_string(state.fontSize) + " " + state.fontFace;
        }
        lines.push_back(line);
    });
    return lines;
}

// Settings change between the draws, so a state applied too early or too late shows up. Both texts
// share a place and a colour for the textAt test.
void drawSomething(Drawing& drawing) {
    drawing.drawImage(10, 20, 3, true);
    drawing.setBlend(BLEND_ADD, 128);
    drawing.drawRotated(40, 50, 2.0, 0.5, 4, false, true);
    drawing.setFontSize(24);
    drawing.drawText(100, 200, "first", kWhite);
    drawing.setFontFace("face");
    drawing.drawText(100, 200, "second", kWhite);
    drawing.drawBox(1, 2, 3, 4, kRed, true);
}

TEST(DrawRecorder, DrawsAgainWhatItRecordedFromTheStateItStartedIn) {
    DrawRecorder original(DrawingState{BLEND_ALPHA, 200, 16, "start"});
    drawSomething(original);
    DrawRecorder again;
    // The second recorder starts in the default state, so equal lines show that replay passes on
    // the starting state as well.
    original.replay(again);

    EXPECT_EQ(drawsOf(again), drawsOf(original));
    EXPECT_EQ(again.state().blend, BLEND_ADD);
    EXPECT_EQ(again.state().blendParam, 128);
    EXPECT_EQ(again.state().fontSize, 24);
    EXPECT_EQ(again.state().fontFace, "face");
}

TEST(DrawRecorder, GivesEachDrawTheBlendAndFontInForce) {
    DrawRecorder recorder(DrawingState{BLEND_ALPHA, 200, 16, "start"});
    drawSomething(recorder);
    // The image comes before setBlend and keeps the starting 1/200; "first" has the new size but
    // still the old face.
    EXPECT_EQ(drawsOf(recorder), (std::vector<std::string>{
                                     "3 10,20 blend 1/200",
                                     "5 40,50 blend 2/128",
                                     "7 100,200 blend 2/128 'first' 24 start",
                                     "7 100,200 blend 2/128 'second' 24 face",
                                     "6 1,2 blend 2/128",
                                 }));
}

TEST(DrawRecorder, StartsAgainFromTheStateTheLastCallsLeft) {
    DrawRecorder recorder;
    drawSomething(recorder);
    // Drops the calls but keeps the state they led to, which the next text then shows.
    recorder.restart();
    EXPECT_TRUE(recorder.calls().empty());
    recorder.drawText(5, 6, "after", kWhite);
    EXPECT_EQ(drawsOf(recorder), (std::vector<std::string>{"7 5,6 blend 2/128 'after' 24 face"}));
}

TEST(DrawRecorder, FindsTheLastTextDrawnAtAPlaceInAColour) {
    DrawRecorder recorder;
    drawSomething(recorder);
    // Both texts match, and the later one wins. Another colour, or a place one pixel off, finds
    // nothing.
    EXPECT_STREQ(recorder.textAt(100, 200, kWhite), "second");
    EXPECT_EQ(recorder.textAt(100, 200, kRed), nullptr);
    EXPECT_EQ(recorder.textAt(101, 200, kWhite), nullptr);
}

}  // namespace
}  // namespace orv::test
