#pragma once

#include "comforts/ComfortInput.h"
#include "comforts/PageHistory.h"
#include "platform/Platform.h"

namespace orv {

// The history over the still story or dialogue: the pages read, the newest at the bottom.
// Up and Down or the wheel scroll by a page, Page Up and Page Down by a screen; Esc, a right
// click, confirm, or scrolling down past the newest page close it.
struct HistoryPanel {
    bool open = false;
    int scroll = 0;      // pages hidden below the bottom, newest first
    int32_t repeat = 0;  // key repeat of Up and Down
};

void openHistory(HistoryPanel& panel, const PageHistory& history, Platform& platform);
// One frame of the open panel. True when it closed this frame.
bool runHistory(HistoryPanel& panel, const PageHistory& history, Platform& platform,
                const ComfortInput& input);

}  // namespace orv
