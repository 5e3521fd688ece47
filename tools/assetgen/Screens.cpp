#include "Screens.h"

#include <cmath>
#include <string>

#include "Lettering.h"
#include "Noise.h"
#include "Palette.h"
#include "Shapes.h"
#include "Stills.h"

namespace orv::gen {

namespace {

constexpr float kW = 800, kH = 600;
// The menu cursor picture is 28 x 24; a label starts this far right of the cursor's corner.
constexpr float kLabelGap = 38, kCursorHalfHeight = 12;

const TextStyle kItem{24, rgb(250, 240, 225), Align::Left, 2, rgb(30, 10, 20)};
const TextStyle kHeading{44, rgb(250, 225, 170), Align::Centre, 3, rgb(40, 10, 20)};
const TextStyle kButton{20, rgb(250, 240, 225), Align::Centre, 1, rgb(30, 10, 20)};

// Text top that centres a line of `size` on the height y.
float centredTop(float y, int size) {
    return y - size * 0.55f;
}

// The label of a menu item whose cursor the game draws at (x, y).
void itemLabel(Canvas& c, const char* text, float cursorX, float cursorY,
               const TextStyle& style = kItem) {
    label(c, text, cursorX + kLabelGap, centredTop(cursorY + kCursorHalfHeight, style.size), style);
}

// Dark paper with a gold border, the ground of every menu screen.
void backdrop(Canvas& c, Rgb top, Rgb bottom, uint32_t seed) {
    verticalGradient(c, {top, bottom});
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.blend(x, y, rgb(255, 255, 255),
                    tiledNoise(x / 6.0f, y / 6.0f, 133, 100, seed, 2) * 0.06f);
    fill(c, edge(rect(14, 14, kW - 14, kH - 14, 10), 2.5f), kGold, 0.9f);
    fill(c, edge(rect(22, 22, kW - 22, kH - 22, 8), 1), kGold, 0.6f);
    // Petals drifting in the corners.
    Rng rng(seed);
    for (int i = 0; i < 40; ++i) {
        const float x = rng.unit() < 0.5f ? rng.range(30, 170) : rng.range(630, 770);
        fill(c, ellipse(x, rng.range(30, 570), 5, 3, rng.range(0, 3)), kBlossom, 0.5f);
    }
}

// A button drawn in where the game lays its highlight box.
void button(Canvas& c, float x0, float y0, float x1, float y1, const char* text) {
    fill(c, rect(x0, y0, x1, y1, 4), rgb(60, 25, 35));
    fill(c, edge(rect(x0, y0, x1, y1, 4), 1.5f), kGold);
    label(c, text, (x0 + x1) / 2, centredTop((y0 + y1) / 2, kButton.size), kButton);
}

void backButton(Canvas& c) {
    button(c, 595, 557, 779, 586, "タイトルへ戻る");
}

void heading(Canvas& c, const char* text, float y) {
    label(c, text, kW / 2, y, kHeading);
}

void questionPanel(Canvas& c, const char* question, bool yesNo) {
    fill(c, rect(200, 220, 600, 380, 10), rgb(25, 10, 25), 0.9f);
    fill(c, edge(rect(200, 220, 600, 380, 10), 2), kGold);
    label(c, question, kW / 2, yesNo ? 250 : centredTop(300, 26),
          {26, rgb(250, 240, 225), Align::Centre, 2, rgb(30, 10, 20)});
    if (!yesNo) return;
    // The selector picture (104 x 40) is drawn at x 295 or 428, y 317.
    label(c, "はい", 295 + 52, centredTop(337, kItem.size),
          {kItem.size, kItem.colour, Align::Centre, 2, kItem.rimColour});
    label(c, "いいえ", 428 + 52, centredTop(337, kItem.size),
          {kItem.size, kItem.colour, Align::Centre, 2, kItem.rimColour});
}

}  // namespace

void paintTitle(Canvas& c, int) {
    paintStill(c, 0, 13);
    // A veil behind the menu on the right, where the game draws the cursor at x 395.
    fill(c, rect(380, 24, 640, 206, 12), rgb(15, 10, 30), 0.6f);
    fill(c, edge(rect(380, 24, 640, 206, 12), 1.5f), kGold, 0.8f);
    const char* items[] = {"はじめから", "つづきから", "設定", "おまけ", "終了"};
    for (int i = 0; i < 5; ++i) itemLabel(c, items[i], 395, 38 + 32 * i);
    label(c, "Orvenna", 60, 400, {96, rgb(255, 235, 190), Align::Left, 4, rgb(60, 10, 30)});
    label(c, "巫女と五つの夜", 70, 510, {30, rgb(255, 220, 230), Align::Left, 2, rgb(60, 10, 30)});
}

void paintLogo(Canvas& c, int) {
    c.clear(rgb(0, 0, 0));
    fill(c, ring(kW / 2, 250, 60, 4), kGold);
    for (int i = 0; i < 5; ++i) {
        const float a = i * 2 * 3.14159265f / 5 - 3.14159265f / 2;
        fill(c, ellipse(kW / 2 + std::cos(a) * 24, 250 + std::sin(a) * 24, 20, 13, a), kBlossom);
    }
    fill(c, circle(kW / 2, 250, 8), kGold);
    label(c, "Tarnwick", kW / 2, 340, {40, rgb(240, 235, 225), Align::Centre});
}

void paintPauseScreen(Canvas& c, int, PauseScreen which) {
    backdrop(c, rgb(35, 20, 45), rgb(15, 8, 25), 90);
    heading(c, "一時停止", 110);
    switch (which) {
        case PauseScreen::Menu: {
            const char* items[] = {"物語に戻る", "保存する", "タイトルに戻る", "ゲームを終了する"};
            for (int i = 0; i < 4; ++i) itemLabel(c, items[i], 270, 240 + 32 * i);
            break;
        }
        case PauseScreen::AskQuit:
            questionPanel(c, "ゲームを終了しますか？", true);
            break;
        case PauseScreen::AskTitle:
            questionPanel(c, "タイトルに戻りますか？", true);
            break;
        case PauseScreen::Saved:
            questionPanel(c, "保存しました。", false);
            break;
    }
}

void paintSettings(Canvas& c, int) {
    backdrop(c, rgb(20, 30, 50), rgb(10, 12, 28), 91);
    label(c, "設定", 120, 40, kHeading);
    // Display mode, with its two choices where the game lays the highlight.
    itemLabel(c, "画面モード", 310, 48);
    label(c, "全画面", 337.5f, centredTop(101.5f, 19),
          {19, kItem.colour, Align::Centre, 1, kItem.rimColour});
    label(c, "ウィンドウ", 468.5f, centredTop(101.5f, 21),
          {21, kItem.colour, Align::Centre, 1, kItem.rimColour});
    // Volumes: two slider tracks for the knob (24 x 24) between x 272 and 528.
    itemLabel(c, "音量", 345, 214);
    const struct {
        const char* name;
        float x0, y0, x1, y1, knobY;
    } rows[] = {{"ＢＧＭ", 192, 258, 270, 292, 263}, {"効果音", 185, 323, 270, 358, 331}};
    for (const auto& row : rows) {
        label(c, row.name, (row.x0 + row.x1) / 2, centredTop((row.y0 + row.y1) / 2, 20),
              {20, kItem.colour, Align::Centre, 1, kItem.rimColour});
        const float y = row.knobY + 12;
        fill(c, rect(280, y - 3, 544, y + 3, 3), rgb(10, 5, 10));
        fill(c, edge(rect(280, y - 3, 544, y + 3, 3), 1), kGold, 0.8f);
        for (int i = 0; i <= 8; ++i)
            fill(c, rect(283 + i * 32 - 0.5f, y + 6, 283 + i * 32 + 0.5f, y + 10), kGold, 0.7f);
    }
    // Text speed: five marks under the marker positions.
    itemLabel(c, "文字速度", 280, 456);
    const float markY = 514;
    fill(c, rect(300, markY - 1.5f, 522, markY + 1.5f), kGold, 0.7f);
    for (const float x : {292.0f, 345.0f, 399.0f, 453.0f, 506.0f})
        fill(c, circle(x + 12, markY, 5), rgb(60, 40, 50));
    label(c, "遅い", 280, centredTop(markY, 18),
          {18, kItem.colour, Align::Right, 1, kItem.rimColour});
    label(c, "速い", 548, centredTop(markY, 18),
          {18, kItem.colour, Align::Left, 1, kItem.rimColour});
    itemLabel(c, "保存して戻る", 563, 556);
}

void paintGameOver(Canvas& c, int) {
    verticalGradient(c, {rgb(40, 0, 10), rgb(10, 0, 5), rgb(30, 0, 10)});
    label(c, "GAME OVER", kW / 2, 150, {80, rgb(230, 60, 70), Align::Centre, 3, rgb(20, 0, 5)});
    label(c, "力尽きた……", kW / 2, 255, {26, rgb(240, 200, 200), Align::Centre, 1, rgb(20, 0, 5)});
    const struct {
        const char* text;
        float x0, y0, x1, y1;
    } choices[] = {{"コンティニュー", 330, 360, 495, 395},
                   {"セーブしてタイトルへ", 265, 425, 565, 460},
                   {"タイトルへ戻る", 317, 490, 505, 525}};
    for (const auto& ch : choices)
        label(c, ch.text, (ch.x0 + ch.x1) / 2, centredTop((ch.y0 + ch.y1) / 2, 24),
              {24, kItem.colour, Align::Centre, 2, kItem.rimColour});
}

void paintGalleryPage(Canvas& c, int, int page) {
    backdrop(c, rgb(40, 25, 35), rgb(15, 10, 20), 92 + page);
    label(c, "イラスト鑑賞", kW / 2, 28,
          {36, kHeading.colour, Align::Centre, 2, kHeading.rimColour});
    const float columns[] = {67, 302, 536}, rows[] = {79, 240, 402};
    const int cells = page == 0 ? 9 : 7;
    for (int i = 0; i < cells; ++i) {
        const float x = columns[i % 3], y = rows[i / 3];
        // A closed picture frame; the game draws the picture over it once it is unlocked.
        fill(c, rect(x, y, x + 200, y + 150, 3), rgb(25, 15, 25));
        fill(c, edge(rect(x, y, x + 200, y + 150, 3), 1.5f), rgb(140, 110, 80));
        label(c, "？", x + 100, y + 55, {36, rgb(120, 100, 110), Align::Centre});
    }
    button(c, 373, 557, 425, 584, page == 0 ? "次へ" : "前へ");
    label(c, page == 0 ? "1 / 2" : "2 / 2", 300, 560, {20, kItem.colour, Align::Centre});
    backButton(c);
}

void paintMusicRoom(Canvas& c, int) {
    backdrop(c, rgb(20, 25, 50), rgb(8, 10, 25), 94);
    label(c, "音楽鑑賞", kW / 2, 40, {40, kHeading.colour, Align::Centre, 2, kHeading.rimColour});
    fill(c, rect(200, 110, 600, 540, 10), rgb(0, 0, 10), 0.35f);
    backButton(c);
}

void paintExtras(Canvas& c, int) {
    backdrop(c, rgb(45, 25, 30), rgb(15, 8, 15), 95);
    heading(c, "おまけ", 120);
    fill(c, rect(250, 225, 550, 365, 10), rgb(0, 0, 0), 0.3f);
    backButton(c);
}

void paintBestScores(Canvas& c, int) {
    backdrop(c, rgb(30, 30, 45), rgb(10, 10, 20), 96);
    heading(c, "得点記録", 80);
    fill(c, rect(260, 150, 620, 450, 10), rgb(0, 0, 0), 0.3f);
    backButton(c);
}

}  // namespace orv::gen
