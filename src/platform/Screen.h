#pragma once

namespace orv {

// The game's screen: every scene draws on 800 x 600 pixels, the window shows them scaled.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

}  // namespace orv
