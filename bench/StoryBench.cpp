/*
 * Times the story page on its own: a single row filled with the longest page is driven for 2127
 * frames, and the microseconds spent in runStoryFrame are kept frame by frame. The first 127
 * frames go to the typing list and the other 2000 to the shown list. Several plays are merged into
 * the fastest time for each frame before the summaries are printed, once with recorded draws and
 * once with discarded ones.
 */
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/Cp932.h"
#include "story/StoryFrame.h"

namespace orv::bench {
namespace {

constexpr int kLongestPage = 127;
constexpr int kShownFrames = 2000;
constexpr int kFadeFrames = 29;

// One chapter of one row: the longest page a row holds, 127 characters on four lines.
struct LongestPage {
    LongestPage() {
        std::string utf8;
        for (int i = 0; i < kLongestPage; ++i) utf8 += "漢";
        const std::string bytes = utf8ToCp932(utf8);
        // The character takes two bytes in CP932, so 127 of them fill 254 bytes; the rest of the
        // row stays zero from its initialiser.
        std::memcpy(rows[0], bytes.data(), bytes.size());
    }
    TextTable table() const { return {TextKind::Story, rows, 1, 1}; }
    char rows[1][kRowBytes] = {};
};

double timedStoryFrame(BenchGame& game, const TextTable& table) {
    HeadlessPlatform& platform = game.platform();
    platform.pumpMessages();
    platform.clearScreen();
    const auto start = std::chrono::steady_clock::now();
    runStoryFrame(game.g(), platform, table);
    const auto end = std::chrono::steady_clock::now();
    // Advancing the counter and presenting come after the second clock reading, so neither counts
    // towards the frame's time.
    game.g().frameCounter += 1;
    platform.present();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// The page typed out, then shown whole, while the first still fades in again and again.
void play(Draws draws, std::vector<double>& typing, std::vector<double>& shown) {
    BenchGame game(draws);
    GameState& g = game.g();
    const LongestPage page;
    const TextTable table = page.table();
    g.scene = SCENE_STORY;
    g.stillStep = 1;
    for (int frame = 0; frame < kLongestPage + kShownFrames; ++frame) {
        // Frames 0, 29, 58 and so on put the still back to transparent, so the fade's cost is
        // spread over both lists.
        if (frame % kFadeFrames == 0) g.stillAlpha = 0;
        const double micros = timedStoryFrame(game, table);
        (frame < kLongestPage ? typing : shown).push_back(micros);
    }
}

void storyFrames() {
    for (Draws draws : {Draws::Recorded, Draws::Discarded}) {
        std::vector<double> typing, shown;
        play(draws, typing, shown);
        // The play above already filled both lists, so this loop starts at 1 and adds kPlays - 1
        // more.
        for (int i = 1; i < kPlays; ++i) {
            std::vector<double> moreTyping, moreShown;
            play(draws, moreTyping, moreShown);
            keepFastest(typing, moreTyping);
            keepFastest(shown, moreShown);
        }
        FrameTimes typed, whole;
        for (double t : typing) typed.add(t);
        for (double t : shown) whole.add(t);
        typed.print(std::string("typing 127 characters, ") + drawsName(draws));
        whole.print(std::string("four full lines shown, ") + drawsName(draws));
    }
}

const BenchPart story(
    "Story frames: the longest page over a fading still (fastest of 3 plays per frame)",
    storyFrames);

}  // namespace
}  // namespace orv::bench
