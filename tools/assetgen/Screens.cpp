#include "Screens.h"

#include <cmath>
#include <numbers>
#include <string>

#include "MenuArt.h"
#include "Palette.h"

namespace orv::gen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kW = 800, kH = 600;
// Where the game lays its highlight over the back button of the extras screens.
constexpr Box kBackButton{595, 557, 779, 586};

void backButton(Canvas& c) {
    paintButton(c, kBackButton, "タイトルへ戻る");
}

// ---- Title ----

// Far hills and the wooded hill of the shrine, dark against the moonlit sky.
void titleHills(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    smoothOpenPath(cr, {{-20, 380},
                        {90, 330},
                        {220, 350},
                        {330, 310},
                        {470, 340},
                        {600, 300},
                        {720, 320},
                        {830, 290}});
    cairo_line_to(cr, 830, 620);
    cairo_line_to(cr, -20, 620);
    cairo_close_path(cr);
    cairo_pattern_t* far = linearGradient(0, 290, 0, 600, {rgb(45, 45, 90), rgb(20, 18, 45)});
    cairo_set_source(cr, far);
    cairo_fill(cr);
    cairo_pattern_destroy(far);
    cairo_restore(cr);
    paintMist(c, 501, 360, 70, 0.55);
    cairo_save(cr);
    smoothOpenPath(cr, {{-20, 520}, {150, 500}, {330, 470}, {470, 440}, {620, 430}, {830, 445}});
    cairo_line_to(cr, 830, 620);
    cairo_line_to(cr, -20, 620);
    cairo_close_path(cr);
    cairo_pattern_t* near = linearGradient(0, 430, 0, 600, {rgb(22, 18, 40), rgb(10, 8, 20)});
    cairo_set_source(cr, near);
    cairo_fill(cr);
    cairo_pattern_destroy(near);
    cairo_restore(cr);
}

// The shrine gate in vermilion, moonlight on its left faces.
void torii(Canvas& c, double cx, double base, double height) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const double s = height / 200, half = 78 * s;
    const Rgb lit = rgb(200, 45, 50), shade = rgb(120, 20, 32), black = rgb(22, 12, 18);
    // Pillars, leaning in a little.
    for (const double side : {-1.0, 1.0}) {
        const double topX = cx + side * (half - 6 * s), footX = cx + side * half;
        polygonPath(cr, {{static_cast<float>(topX - 6 * s), static_cast<float>(base - 170 * s)},
                         {static_cast<float>(topX + 6 * s), static_cast<float>(base - 170 * s)},
                         {static_cast<float>(footX + 8 * s), static_cast<float>(base)},
                         {static_cast<float>(footX - 8 * s), static_cast<float>(base)}});
        cairo_pattern_t* round = linearGradient(footX - 8 * s, 0, footX + 8 * s, 0, {lit, shade});
        cairo_set_source(cr, round);
        cairo_fill(cr);
        cairo_pattern_destroy(round);
        // Black bases.
        cairo_rectangle(cr, footX - 10 * s, base - 14 * s, 20 * s, 14 * s);
        setColour(cr, black);
        cairo_fill(cr);
    }
    // The tie beam, with its ends through the pillars, and the plaque strut.
    cairo_rectangle(cr, cx - half - 18 * s, base - 140 * s, 2 * half + 36 * s, 11 * s);
    cairo_pattern_t* beam = linearGradient(0, base - 140 * s, 0, base - 129 * s, {lit, shade});
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    cairo_rectangle(cr, cx - 5 * s, base - 172 * s, 10 * s, 33 * s);
    setColour(cr, shade);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 10 * s, base - 166 * s, 20 * s, 22 * s);
    fillOutlined(cr, black, kGold, 1);
    // Lower lintel and the black upswept top beam.
    cairo_rectangle(cr, cx - half - 22 * s, base - 180 * s, 2 * half + 44 * s, 10 * s);
    setColour(cr, lit);
    cairo_fill(cr);
    smoothOpenPath(cr,
                   {{static_cast<float>(cx - half - 40 * s), static_cast<float>(base - 200 * s)},
                    {static_cast<float>(cx - half), static_cast<float>(base - 188 * s)},
                    {static_cast<float>(cx), static_cast<float>(base - 185 * s)},
                    {static_cast<float>(cx + half), static_cast<float>(base - 188 * s)},
                    {static_cast<float>(cx + half + 40 * s), static_cast<float>(base - 200 * s)}});
    smoothOpenPath(cr,
                   {{static_cast<float>(cx + half + 36 * s), static_cast<float>(base - 188 * s)},
                    {static_cast<float>(cx + half - 4 * s), static_cast<float>(base - 179 * s)},
                    {static_cast<float>(cx), static_cast<float>(base - 177 * s)},
                    {static_cast<float>(cx - half + 4 * s), static_cast<float>(base - 179 * s)},
                    {static_cast<float>(cx - half - 36 * s), static_cast<float>(base - 188 * s)}});
    cairo_close_path(cr);
    setColour(cr, black);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A stone lantern with its warm light.
