#include "menus/Credits.h"

#include <vector>

#include "menus/MenuText.h"
#include "state/Music.h"

namespace orv {

namespace {

// The theme is started again on each of these frames, so it runs from the last one on.
constexpr int kThemeFirstFrame = 40;
constexpr int kThemeLastFrame = 50;
constexpr int kEndFrame = 3100;
constexpr int kEpilogueChapter = 6;

// A page shows while the timer, counted from 1 on the first frame, lies in [first, last]; the
// screen stays black between pages.
struct CreditsPage {
    int first, last;
    std::vector<PlacedText> lines;
};

constexpr int kLineSize = 25;

const CreditsPage kPages[] = {
    {600,
     1000,
     {placeCentred(190, 250, kLineSize, "イラスト・脚本・音楽・プログラム"),
      placeCentred(360, 350, kLineSize, "Tarnwick")}},
    {1100,
     1500,
     {placeCentred(280, 250, kLineSize, "開発言語（ライブラリ）"),
      placeCentred(300, 350, kLineSize, "C++（SDL）")}},
    {1600,
     2000,
     {placeCentred(290, 250, kLineSize, "使用したフリーソフト"),
      placeCentred(350, 350, kLineSize, "Beam2002")}},
    {2100,
     2500,
     {placeCentred(360, 200, kLineSize, "主題歌"),
      placeCentred(260, 300, kLineSize, "タイトル『Sefnaril』"),
      placeCentred(260, 350, kLineSize, "歌　Corvane（Ostrel様）")}},
    {2600,
     3000,
     {placeCentred(170, 250, kLineSize, "この度は『Orvenna』をプレイして頂き"),
      placeCentred(290, 350, kLineSize, "有り難うございます。")}},
};

}  // namespace

void runCreditsFrame(GameState& g, Platform& platform) {
    if (g.creditsTimer == 0) stopAllMusic(g, platform);
    if (g.creditsTimer >= kThemeFirstFrame && g.creditsTimer <= kThemeLastFrame) {
        platform.playSound(g.bgmHandles[BGM_THEME_PIANO], PlayType::Loop);
    }
    ++g.creditsTimer;

    platform.setBlend(BLEND_ALPHA, 255);
    const auto language = static_cast<Language>(g.language);
    setMenuFont(platform, kLineSize, language);
    for (const CreditsPage& page : kPages) {
        if (g.creditsTimer < page.first || g.creditsTimer > page.last) continue;
        for (const PlacedText& line : page.lines) {
            drawPlacedText(platform, line, kMenuWhite, language);
        }
    }

    if (g.creditsTimer >= kEndFrame) {
        stopAllMusic(g, platform);
        g.storyRow = 0;
        g.storyChapter = kEpilogueChapter;
        g.scene = SCENE_STORY;
        // The next ending in this run of the program rolls the credits from the start again.
        g.creditsTimer = 0;
    }
}

}  // namespace orv
