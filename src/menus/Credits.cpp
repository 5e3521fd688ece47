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

const CreditsPage kPages[] = {
    {600,
     1000,
     {placeText(190, 250, "イラスト・脚本・音楽・プログラム"), placeText(360, 350, "Tarnwick")}},
    {1100,
     1500,
     {placeText(280, 250, "開発言語（ライブラリ）"), placeText(300, 350, "C++（SDL）")}},
    {1600, 2000, {placeText(290, 250, "使用したフリーソフト"), placeText(350, 350, "Beam2002")}},
    {2100,
     2500,
     {placeText(360, 200, "主題歌"), placeText(260, 300, "タイトル『Sefnaril』"),
      placeText(260, 350, "歌　Corvane（Ostrel様）")}},
    {2600,
     3000,
     {placeText(170, 250, "この度は『Orvenna』をプレイして頂き"),
      placeText(290, 350, "有り難うございます。")}},
};

}  // namespace

void runCreditsFrame(GameState& g, Platform& platform) {
    if (g.creditsTimer == 0) stopAllMusic(g, platform);
    if (g.creditsTimer >= kThemeFirstFrame && g.creditsTimer <= kThemeLastFrame) {
        platform.playSound(g.bgmHandles[BGM_THEME_PIANO], PlayType::Loop);
    }
    ++g.creditsTimer;

    platform.setBlend(BLEND_ALPHA, 255);
    setMenuFont(platform, 25);
    for (const CreditsPage& page : kPages) {
        if (g.creditsTimer < page.first || g.creditsTimer > page.last) continue;
        for (const PlacedText& line : page.lines) drawPlacedText(platform, line);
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