void stoneLantern(Canvas& c, double cx, double base, double height) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const double s = height / 60;
    const Rgb stone = rgb(60, 58, 80), dark = rgb(30, 28, 45);
    cairo_rectangle(cr, cx - 9 * s, base - 8 * s, 18 * s, 8 * s);
    cairo_rectangle(cr, cx - 3.5 * s, base - 30 * s, 7 * s, 22 * s);
    setColour(cr, dark);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 9 * s, base - 34 * s, 18 * s, 5 * s);
    setColour(cr, stone);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 6 * s, base - 46 * s, 12 * s, 12 * s);
    setColour(cr, rgb(255, 190, 100));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 6 * s, base - 46 * s, 2.5 * s, 12 * s);
    cairo_rectangle(cr, cx + 3.5 * s, base - 46 * s, 2.5 * s, 12 * s);
    setColour(cr, dark);
    cairo_fill(cr);
    polygonPath(cr, {{static_cast<float>(cx - 13 * s), static_cast<float>(base - 46 * s)},
                     {static_cast<float>(cx), static_cast<float>(base - 56 * s)},
                     {static_cast<float>(cx + 13 * s), static_cast<float>(base - 46 * s)}});
    setColour(cr, stone);
    cairo_fill(cr);
    cairo_arc(cr, cx, base - 57.5 * s, 2.2 * s, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    glow(c, cx, base - 40 * s, 28 * s, rgb(255, 160, 70), 0.55);
}

