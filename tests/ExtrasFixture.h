#pragma once

#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace orv::test {

inline const std::string kCursorSound = "SE\\idou.ogg";
inline const std::string kConfirmSound = "SE\\kettei.ogg";
inline const std::string kThemePiano = "BGM\\miraduna_piano.ogg";

inline constexpr KeySet kUp = keyBit(KEY_UP);
inline constexpr KeySet kDown = keyBit(KEY_DOWN);
inline constexpr KeySet kLeft = keyBit(KEY_LEFT);
inline constexpr KeySet kRight = keyBit(KEY_RIGHT);
inline constexpr KeySet kConfirm = keyBit(KEY_SPACE);

// The game started and put straight into one of the extras screens, as the screen before it
// leaves the state.
class ExtrasFixture : public GameFixture {
  protected:
    void open(Scene scene) {
        startGame();
        g.scene = scene;
    }

    // `frames` frames with `keys` held.
    void stepFor(KeySet keys, int frames) {
        hold(keys);
        runFrames(frames);
    }

    int musicStops() const {
        int count = 0;
        for (const SoundCall& call : lastFrame().sounds) {
            if (call.op == SoundCall::Op::Stop) ++count;
        }
        return count;
    }
};

// The translucent grey box a menu lays over its selection.
inline void expectHighlight(const DrawCall& box, int x1, int y1, int x2, int y2) {
    EXPECT_EQ(box.op, DrawCall::Op::Box);
    EXPECT_EQ(std::vector<int>({box.x, box.y, box.x2, box.y2}), std::vector<int>({x1, y1, x2, y2}));
    EXPECT_TRUE(box.filled);
    EXPECT_EQ(box.colour, (Colour{200, 200, 200}));
    EXPECT_EQ(box.blend, BLEND_ALPHA);
    EXPECT_EQ(box.blendParam, 100);
}

// The names of parameterised cases, from a `name` member of the case.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace orv::test
