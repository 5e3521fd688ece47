#include "replay/ReplayPlayback.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "comforts/ComfortsStart.h"
#include "platform/Cp932.h"
#include "shell/Shell.h"
#include "state/InterfaceText.h"
#include "state/TextFace.h"
#include "story/ControlLetters.h"

namespace orv {

namespace {

constexpr int kFastSpeed = 4;
constexpr int kFastestSpeed = 16;
constexpr int kPausedWaitMs = 16;
constexpr int kCaptionFontSize = 16;
constexpr int kGameFontSize = 20;  // what start-up sets and the game's text is drawn in
constexpr int kCaptionX = 560, kCaptionY = 552, kCaptionLineHeight = 20;
constexpr Colour kCaptionColour{255, 255, 255};
constexpr Colour kShadowColour{0, 0, 0};
// The caption sits on a plate of its own: a dialogue's window reaches under it.
constexpr int kPlateLeft = 553, kPlateTop = 547, kPlateRight = 797, kPlateBottom = 595;
constexpr Colour kPlateColour{22, 8, 18};
constexpr Colour kPlateEdge{170, 135, 75};

int speedFor(KeySet watcher) {
    if (watcher & keyBit(KEY_LCTRL)) return kFastestSpeed;
    if (watcher & keyBit(KEY_RIGHT)) return kFastSpeed;
    return 1;
}

// Two lines on a plate at the foot of the score panel: "リプレイ ステージ3" and
// "2026-12-15 14:25 ×4", or "一時停止" (paused) for the speed while paused (speed 0). The blend in
// force is left as it is: the next frame's first pictures are drawn under it.
void drawCaption(Platform& platform, const ReplayHeader& header, int speed, Language language) {
    // The formats come from the interface table, which keeps their %d and %.16s.
    static const std::string englishTitle(interfaceText(LANGUAGE_ENGLISH, "リプレイ　ステージ%d"));
    static const std::string englishDate(interfaceText(LANGUAGE_ENGLISH, "%.16s　×%d"));
    static const std::string englishPaused(interfaceText(LANGUAGE_ENGLISH, "%.16s　一時停止"));
    const bool english = language == LANGUAGE_ENGLISH;
    char lines[2][96];
    std::snprintf(lines[0], sizeof lines[0],
                  english ? englishTitle.c_str() : "リプレイ　ステージ%d", header.stage);
    if (speed == 0) {
        std::snprintf(lines[1], sizeof lines[1],
                      english ? englishPaused.c_str() : "%.16s　一時停止", header.date.c_str());
    } else {
        std::snprintf(lines[1], sizeof lines[1], english ? englishDate.c_str() : "%.16s　×%d",
                      header.date.c_str(), speed);
    }
    if (english) platform.setFontFace(kGaramondFace);
    platform.drawBox(kPlateLeft, kPlateTop, kPlateRight, kPlateBottom, kPlateColour, true);
    platform.drawBox(kPlateLeft, kPlateTop, kPlateRight, kPlateBottom, kPlateEdge, false);
    platform.setFontSize(kCaptionFontSize);
    for (int i = 0; i < 2; ++i) {
        const std::string text = utf8ToCp932(lines[i]);
        const int y = kCaptionY + i * kCaptionLineHeight;
        platform.drawText(kCaptionX + 1, y + 1, text.c_str(), kShadowColour);
        platform.drawText(kCaptionX, y, text.c_str(), kCaptionColour);
    }
    platform.setFontSize(kGameFontSize);
}

}  // namespace

int playReplay(GameState& g, Platform& platform, ReplayPlayer& replay,
               const ReplayControls& controls, const std::string& fileName) {
    resumeStoryMusic(g, platform);
    // The recorded keys open and close the pause and the history as they did when played.
    const auto comforts = std::make_unique<Comforts>();
    if (replay.comfortsStart()) putComfortsAt(*replay.comfortsStart(), *comforts);
    bool paused = false;
    // Space still held from choosing the replay in the list does not pause it at once.
    KeySet before = controls.watcher ? controls.watcher() : 0;
    while (!replay.finished()) {
        const KeySet watcher = controls.watcher ? controls.watcher() : 0;
        if (watcher & keyBit(KEY_ESC)) return 0;
        const KeySet space = keyBit(KEY_SPACE);
        if ((watcher & space) && !(before & space)) paused = !paused;
        before = watcher;
        if (paused) {
            if (platform.pumpMessages()) return 0;
            platform.clearScreen();
            comforts->lastFrame.drawn.replay(platform);
            drawCaption(platform, replay.header(), 0, static_cast<Language>(g.language));
            platform.present();
            platform.waitMs(kPausedWaitMs);
            continue;
        }
        const int speed = controls.watcher ? speedFor(watcher) : 1;
        for (int i = 0; i < speed && !replay.finished(); ++i) {
            const bool last = i + 1 == speed || replay.frame() + 1 == replay.header().frames;
            FrameOutput output{.shown = last, .overlay = {}};
            if (controls.watcher) {
                output.overlay = [&](Platform& p) {
                    drawCaption(p, replay.header(), speed, static_cast<Language>(g.language));
                };
            }
            const KeySet keys = replay.nextKeys();
            controls.giveGame(keys);
            if (runFrame(g, *comforts, platform, output) == FrameResult::Ended) {
                if (controls.watcher) return 0;  // the window was closed
                std::cerr << "orvenna: " << fileName << ": the game ended at frame "
                          << replay.frame() << ", before the replay's end\n";
                return 3;
            }
            if (const auto desync = replay.afterFrame(g, keys)) {
                std::cerr << "orvenna: " << fileName << ": " << desync->message() << "\n";
                return 3;
            }
        }
    }
    if (!controls.watcher) {
        std::cout << fileName << (replay.header().boss ? ": boss " : ": stage ")
                  << replay.header().stage << ", " << replay.header().frames
                  << " frames, matched\n";
    }
    return 0;
}

}  // namespace orv