// The stone stairway climbing to the gate.
void stairway(Canvas& c, double topY, double bottomY, double topHalf, double bottomHalf,
              double cx) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const int steps = 14;
    for (int i = 0; i < steps; ++i) {
        const double t0 = static_cast<double>(i) / steps, t1 = (i + 1.0) / steps;
        const double y0 = topY + (bottomY - topY) * t0 * t0, y1 = topY + (bottomY - topY) * t1 * t1;
        const double h0 = topHalf + (bottomHalf - topHalf) * t0,
                     h1 = topHalf + (bottomHalf - topHalf) * t1;
        polygonPath(cr, {{static_cast<float>(cx - h0), static_cast<float>(y0)},
                         {static_cast<float>(cx + h0), static_cast<float>(y0)},
                         {static_cast<float>(cx + h1), static_cast<float>(y1)},
                         {static_cast<float>(cx - h1), static_cast<float>(y1)}});
        // The dark riser, then the moonlit tread above it.
        setColour(cr, mix(rgb(40, 38, 64), rgb(18, 16, 32), static_cast<float>(t0)));
        cairo_fill(cr);
        cairo_rectangle(cr, cx - h0, y0, 2 * h0, std::max(1.0, (y1 - y0) * 0.45));
        setColour(cr, mix(rgb(125, 125, 165), rgb(50, 48, 78), static_cast<float>(t0)));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// ---- Pause ----

// The question of the two leaving items, with the answers where the selector stops.
void questionPanel(Canvas& c, const char* question) {
    paintPanel(c, {220, 215, 580, 385}, 0.9);
    centredLabel(c, question, kW / 2, 268, paperText(26));
    // The selector picture (104 x 40) is drawn at x 295 or 428, y 317.
    centredLabel(c, "はい", 295 + 52, 337, paperText(24));
    centredLabel(c, "いいえ", 428 + 52, 337, paperText(24));
}

// ---- Settings ----

constexpr double kKnobHalf = 12;  // the knob picture is 24 x 24

// A groove the volume knob slides along, from x 272 to 528 of its corner.
void sliderTrack(Canvas& c, double knobY) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    const double y = knobY + kKnobHalf, left = 272 + kKnobHalf, right = 528 + kKnobHalf;
    roundedRectPath(cr, left - 8, y - 4, right - left + 16, 8, 4);
    cairo_pattern_t* groove = linearGradient(0, y - 4, 0, y + 4, {rgb(5, 2, 8), rgb(45, 30, 40)});
    cairo_set_source(cr, groove);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(groove);
    cairo_set_line_width(cr, 1);
    setColour(cr, kGold, 0.85);
    cairo_stroke(cr);
    // Ticks every eighth of the range, longer at the ends and the middle.
    for (int i = 0; i <= 8; ++i) {
        const double x = left + (right - left) * i / 8, length = i % 4 == 0 ? 7 : 4;
        cairo_rectangle(cr, x - 0.6, y + 8, 1.2, length);
        setColour(cr, kGold, 0.75);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The five stops of the text speed, where the marker lands.
void speedStops(Canvas& c, double markerY) {
    const double xs[] = {292, 345, 399, 453, 506};
    const double y = markerY + kKnobHalf;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, xs[0] + kKnobHalf, y - 1, xs[4] - xs[0], 2);
    setColour(cr, kGold, 0.7);
    cairo_fill(cr);
    for (const double x : xs) {
        cairo_arc(cr, x + kKnobHalf, y, 6, 0, 2 * kPi);
        fillOutlined(cr, rgb(40, 20, 32), kGold, 1.5);
    }
    cairo_restore(cr);
    const TextStyle note{18, rgb(230, 210, 200), Align::Right, 1, rgb(25, 8, 18)};
    centredLabel(c, "遅い", xs[0] - 6, y, note);
    centredLabel(c, "速い", xs[4] + 2 * kKnobHalf + 6, y,
                 {18, note.colour, Align::Left, 1, note.rimColour});
}

// ---- Gallery ----

constexpr double kCellColumns[] = {67, 302, 536}, kCellRows[] = {79, 240, 402};
constexpr double kCellW = 200, kCellH = 150;

// The frame of one thumbnail, and what shows in it while its picture is still locked.
void galleryCell(Canvas& c, double x, double y, int picture) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // A frame 3 pixels wide: the bottom row ends 5 pixels above the buttons the game lights.
    cairo_rectangle(cr, x - 3, y - 3, kCellW + 6, kCellH + 6);
    cairo_pattern_t* wood =
        linearGradient(x, y - 3, x + kCellW, y + kCellH + 3,
                       {rgb(235, 195, 110), rgb(150, 105, 45), rgb(230, 185, 100)});
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    cairo_pattern_destroy(wood);
    cairo_rectangle(cr, x, y, kCellW, kCellH);
    cairo_pattern_t* inside =
        linearGradient(0, y, 0, y + kCellH, {rgb(40, 28, 52), rgb(18, 12, 26)});
    cairo_set_source(cr, inside);
    cairo_fill(cr);
    cairo_pattern_destroy(inside);
    cairo_restore(cr);
    paintBlossom(c, x + kCellW / 2, y + kCellH / 2 - 8, 30, -kPi / 2, rgb(90, 60, 90));
    static const char* const kNumbers[] = {"一",   "二",   "三",   "四",  "五",   "六",
                                           "七",   "八",   "九",   "十",  "十一", "十二",
                                           "十三", "十四", "十五", "十六"};
    const std::string text = std::string("其の") + kNumbers[picture];
    centredLabel(c, text.c_str(), x + kCellW / 2, y + kCellH - 24,
                 {16, rgb(150, 130, 150), Align::Centre});
}

}  // namespace

