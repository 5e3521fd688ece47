/*
 * Plays the game unattended by turning the current state into a set of held keys before each
 * frame. BotRun::playUntil asks the bot for keys, hands them to the headless platform and runs one
 * frame, until a condition holds or the frame bound is used up. The functions at the end chain
 * such legs into routes through the game: they set the bot's aims first, because the menu keys
 * steer toward them, and give up at the first leg that fails. Each leg starts from the state the
 * previous one left, so their order matters.
 */
#include "support/GameBot.h"

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>
#include <type_traits>

#include "runner/RunnerCourse.h"
#include "runner/RunnerJump.h"
#include "shell/Shell.h"

namespace orv::test {

namespace {

constexpr KeySet kConfirm = keyBit(KEY_SPACE);
constexpr KeySet kShot = keyBit(KEY_Z);  // also the runner's jump
constexpr KeySet kBomb = keyBit(KEY_X);
constexpr KeySet kUp = keyBit(KEY_UP);
constexpr KeySet kDown = keyBit(KEY_DOWN);
constexpr KeySet kLeft = keyBit(KEY_LEFT);
constexpr KeySet kRight = keyBit(KEY_RIGHT);

constexpr int kHeroineCentreX = 19, kHeroineCentreY = 28;
constexpr int kFollowSlack = 6;  // pixels either way that need no step

constexpr int kFullyFadedIn = 255;

double heroineCentreX(const GameState& g) {
    return g.playerX + kHeroineCentreX;
}

double heroineCentreY(const GameState& g) {
    return g.playerY + kHeroineCentreY;
}

// The key that closes a gap of `gap` pixels along one axis; none within the slack.
KeySet stepAlong(double gap, KeySet less, KeySet more) {
    // With a slack of 6, a gap of 7 gives `more`, -7 gives `less`, and 6 or -6 gives no key.
    if (gap > kFollowSlack) return more;
    if (gap < -kFollowSlack) return less;
    return 0;
}

// The heroine's shots grow with the power-ups she picks up, so the bot goes for them.
const PowerUp* nearestPowerUp(const GameState& g) {
    // Stays null when no power-up is active, and stageKeys then only shoots.
    const PowerUp* nearest = nullptr;
    double nearestDistance = 0;
    for (const auto& group : g.powerUps) {
        for (const PowerUp& p : group) {
            if (!p.active) continue;
            const double distance = std::hypot(p.x - heroineCentreX(g), p.y - heroineCentreY(g));
            // The null test lets the first active one in whatever its distance, since
            // nearestDistance starts at 0 and nothing could be below that.
            if (!nearest || distance < nearestDistance) {
                nearest = &p;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

// Toward `wanted` in a vertical menu whose index is `at`; 0 once there.
KeySet toward(int at, int wanted) {
    if (at < wanted) return kDown;
    if (at > wanted) return kUp;
    return 0;
}

// Foresees the runner's road: obstacles keep moving left at their speeds whatever the runner
// does, so whether a jump now or later gets through is a small search over the frames ahead.
class RunnerLookahead {
  public:
    // Works out the whole road once: course_[t] holds the obstacles as they will stand t frames
    // from now, each entry made from the one before it. Inactive obstacles are copied along
    // unchanged.
    explicit RunnerLookahead(const GameState& g) : runnerX_(g.runnerX) {
        std::copy(std::begin(g.obstacles), std::end(g.obstacles), course_[0].begin());
        for (int t = 1; t <= kHorizon; ++t) {
            course_[t] = course_[t - 1];
            for (Obstacle& obstacle : course_[t]) {
                if (obstacle.active) advanceObstacle(obstacle);
            }
        }
    }

    // Whether pressing (or not) the jump key on the coming frame leaves a way through.
    bool getsThrough(const RunnerJump& body, bool press) { return clears(0, body, press); }

  private:
    // Spawns are not foreseen; a new one comes in at the right edge, far enough from a runner
    // near the start position that it shows up well before it matters.
    static constexpr int kHorizon = 80;

    // Applies one choice of key for the step from frame t to t + 1, then searches the choices
    // after it depth first, stopping at the first way through. The body is passed by value, so
    // each branch moves its own copy.
    bool clears(int t, RunnerJump body, bool press) {
        advanceJump(body, press);
        // The body has already taken its step, so it is held against the obstacles of t + 1, not
        // t; both then belong to the same moment.
        for (const Obstacle& obstacle : course_[t + 1]) {
            if (obstacleTouches(obstacle, runnerX_, body.y)) return false;
        }
        // Getting to frame 80 untouched counts as a way through. This must come before the
        // recursion, which would otherwise read past the last entry of course_.
        if (t + 1 == kHorizon) return true;
        // The obstacles depend only on the frame and runnerX_ does not change, so the frame and
        // these body values settle the answer. `press` is left out because advanceJump has already
        // applied it. Without the memory, the branches could double at every frame spent on the
        // ground.
        const auto key = std::make_tuple(t + 1, body.y, body.vy, body.airborne);
        if (auto known = known_.find(key); known != known_.end()) return known->second;
        // A later jump is tried only from the ground, and only when staying off the key fails.
        const bool through =
            clears(t + 1, body, false) || (body.airborne == 0 && clears(t + 1, body, true));
        known_[key] = through;
        return through;
    }

    // Kept fixed for the whole forecast: only the obstacles move sideways.
    int32_t runnerX_;
    std::array<std::array<Obstacle, std::extent_v<decltype(GameState::obstacles)>>, kHorizon + 1>
        course_{};
    // Shared by both getsThrough calls on one object. The answers hold only for the obstacles it
    // was built from, so runnerKeys builds a new object each frame.
    std::map<std::tuple<int, int32_t, int32_t, int32_t>, bool> known_;
};

}  // namespace

// Successive calls give Space, nothing, Space and so on. The switch moves only when this is
// called, so frames that hold other keys leave it where it was.
KeySet GameBot::tapConfirm() {
    confirmedLastFrame_ = !confirmedLastFrame_;
    return confirmedLastFrame_ ? kConfirm : 0;
}

// Scenes not listed get no keys at all, and a run that lingers in one ends at playUntil's frame
// bound.
KeySet GameBot::keysFor(const GameState& g) {
    switch (g.scene) {
        case SCENE_STORY:
            return kConfirm | kShot;
        case SCENE_STAGE:
            return stageKeys(g);
        case SCENE_TITLE:
            return titleKeys(g);
        case SCENE_EXTRAS:
            return extrasKeys(g);
        case SCENE_GALLERY:
            return galleryKeys(g);
        case SCENE_MUSIC_ROOM:
            return musicRoomKeys(g);
        case SCENE_HIGH_SCORES:
            return tapConfirm();
        case SCENE_RUNNER:
            return runnerKeys(g);
        default:
            return 0;
    }
}

KeySet GameBot::titleKeys(const GameState& g) {
    if (g.titlePhase < 2) return kConfirm;
    // Nothing is pressed until the menu has fully faded in. atTitleMenu uses the same threshold,
    // and playUntil tests it before asking for keys, so a leg can end at the menu before an item
    // is chosen.
    if (g.fadeAlpha < kFullyFadedIn) return 0;
    const KeySet move = toward(g.titleMenuIndex, aims.titleItem);
    return move ? move : tapConfirm();
}

KeySet GameBot::extrasKeys(const GameState& g) {
    // extrasIndex is compared with the aim only once the cursor is off the back button.
    if (g.extrasOnBack) return kUp;
    const KeySet move = toward(g.extrasIndex, aims.extrasItem);
    return move ? move : tapConfirm();
}

KeySet GameBot::stageKeys(const GameState& g) const {
    if (g.gameOverActive) return g.gameOverIndex > 0 ? kUp : kConfirm;  // continue
    if (g.playMode == PLAY_DIALOGUE) return kConfirm | kShot;
    // Under the boss, at the foot of the field, every shot flies at it; talismans go to it too.
    if (g.playMode == PLAY_BOSS) {
        // Pressed only with a talisman left and while bombTimer is 0, so the key is not held while
        // the timer runs.
        const KeySet bomb = g.talismans > 0 && g.bombTimer == 0 ? kBomb : 0;
        return kShot | kDown | bomb | stepAlong(g.bossX - heroineCentreX(g), kLeft, kRight);
    }
    const PowerUp* nearest = nearestPowerUp(g);
    if (!nearest) return kShot;
    // The two axes are judged separately, so keys can combine: a power-up 20 pixels to the right
    // and 10 above the heroine's centre holds Z, Right and Up.
    return kShot | stepAlong(nearest->x - heroineCentreX(g), kLeft, kRight) |
           stepAlong(nearest->y - heroineCentreY(g), kUp, kDown);
}

// The back button is the only way out: below the bottom row, right of the page button.
KeySet GameBot::galleryKeys(const GameState& g) {
    if (g.galleryViewing) return tapConfirm();
    if (g.galleryMode == 0) return kDown;
    if (g.galleryMode == 1) return kRight;
    return tapConfirm();
}

KeySet GameBot::musicRoomKeys(const GameState& g) {
    return g.musicOnBack ? tapConfirm() : kDown;
}

KeySet GameBot::runnerKeys(const GameState& g) {
    // Any other choice is first moved left until it is 0, and only then confirmed.
    if (g.runnerFailed) return g.runnerChoice == 0 ? tapConfirm() : kLeft;  // try again
    RunnerLookahead road(g);
    const RunnerJump body{g.runnerY, g.runnerVY, g.runnerAirborne};
    // Staying on the ground is preferred, so the bot jumps only when waiting no longer works and a
    // jump now does. If neither gets through, it presses nothing.
    if (road.getsThrough(body, false)) return 0;
    return road.getsThrough(body, true) ? kShot : 0;
}

::testing::AssertionResult BotRun::playUntil(const std::function<bool(const GameState&)>& reached,
                                             int frameBound, const std::string& aim) {
    // The goal is tested before each frame, so a leg that is already there plays none. With a
    // bound of 600, up to 600 frames are played, and the test after the loop catches a goal
    // reached by the last one.
    for (int frame = 0; frame < frameBound; ++frame) {
        if (reached(g)) return ::testing::AssertionSuccess();
        platform.setHeldKeys(bot.keysFor(g));
        // The frame that ends the game is neither counted in framesPlayed nor shown to onFrame.
        if (runFrame(g, *comforts, platform) == FrameResult::Ended) {
            return ::testing::AssertionFailure()
                   << "the game ended on the way to " << aim << " at " << whereItStands();
        }
        ++framesPlayed;
        if (onFrame) onFrame(g);
    }
    if (reached(g)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stuck on the way to " << aim << " after " << frameBound
                                         << " frames at " << whereItStands();
}

std::string BotRun::whereItStands() const {
    std::ostringstream where;
    where << "scene " << g.scene << ", storyChapter " << g.storyChapter << ", chapter " << g.chapter
          << ", playMode " << g.playMode << ", storyRow " << g.storyRow << ", frame "
          << g.frameCounter << " (frame " << framesPlayed << " of the bot's run)";
    return where.str();
}

namespace {

// Generous bounds on each leg: a stuck bot fails well before a test runner's time-out.
constexpr int kTitleFrames = 600;
constexpr int kChapterAndStageFrames = 60000;
constexpr int kCreditsFrames = 4000;
constexpr int kMenuFrames = 1500;
constexpr int kRunnerFrames = 6000;

constexpr int kEpilogue = 6;
constexpr int kRunnerPrologue = 7;
constexpr int kStoryAfterRunner = 8;

bool atTitleMenu(const GameState& g) {
    return g.scene == SCENE_TITLE && g.titlePhase == 2 && g.fadeAlpha >= kFullyFadedIn;
}

}  // namespace

::testing::AssertionResult playStoryThrough(BotRun& run) {
    run.bot.aims.titleItem = kTitleNewGame;
    auto result = run.playUntil([](const GameState& g) { return g.scene == SCENE_STORY; },
                                kTitleFrames, "a new game");
    // Waits for chapters 1 to 6 in turn; testing `result` first stops the loop at a failure and
    // keeps its message. The leg to chapter 6 also has the credits in it, so its bound is 4000 +
    // 60000 = 64000 frames.
    for (int chapter = 1; result && chapter <= kEpilogue; ++chapter) {
        result = run.playUntil(
            [chapter](const GameState& g) {
                return g.scene == SCENE_STORY && g.storyChapter == chapter;
            },
            chapter == kEpilogue ? kCreditsFrames + kChapterAndStageFrames : kChapterAndStageFrames,
            "story chapter " + std::to_string(chapter));
    }
    if (!result) return result;
    return run.playUntil(atTitleMenu, kChapterAndStageFrames, "the title after the epilogue");
}

::testing::AssertionResult visitExtrasItem(BotRun& run, int item) {
    // Indexed by the extras item, so `item` must be 0 to 3. The runner's entry is the story scene,
    // because its prologue comes before the runner itself.
    static constexpr Scene kItemScenes[] = {SCENE_GALLERY, SCENE_MUSIC_ROOM, SCENE_STORY,
                                            SCENE_HIGH_SCORES};
    run.bot.aims = {kTitleExtras, item};
    const Scene scene = kItemScenes[item];
    auto result = run.playUntil([scene](const GameState& g) { return g.scene == scene; },
                                kMenuFrames, "extras item " + std::to_string(item));
    if (!result) return result;
    return run.playUntil(atTitleMenu, kMenuFrames,
                         "the title from extras item " + std::to_string(item));
}

::testing::AssertionResult playRunnerThrough(BotRun& run) {
    run.bot.aims = {kTitleExtras, kExtrasRunner};
    auto result = run.playUntil(
        [](const GameState& g) {
            return g.scene == SCENE_STORY && g.storyChapter == kRunnerPrologue;
        },
        kMenuFrames, "the runner's prologue");
    // A failed leg skips the ones after it, so `result` still tells where the run first went
    // wrong.
    if (result) {
        result = run.playUntil([](const GameState& g) { return g.scene == SCENE_RUNNER; },
                               kChapterAndStageFrames, "the runner");
    }
    if (result) {
        result = run.playUntil(
            [](const GameState& g) {
                return g.scene == SCENE_STORY && g.storyChapter == kStoryAfterRunner;
            },
            kRunnerFrames, "the runner's goal");
    }
    if (!result) return result;
    return run.playUntil(atTitleMenu, kChapterAndStageFrames, "the title after the runner");
}

::testing::AssertionResult playWholeGame(BotRun& run) {
    if (startUp(run.g, run.platform) != 0) {
        return ::testing::AssertionFailure() << "the game did not start";
    }
    // stageKeys makes no attempt to dodge, so the run relies on hits being off.
    run.g.heroineHitsOff = 1;
    auto result = playStoryThrough(run);
    // The runner's item is missing here because it has a longer route of its own, played last.
    for (int item : {kExtrasGallery, kExtrasMusicRoom, kExtrasBestScores}) {
        if (result) result = visitExtrasItem(run, item);
    }
    return result ? playRunnerThrough(run) : result;
}

}  // namespace orv::test
