#include "comforts/HistoryPanel.h"

#include <algorithm>

#include "menus/KeyRepeat.h"
#include "menus/MenuText.h"
#include "platform/Screen.h"
#include "story/MessageWindow.h"

namespace orv {

namespace {

// Lines are set as the message window sets them.
constexpr int kLineHeight = kMessageType.lineSpacing;
constexpr int kPageGap = 15;
constexpr int kTop = 20, kBottom = 580, kLeft = 20;
// Gold rules above and below the pages, clear of the first and last line.
constexpr Colour kRuleGold{150, 120, 70};
constexpr int kRuleLeft = 20, kRuleRight = 780, kTopRule = 14, kBottomRule = 588;

int linesOf(const PageHistory::Page& page) {
    int lines = 1;
    for (int line = 1; line < PageHistory::kLines; ++line) {
        if (page[line][0] != '\0') lines = line + 1;
    }
    return lines;
}

int heightOf(const PageHistory::Page& page) {
    return linesOf(page) * kLineHeight + kPageGap;
}

// Pages shown from `scroll` up: as many as fit, at least one.
int pagesOnScreen(const PageHistory& history, int scroll) {
    int shown = 0;
    for (int room = kBottom - kTop, age = scroll; age < history.count(); ++age, ++shown) {
        room -= heightOf(history.page(age));
        if (room < 0) break;
    }
    return std::max(shown, 1);
}

void drawPage(Platform& platform, const PageHistory::Page& page, int top) {
    const int lines = linesOf(page);
    for (int line = 0; line < lines; ++line) {
        const int offset = kMessageType.shadowOffset;
        platform.drawText(kLeft + offset, top + kLineHeight * line + offset, page[line].data(),
                          kMessageType.shadow);
    }
    for (int line = 0; line < lines; ++line) {
        platform.drawText(kLeft, top + kLineHeight * line, page[line].data(), kMessageType.text);
    }
}

// Top to bottom, oldest to newest, the newest shown page ending at the bottom.
void draw(const HistoryPanel& panel, const PageHistory& history, Platform& platform) {
    // An opaque page: the message window and its text under it must not show through.
    platform.setBlend(BLEND_ALPHA, 255);
    platform.drawBox(0, 0, kScreenWidth, kScreenHeight, Colour{0, 0, 0}, true);
    platform.drawBox(kRuleLeft, kTopRule, kRuleRight, kTopRule + 1, kRuleGold, true);
    platform.drawBox(kRuleLeft, kBottomRule, kRuleRight, kBottomRule + 1, kRuleGold, true);
    const int oldestShown =
        std::min(panel.scroll + pagesOnScreen(history, panel.scroll), history.count()) - 1;
    int top = kBottom;
    for (int age = oldestShown; age >= panel.scroll; --age) top -= heightOf(history.page(age));
    for (int age = oldestShown; age >= panel.scroll; --age) {
        const PageHistory::Page& page = history.page(age);
        // Each page in the face of the language it was read in.
        setMenuFont(platform, kMessageType.fontSize, history.language(age));
        drawPage(platform, page, top + kPageGap);
        top += heightOf(page);
    }
}

}  // namespace

void openHistory(HistoryPanel& panel, const PageHistory& history, Platform& platform) {
    // The key that opened it must be let go, or held for a while, before it scrolls.
    panel = HistoryPanel{.open = true, .repeat = kKeyRepeatFrames};
    draw(panel, history, platform);
}

bool runHistory(HistoryPanel& panel, const PageHistory& history, Platform& platform,
                const ComfortInput& input) {
    const int oldest = history.count() - 1;
    const bool closing = input.justPressed(BTN_3 | BTN_4) || input.justPressed(KEY_RCLICK);
    const CursorStep step = stepVerticalCursor(input.pad, {.down = true, .up = true}, panel.repeat,
                                               RepeatCount::FromNextFrame);
    int move = step.move;  // +1 toward the newest page
    if (input.justPressed(KEY_WHEELUP)) move = -1;
    if (input.justPressed(KEY_WHEELDOWN)) move = 1;
    if (closing || (move > 0 && panel.scroll == 0)) {
        panel = HistoryPanel{};
        return true;
    }
    const int screen = pagesOnScreen(history, panel.scroll);
    if (input.justPressed(KEY_PAGEUP)) move = -screen;
    if (input.justPressed(KEY_PAGEDOWN)) move = screen;
    panel.scroll = std::clamp(panel.scroll - move, 0, std::max(oldest, 0));
    draw(panel, history, platform);
    return false;
}

}  // namespace orv