void paintTitle(Canvas& c, int) {
    verticalGradient(c, {rgb(8, 10, 32), rgb(30, 26, 70), rgb(75, 50, 100)});
    paintStars(c, 401, 320, 420);
    paintMoon(c, {190, 175}, 112);
    titleHills(c);
    stairway(c, 452, 620, 26, 120, 560);
    torii(c, 560, 452, 190);
    stoneLantern(c, 468, 462, 46);
    stoneLantern(c, 652, 462, 46);
    paintMist(c, 502, 520, 90, 0.5);
    // The old cherry tree leaning over the shrine, and a branch from the upper left.
    paintBlossomBranch(c, 403, {810, 560}, kPi + 1.2, 190, 26, 4);
    paintBlossomBranch(c, 404, {-10, 20}, 0.35, 140, 12, 4);
    paintFallingPetals(c, 405, 120, {0, 0, kW, kH}, kBlossom);

    // The menu on the right, where the game draws the cursor at x 395.
    paintPanel(c, {382, 22, 630, 206}, 0.85);
    const char* items[] = {"はじめから", "つづきから", "設定", "おまけ", "終了"};
    for (int i = 0; i < 5; ++i) itemLabel(c, items[i], 395, 38 + 32 * i);

    glow(c, 200, 455, 230, rgb(90, 40, 80), 0.5);
    label(c, "Orvenna", 50, 385, {100, rgb(255, 236, 200), Align::Left, 4, rgb(70, 12, 35), false});
    label(c, "巫女と五つの夜", 62, 500, {30, rgb(255, 215, 228), Align::Left, 2, rgb(60, 10, 30)});
}

void paintLogo(Canvas& c, int) {
    c.clear(rgb(0, 0, 0));
    const Point centre{400, 240};
    glow(c, centre.x, centre.y, 150, rgb(60, 45, 70), 0.6);
    paintMoon(c, centre, 58, rgb(250, 236, 205));
    // A blossom pressed over the lower right of the moon, ringed in gold.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_arc(cr, centre.x, centre.y, 70, 0, 2 * kPi);
    cairo_set_line_width(cr, 2);
    setColour(cr, kGold);
    cairo_stroke(cr);
    cairo_arc(cr, centre.x, centre.y, 75, 0, 2 * kPi);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, kGold, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    paintBlossom(c, centre.x + 38, centre.y + 36, 26, -kPi / 2 + 0.3, kBlossom);
    label(c, "Tarnwick", centre.x, 350, {44, rgb(240, 232, 218), Align::Centre});
    cairo_save(cr);
    for (const double side : {-1.0, 1.0}) {
        cairo_rectangle(cr, side < 0 ? centre.x - 190 : centre.x + 110, 377, 80, 1);
        setColour(cr, kGold, 0.7);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void paintPauseScreen(Canvas& c, int, PauseScreen which) {
    paintNight(c, {.seed = 90,
                   .skyTop = rgb(12, 12, 38),
                   .skyBottom = rgb(45, 28, 62),
                   .moon = {640, 140},
                   .moonRadius = 60});
    paintScreenFrame(c);
    paintHeading(c, "一時停止", kW / 2, 120);
    switch (which) {
        case PauseScreen::Menu: {
            paintPanel(c, {245, 222, 555, 376});
            const char* items[] = {"物語に戻る", "保存する", "タイトルに戻る", "ゲームを終了する"};
            for (int i = 0; i < 4; ++i) itemLabel(c, items[i], 270, 240 + 32 * i);
            break;
        }
        case PauseScreen::AskQuit:
            questionPanel(c, "ゲームを終了しますか？");
            break;
        case PauseScreen::AskTitle:
            questionPanel(c, "タイトルに戻りますか？");
            break;
        case PauseScreen::Saved:
            paintPanel(c, {220, 250, 580, 350}, 0.9);
            centredLabel(c, "保存しました。", kW / 2, 300, paperText(26));
            break;
    }
}

void paintSettings(Canvas& c, int) {
    paintNight(c, {.seed = 91,
                   .skyTop = rgb(8, 14, 36),
                   .skyBottom = rgb(30, 30, 62),
                   .moon = {705, 110},
                   .moonRadius = 46,
                   .branchLeft = false});
    paintScreenFrame(c);
    paintVerticalHeading(c, "設定", 82, 48, 44);

    // Display mode: the game lays its highlight over one of the two choices.
    paintPanel(c, {170, 30, 640, 130});
    itemLabel(c, "画面モード", 310, 48);
    centredLabel(c, "全画面", 337.5, 101.5, paperText(19));
    centredLabel(c, "ウィンドウ", 468.5, 101.5, kMenuSmall);

    // Volumes: the row names where the game highlights the chosen row, and the knob tracks.
    paintPanel(c, {170, 198, 640, 380});
    itemLabel(c, "音量", 345, 214);
    centredLabel(c, "ＢＧＭ", 231, 275, kMenuSmall);
    centredLabel(c, "効果音", 227.5, 340.5, kMenuSmall);
    sliderTrack(c, 263);
    sliderTrack(c, 331);

    // Text speed: the marker stops on one of five marks.
    paintPanel(c, {170, 442, 640, 540});
    itemLabel(c, "文字速度", 280, 456);
    speedStops(c, 502);

    // Save and return is a button like every other screen's way out; the game draws its cursor
    // at (563, 556), on the button's left end.
    paintButton(c, {556, 546, 782, 584}, "保存して戻る", 21);
}

void paintGameOver(Canvas& c, int) {
    verticalGradient(c, {rgb(20, 0, 8), rgb(40, 4, 14), rgb(12, 0, 6)});
    paintStars(c, 97, 90, 300);
    // The title and the moon behind it stand over the field: the score panel is drawn over
    // this picture from x 551, so nothing but the night reaches into it.
    constexpr double kFieldCentre = 275;
    paintMoon(c, {kFieldCentre, 165}, 92, rgb(120, 28, 38));
    paintMist(c, 98, 560, 160, 0.4, rgb(120, 60, 80));
    paintFallingPetals(c, 99, 70, {0, 0, kW, kH}, rgb(150, 50, 70));
    label(c, "GAME OVER", kFieldCentre, 150,
          {60, rgb(255, 232, 222), Align::Centre, 3, rgb(130, 5, 20)});
    centredLabel(c, "力尽きた……", kFieldCentre, 262,
                 {26, rgb(245, 210, 210), Align::Centre, 2, rgb(25, 0, 6)});
    // The choices, centred in the frames the game draws around them (where the game draws
    // them, on the middle of the screen).
    const struct {
        const char* text;
        Box frame;
    } choices[] = {{"コンティニュー", {330, 360, 495, 395}},
                   {"セーブしてタイトルへ", {265, 425, 565, 460}},
                   {"タイトルへ戻る", {317, 490, 505, 525}}};
    cairo_t* cr = c.cr();
    for (const auto& choice : choices) {
        const Box& f = choice.frame;
        cairo_save(cr);
        cairo_pattern_t* plate = cairo_pattern_create_linear(f.x0 - 40, 0, f.x1 + 40, 0);
        cairo_pattern_add_color_stop_rgba(plate, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(plate, 0.25, 0.05, 0, 0.02, 0.75);
        cairo_pattern_add_color_stop_rgba(plate, 0.75, 0.05, 0, 0.02, 0.75);
        cairo_pattern_add_color_stop_rgba(plate, 1, 0, 0, 0, 0);
        cairo_set_source(cr, plate);
        cairo_rectangle(cr, f.x0 - 40, f.y0 + 3, f.width() + 80, f.height() - 6);
        cairo_fill(cr);
        cairo_pattern_destroy(plate);
        cairo_restore(cr);
        centredLabel(
            c, choice.text, f.centreX(), f.centreY(),
            fittedStyle(choice.text, {22, kPaper, Align::Centre, 2, rgb(25, 0, 6)}, f.width() - 8));
    }
}

void paintGalleryPage(Canvas& c, int, int page) {
    // The second page has two cells fewer; the moon rises in their place.
    paintNight(c, {.seed = 92u + page,
                   .skyTop = rgb(14, 10, 30),
                   .skyBottom = rgb(36, 20, 44),
                   .moon = {600, 478},
                   .moonRadius = page == 0 ? 0.0 : 56,
                   .branchLeft = false,
                   .branchRight = false});
    paintScreenFrame(c);
    paintHeading(c, "イラスト鑑賞", kW / 2, 22, 30);
    const int first = page == 0 ? 0 : 9, cells = page == 0 ? 9 : 7;
    for (int i = 0; i < cells; ++i)
        galleryCell(c, kCellColumns[i % 3], kCellRows[i / 3], first + i);
    paintButton(c, {373, 557, 425, 584}, page == 0 ? "次へ" : "前へ", 16);
    centredLabel(c, page == 0 ? "一 ／ 二" : "二 ／ 二", 300, 571,
                 {18, rgb(230, 210, 200), Align::Centre, 1, rgb(25, 8, 18)});
    backButton(c);
}

void paintMusicRoom(Canvas& c, int) {
    paintNight(c, {.seed = 94,
                   .skyTop = rgb(8, 10, 34),
                   .skyBottom = rgb(28, 24, 60),
                   .moon = {690, 62},
                   .moonRadius = 30,
                   .branchLeft = false,
                   .branchRight = false});
    paintBlossomBranch(c, 97, {-10, 30}, 0.12, 70, 8);
    paintScreenFrame(c);
    paintHeading(c, "音楽鑑賞", kW / 2, 26, 34);
    // The game writes the titles from y 120, a row every 30 pixels, each centred on its own
    // x, and lays a bar as wide as the screen over the chosen row: the band holds the rows with
    // room above the first and below the last, and the titles stand alone in it.
    constexpr int kRows = 14;
    constexpr double kFirstRow = 120, kRowStep = 30, kRowHeight = 20;
    paintListBand(c, kFirstRow - 14, kFirstRow + kRowStep * (kRows - 1) + kRowHeight + 22);
    backButton(c);
}

void paintExtras(Canvas& c, int) {
    paintNight(c, {.seed = 95,
                   .skyTop = rgb(16, 10, 34),
                   .skyBottom = rgb(52, 28, 58),
                   .moon = {400, 96},
                   .moonRadius = 40});
    paintScreenFrame(c);
    paintHeading(c, "おまけ", kW / 2, 150, 40);
    // The game writes the four items from y 240 down, a row every 30 pixels, and lays a bar as
    // wide as the screen over the chosen one. Each item has a blossom either side of where the
    // game writes it.
    paintListBand(c, 226, 364);
    const struct {
        double x;
        const char* text;
    } items[] = {{340, "イラスト鑑賞"}, {363, "音楽鑑賞"}, {330, "走れ！zazu"}, {380, "得点"}};
    for (int i = 0; i < 4; ++i) {
        const double y = 240 + 30 * i + 10;
        const double width = measureLabel(items[i].text, kMenuSmall).width;
        // The game centres an English item where the Japanese stood.
        TextStyle japanese = kMenuSmall;
        japanese.asWritten = true;
        const double left =
            letteringInEnglish()
                ? items[i].x + (measureLabel(items[i].text, japanese).width - width) / 2
                : items[i].x;
        paintBlossom(c, left - 13, y, 6, -kPi / 2, kBlossom);
        paintBlossom(c, left + width + 13, y, 6, -kPi / 2 + 0.6, kBlossom);
    }
    backButton(c);
}

void paintBestScores(Canvas& c, int) {
    paintNight(c, {.seed = 96,
                   .skyTop = rgb(10, 12, 34),
                   .skyBottom = rgb(40, 30, 60),
                   .moon = {110, 300},
                   .moonRadius = 44});
    paintScreenFrame(c);
    paintHeading(c, "最高得点", kW / 2, 60, 40);
    // The game writes each stage's line at x 300, from y 170, every 60 pixels.
    paintPanel(c, {245, 145, 600, 455}, 0.8);
    for (int stage = 0; stage < 5; ++stage) {
        const double y = 170 + 60 * stage + 10;
        paintBlossom(c, 276, y, 9, -kPi / 2 + stage * 0.4, kBlossom);
    }
    backButton(c);
}

}  // namespace orv::gen
