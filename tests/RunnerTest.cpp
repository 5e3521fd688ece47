/*
 * Tests the side-scrolling run in which the runner jumps over holes and stays clear of flyers
 * until the goal at frame 4300. A test sets the state g to a chosen point of the run, steps whole
 * frames through the frame loop, then reads g and the last frame's draw and sound calls.
 * g.frameCounter is the course's clock: it decides which line shows, which obstacle comes in and
 * when the goal is reached, so most tests begin by setting it. Drawing shows positions from before
 * the frame's movement, while g holds those after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "save/SaveFiles.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

const std::string kRunnerSprite = "chara\\vovu.bmp";
const std::string kSky = "bg\\sora.bmp";
constexpr KeySet kJump = keyBit(KEY_Z);
constexpr KeySet kLeft = keyBit(KEY_LEFT);
constexpr KeySet kRight = keyBit(KEY_RIGHT);
constexpr KeySet kConfirm = keyBit(KEY_SPACE);

// A jump from the road, frame by frame from the press on, as the runner's height.
constexpr int kJumpHeights[] = {284, 270, 257, 245, 234, 224, 215, 207, 200, 194, 189,
                                185, 182, 180, 179, 179, 180, 182, 185, 189, 194, 200,
                                207, 215, 224, 234, 245, 257, 270, 284, 299, 315, 300};

// The game started on the headless back end and handed to the runner; whole frames run through
// the frame loop.
class RunnerFixture : public GameFixture {
  protected:
    // GoogleTest skips the test body after a fatal failure in SetUp(), so a game that did not
    // start is never stepped.
    void SetUp() override { startGame(); }

    // As the story's runner letter leaves the game: the frame counter set to 0 in the story's last
    // frame, which the loop counts, so the run's first frame sees 1.
    void enterRunner() {
        g.scene = SCENE_RUNNER;
        g.frameCounter = 1;
        g.runnerFailed = 0;
    }

    // Already running at `frame`, on the road at x 300 unless moved.
    void midRun(int frame) {
        enterRunner();
        g.runnerUnderway = 1;
        // Has to follow enterRunner(), which puts the counter at 1.
        g.frameCounter = frame;
    }

    // Lifted out of reach of both holes and flyers, standing on nothing.
    void outOfReach() {
        // Holes are touched around height 300 and flyers around height 200, so 250 lies 50 pixels
        // from both. Not being airborne keeps her from falling out of the gap, and tests can then
        // run through the schedule without failing.
        g.runnerY = 250;
        g.runnerAirborne = 0;
    }

    // A failed run at `frame` showing its retry prompt.
    void failedAt(int frame) {
        // Sets the same values a touch leaves behind: the run failed and the runner no longer
        // drawn.
        midRun(frame);
        g.runnerFailed = 1;
        g.runnerVisible = 0;
    }

    // The last frame drew the first frame of a run: the runner on the road at her start, the sky
    // copies side by side from the left edge.
    void expectStartOfRun() const {
        // Reads the last frame's draws, so a step must have run first.
        const auto runner = draws(kRunnerSprite);
        ASSERT_EQ(runner.size(), 1u);
        EXPECT_EQ(runner[0].x, 300);
        EXPECT_EQ(runner[0].y, 300);
        const auto sky = draws(kSky);
        ASSERT_EQ(sky.size(), 2u);
        EXPECT_EQ(sky[0].x, 0);
        EXPECT_EQ(sky[1].x, 800);
    }

    std::vector<DrawCall> texts() const { return drawsOf(DrawCall::Op::Text); }

    // Keeps the order of drawing, which callers rely on: one compares boxes by index, another
    // takes the last as the highlight.
    std::vector<DrawCall> filledBoxes() const {
        std::vector<DrawCall> found;
        for (const DrawCall& d : lastFrame().draws) {
            if (d.op == DrawCall::Op::Box && d.filled) found.push_back(d);
        }
        return found;
    }

    int musicStops() const {
        const auto& sounds = lastFrame().sounds;
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [](const auto& s) {
            // rfind() with position 0 matches only at the start of the name, so stopped sound
            // effects under another folder are not counted.
            return s.op == SoundCall::Op::Stop && s.sound.rfind("BGM\\", 0) == 0;
        }));
    }

    // Kind 1 is a hole and kind 2 a flyer. Slots that are not active are passed over, since a slot
    // keeps its old kind after its obstacle has gone.
    int obstaclesOfKind(int kind) const {
        return static_cast<int>(
            std::count_if(std::begin(g.obstacles), std::end(g.obstacles),
                          [&](const Obstacle& o) { return o.active == 1 && o.kind == kind; }));
    }

    bool saveFileExists(const char* name) const {
        return std::filesystem::exists(saveFolder.path() / name);
    }
};

class Runner : public RunnerFixture {};

// --- The road -----------------------------------------------------------------------------

TEST_F(Runner, FirstFrameDrawsSkyRoadBarAndRunner) {
    enterRunner();
    step(0);
    expectStartOfRun();
    EXPECT_FALSE(draws(kSky)[0].transparent);
    EXPECT_EQ(draws(kSky)[0].blendParam, 255);
    EXPECT_TRUE(draws(kRunnerSprite)[0].transparent);

    // Listed in drawing order and compared by index. The stripe lies inside the road's area, so it
    // has to be drawn after the road to be seen.
    const struct {
        int x1, y1, x2, y2;
        Colour colour;
    } expected[] = {
        {0, 300, 800, 600, {100, 200, 100}},  // road
        {0, 350, 800, 370, {200, 200, 200}},  // stripe
        {0, 0, 800, 50, {0, 0, 0}},           // bar behind the lines
    };
    const auto boxes = filledBoxes();
    ASSERT_EQ(boxes.size(), std::size(expected));
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ((std::vector<int>{boxes[i].x, boxes[i].y, boxes[i].x2, boxes[i].y2}),
                  (std::vector<int>{e.x1, e.y1, e.x2, e.y2}));
        EXPECT_EQ(boxes[i].colour, e.colour);
    }
}

TEST_F(Runner, SkyScrollsTwoPixelsAFrameAndWraps) {
    midRun(1);
    outOfReach();
    // Each copy moves 2 pixels left a frame. The first would reach -800 at frame 400 and is put
    // back at 800 instead, just as the second arrives at 0, so the two always cover the screen.
    // Frames here count steps from 0 and not g.frameCounter.
    const struct {
        int frame;
        int x0, x1;
    } shown[] = {{0, 0, 800}, {1, -2, 798}, {399, -798, 2}, {400, 800, 0}, {401, 798, -2}};
    size_t next = 0;
    for (int frame = 0; frame <= 401; ++frame) {
        step(0);
        // Entries must be in rising order and the last must be the loop's final frame, or `next`
        // would run past the end of the table.
        if (shown[next].frame != frame) continue;
        const auto sky = draws(kSky);
        ASSERT_EQ(sky.size(), 2u);
        EXPECT_EQ(sky[0].x, shown[next].x0) << "frame " << frame;
        EXPECT_EQ(sky[1].x, shown[next].x1) << "frame " << frame;
        ++next;
    }
    // A touch would have stopped the sky, so this confirms that she stayed out of reach all along.
    ASSERT_EQ(g.runnerFailed, 0);
}

TEST_F(Runner, ThemeStartsAndIsUnlockedOnTheFirstFrame) {
    enterRunner();
    // Hidden beforehand, so that the check below shows the first frame making her visible.
    g.runnerVisible = 0;
    step(0);
    EXPECT_EQ(plays("BGM\\vovu_tema.ogg"), 1);
    EXPECT_EQ(g.musicFlags[13], 1);
    EXPECT_EQ(g.runnerVisible, 1);
    step(0);
    EXPECT_EQ(plays("BGM\\vovu_tema.ogg"), 0) << "played once, not looped or restarted";
}

// One frame of the course and the line to be seen in it.
struct LineCase {
    int frame;
    const char* line;  // nullptr: nothing said
};

class RunnerLines : public RunnerFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(RunnerLines, ShowAtTheTopInTheirWindows) {
    midRun(GetParam().frame);
    step(0);
    // The run starts with an empty road and lasts one frame, so the retry prompt cannot add texts
    // of its own and the count is exact.
    const auto shown = texts();
    if (!GetParam().line) {
        EXPECT_TRUE(shown.empty());
        return;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, GetParam().line);
    EXPECT_EQ(shown[0].x, 10);
    EXPECT_EQ(shown[0].y, 10);
    EXPECT_EQ(shown[0].fontSize, 25);
    EXPECT_EQ(shown[0].colour, (Colour{255, 255, 255}));
}

// Frames 49, 50, 149 and 150 test both edges of the first window: the line shows from 50 to 149
// inclusive. Frames 4199 and 4200 do the same for the end of the last; the frames between sample
// one point of a window each.
INSTANTIATE_TEST_SUITE_P(
    Frames, RunnerLines,
    ::testing::Values(LineCase{49, nullptr}, LineCase{50, "zu『弥生ちゃーん、助けてー』"},
                      LineCase{149, "zu『弥生ちゃーん、助けてー』"}, LineCase{150, nullptr},
                      LineCase{500, "zu『穴に落ちない様に気を付けて！』"},
                      LineCase{1099, "zu『大変、大変！』"},
                      LineCase{1400, "zu『この道モグラが多いって聞いてたけど、本当に穴だらけね』"},
                      LineCase{2100, "zu『憑かれたし、飛びすぎて疲れたー！』"},
                      LineCase{2599, "zu『この大きすぎじゃない？』"},
                      LineCase{3000, "zu『もうすぐ弥生ちゃんに会える……』"},
                      LineCase{3500, "zu『もうひと踏ん張りよ！』"},
                      LineCase{4199, "zu『やっとたどり着いたよ。死にたく無いよー』"},
                      LineCase{4200, nullptr}),
    [](const auto& info) { return "Frame" + std::to_string(info.param.frame); });

// What one frame brings in. The road is empty when the frame begins, so the counts are that
// frame's own obstacles.
struct ScheduleCase {
    int frame;
    int holes, flyers;
};

class RunnerSchedule : public RunnerFixture, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(RunnerSchedule, BringsObstaclesInFromTheRightEdge) {
    const ScheduleCase& c = GetParam();
    midRun(c.frame);
    outOfReach();
    step(0);
    EXPECT_EQ(obstaclesOfKind(1), c.holes);
    EXPECT_EQ(obstaclesOfKind(2), c.flyers);
    // An obstacle moves in the very frame it appears, so a hole is already at 800 - 5 = 795 and a
    // flyer at 800 - 10 = 790.
    for (const Obstacle& o : g.obstacles) {
        if (!o.active) continue;
        EXPECT_EQ(o.x, o.kind == 1 ? 795 : 790) << "spawned at 800 and moved once";
    }
}

// Frames 49 and 3901 sit right beside frames that bring something, which shows that each obstacle
// comes on a single frame. Frames 1600 and 1605 bring two at once.
INSTANTIATE_TEST_SUITE_P(Frames, RunnerSchedule,
                         ::testing::Values(ScheduleCase{49, 0, 0}, ScheduleCase{50, 1, 0},
                                           ScheduleCase{710, 0, 1}, ScheduleCase{1600, 2, 0},
                                           ScheduleCase{1605, 1, 1}, ScheduleCase{3800, 1, 0},
                                           ScheduleCase{3900, 0, 1}, ScheduleCase{3901, 0, 0}),
                         [](const auto& info) {
                             return "Frame" + std::to_string(info.param.frame);
                         });

TEST_F(Runner, ObstaclesMoveLeftUntilPastMinusFifty) {
    midRun(4000);
    outOfReach();
    // The values are x, kind and active. After one move the hole is at -46 - 5 = -51 and leaves,
    // the flyer at -40 - 10 = -50 and stays, and the third is at 495. Frame 4000 brings in nothing
    // of its own, so the counts of draws hold.
    g.obstacles[0] = {-46, 1, 1};
    g.obstacles[1] = {-40, 2, 1};
    g.obstacles[2] = {500, 1, 1};
    step(0);
    const auto holes = draws("chara\\ana.bmp");
    const auto flyers = draws("chara\\kuu.bmp");
    ASSERT_EQ(holes.size(), 2u);
    ASSERT_EQ(flyers.size(), 1u);
    // Still drawn at -46: the frame draws an obstacle where it stood and then moves it, so the one
    // that leaves is seen a last time.
    EXPECT_EQ(holes[0].x, -46);
    EXPECT_EQ(holes[0].y, 350);
    EXPECT_TRUE(holes[0].transparent);
    EXPECT_EQ(flyers[0].y, 250);
    EXPECT_EQ(g.obstacles[0].active, 0) << "at -51, off the road";
    EXPECT_EQ(g.obstacles[1].x, -50);
    EXPECT_EQ(g.obstacles[1].active, 1) << "-50 is still on it";
    EXPECT_EQ(g.obstacles[2].x, 495);
    step(0);
    // The slot freed in the frame before is no longer drawn; the flyer is drawn at -50 and then
    // leaves.
    EXPECT_EQ(draws("chara\\ana.bmp").size(), 1u);
    EXPECT_EQ(g.obstacles[1].active, 0);
}

TEST_F(Runner, FullRoadDropsTheExtraObstacle) {
    midRun(50);
    outOfReach();
    // Fills each slot with a flyer far to the right, so the hole due at frame 50 finds no free
    // place. It is dropped and no flyer gives way to it.
    for (Obstacle& o : g.obstacles) o = {2000, 2, 1};
    step(0);
    EXPECT_EQ(obstaclesOfKind(1), 0);
}

// --- Moving -----------------------------------------------------------------------------------

TEST_F(Runner, JumpRisesAndLandsOnTheRoad) {
    // The whole jump takes frames 1 to 33, before the first hole appears at frame 50, so nothing
    // can cut it short.
    enterRunner();
    std::vector<int> heights;
    step(kJump);
    EXPECT_EQ(plays("SE\\jump.ogg"), 1);
    heights.push_back(g.runnerY);
    // One frame of the key starts the entire jump; the rest runs with no key held.
    for (size_t i = 1; i < std::size(kJumpHeights); ++i) {
        step(0);
        heights.push_back(g.runnerY);
        EXPECT_EQ(plays("SE\\jump.ogg"), 0);
    }
    EXPECT_EQ(heights, std::vector<int>(std::begin(kJumpHeights), std::end(kJumpHeights)));
    // Landing has to clear both the airborne flag and the speed, or the next jump would not start
    // from rest.
    EXPECT_EQ(g.runnerAirborne, 0);
    EXPECT_EQ(g.runnerVY, 0);

    step(kJump);
    EXPECT_EQ(g.runnerY, 284) << "a held key jumps again on the frame after landing";
}

TEST_F(Runner, HeldJumpKeyDoesNotJumpInTheAir) {
    enterRunner();
    for (size_t i = 0; i < std::size(kJumpHeights); ++i) {
        // The heights equal those of a single press, so the key does nothing in the air nor in the
        // landing frame itself.
        step(kJump);
        EXPECT_EQ(g.runnerY, kJumpHeights[i]) << "frame " << i;
    }
}

struct WalkCase {
    const char* name;
    KeySet keys;
    int fromX, expectX;
};

class RunnerWalk : public RunnerFixture, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(RunnerWalk, StepsFourPixelsWithinTheRoad) {
    // No obstacle comes in at frame 4000, so only the keys act on her.
    midRun(4000);
    g.runnerX = GetParam().fromX;
    step(GetParam().keys);
    EXPECT_EQ(g.runnerX, GetParam().expectX);
}

// The limit is tested on where she stands before the step, not where she would end. Left works
// from 10 or more and Right up to 775, so a last step can still carry her to 6 or 779.
INSTANTIATE_TEST_SUITE_P(Keys, RunnerWalk,
                         ::testing::Values(WalkCase{"Right", kRight, 300, 304},
                                           WalkCase{"Left", kLeft, 300, 296},
                                           WalkCase{"BothStandStill", kLeft | kRight, 300, 300},
                                           WalkCase{"LeftFromTen", kLeft, 10, 6},
                                           WalkCase{"LeftStopsBelowTen", kLeft, 9, 9},
                                           WalkCase{"RightFrom775", kRight, 775, 779},
                                           WalkCase{"RightStopsPast775", kRight, 776, 776}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Touches ------------------------------------------------------------------------------------

TEST_F(Runner, StandingStillTheFirstHoleEndsTheRun) {
    enterRunner();
    while (g.runnerFailed == 0 && g.frameCounter < 300) step(0);
    // The hole is at 795 after frame 50 and loses 5 a frame, so after frame 149 it is at 800 - 100
    // * 5 = 300, right under her. A frame earlier it is at 305, and 5 pixels away is not yet a
    // touch. The counter reads 150 because the loop has already counted the frame.
    EXPECT_EQ(g.frameCounter, 150) << "the hole of frame 50 reaches her in frame 149";
    EXPECT_EQ(g.runnerVisible, 0);

    // The prompt appears in the frame after the touch.
    step(0);
    EXPECT_TRUE(draws(kRunnerSprite).empty());
    const auto shown = texts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "もう一回挑戦する？");
    EXPECT_EQ(shown[0].x, 335);
    EXPECT_EQ(shown[0].y, 170);
    EXPECT_EQ(shown[1].text, "Oh Yes!　　Oh No!");
    EXPECT_EQ(shown[1].y, 200);
    EXPECT_EQ(shown[1].fontSize, 15);
}

struct JumpTimingCase {
    const char* name;
    int pressFrame;
    bool fails;
};

class RunnerJumpTiming : public RunnerFixture,
                         public ::testing::WithParamInterface<JumpTimingCase> {};

// The first hole stands under her at frame 149. In the air she is safe from holes except at
// height 299, the frame before the one 15 pixels below the road.
TEST_P(RunnerJumpTiming, DecidesWhetherTheFirstHoleIsCleared) {
    enterRunner();
    // Runs past frame 149, the one frame in which the hole is near enough, so a run still going at
    // the end has cleared it.
    while (g.frameCounter <= 160 && g.runnerFailed == 0) {
        step(g.frameCounter == GetParam().pressFrame ? kJump : 0);
    }
    EXPECT_EQ(g.runnerFailed, GetParam().fails ? 1 : 0);
}

// Frame 149 shows entry 149 - press of kJumpHeights. Pressed at 140 that is entry 9, height 194,
// well above. Pressed at 119 it is entry 30, height 299, 1 pixel from the hole. Pressed at 118 it
// is entry 31, height 315, too far below; she lands a frame later with the hole already 5 pixels
// behind.
INSTANTIATE_TEST_SUITE_P(Presses, RunnerJumpTiming,
                         ::testing::Values(JumpTimingCase{"OverTheHole", 140, false},
                                           JumpTimingCase{"LandingOnIt", 119, true},
                                           JumpTimingCase{"LandingJustBeforeIt", 118, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TouchCase {
    const char* name;
    int kind;
    int dx;       // obstacle's left edge right of the runner's, after its move
    int runnerY;  // held there for the frame
    bool touches;
};

class RunnerTouch : public RunnerFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(RunnerTouch, IsAStrictCircleAroundTheObstacle) {
    const TouchCase& c = GetParam();
    midRun(4000);
    g.runnerY = c.runnerY;
    // Not airborne, so she stays at the case's height and does not fall during the frame.
    g.runnerAirborne = 0;
    const int speed = c.kind == 1 ? 5 : 10;
    // Touches are judged after the obstacle has moved, so it is placed one move further right. For
    // HoleFiveAhead it starts at 310 and is judged at 305.
    g.obstacles[0] = {300 + c.dx + speed, c.kind, 1};
    step(0);
    EXPECT_EQ(g.runnerFailed, c.touches ? 1 : 0);
    EXPECT_EQ(g.runnerVisible, c.touches ? 0 : 1);
}

// The cases bound two circles: radius 5 around height 300 for a hole and radius 10 around height
// 200 for a flyer. A distance equal to the radius does not touch, as with a hole 5 ahead, a flyer
// 10 ahead or a flyer at height 190. Each centre lies 50 above the height at which the obstacle is
// drawn.
INSTANTIATE_TEST_SUITE_P(Obstacles, RunnerTouch,
                         ::testing::Values(TouchCase{"HoleUnderfoot", 1, 0, 300, true},
                                           TouchCase{"HoleFourAhead", 1, 4, 300, true},
                                           TouchCase{"HoleFiveAhead", 1, 5, 300, false},
                                           TouchCase{"HoleFourBehind", 1, -4, 300, true},
                                           TouchCase{"HoleAtHeight299", 1, 0, 299, true},
                                           TouchCase{"HoleAtHeight295", 1, 0, 295, false},
                                           TouchCase{"HoleBelowTheRoad", 1, 0, 315, false},
                                           TouchCase{"FlyerOverTheRoad", 2, 0, 300, false},
                                           TouchCase{"FlyerAtHeight200", 2, 0, 200, true},
                                           TouchCase{"FlyerAtHeight207", 2, 0, 207, true},
                                           TouchCase{"FlyerAtHeight190", 2, 0, 190, false},
                                           TouchCase{"FlyerNineAhead", 2, 9, 200, true},
                                           TouchCase{"FlyerTenAhead", 2, 10, 200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The retry prompt --------------------------------------------------------------------------

TEST_F(Runner, NothingMovesWhileThePromptShows) {
    // Three steps from 199 take in frame 200, which would bring a hole in a live run.
    failedAt(199);
    g.obstacles[0] = {500, 1, 1};
    g.skyX[0] = -100;
    g.skyX[1] = 700;
    for (int frame = 0; frame < 3; ++frame) {
        step(0);
        // A count per frame, because the step clears the earlier frame's sounds from what is read.
        EXPECT_EQ(musicStops(), BGM_COUNT) << "music stops in every frame";
    }
    EXPECT_EQ(g.frameCounter, 202) << "the clock keeps counting";
    EXPECT_EQ(obstaclesOfKind(1), 1) << "the hole of frame 200 never comes";
    EXPECT_EQ(g.obstacles[0].x, 500);
    EXPECT_EQ(g.skyX[0], -100);
    EXPECT_EQ(g.skyX[1], 700);
    EXPECT_EQ(g.runnerFailed, 1);
}

TEST_F(Runner, PromptChoiceFollowsLeftAndRight) {
    failedAt(300);
    // The steps follow on from each other. Both keys together, or none, keep the choice as it
    // stands, so that pair is tried once from each side. Choice 0 highlights the left answer and
    // retries; choice 1 highlights the right one and gives up.
    const struct {
        KeySet keys;
        int choice;
        int x1, x2;
    } steps[] = {{kRight, 1, 427, 485},
                 {kLeft | kRight, 1, 427, 485},
                 {0, 1, 427, 485},
                 {kLeft, 0, 333, 397},
                 {kLeft | kRight, 0, 333, 397}};
    for (const auto& s : steps) {
        step(s.keys);
        EXPECT_EQ(g.runnerChoice, s.choice);
        const auto boxes = filledBoxes();
        ASSERT_FALSE(boxes.empty());
        // The highlight is the last filled box drawn, over the road and the bar.
        const DrawCall& highlight = boxes.back();
        EXPECT_EQ(highlight.x, s.x1);
        EXPECT_EQ(highlight.x2, s.x2);
        EXPECT_EQ(highlight.y, 198);
        EXPECT_EQ(highlight.y2, 218);
        EXPECT_EQ(highlight.blendParam, 100);
        EXPECT_EQ(highlight.colour, (Colour{200, 200, 200}));
    }
}

TEST_F(Runner, RetryRunsTheCourseAgainFromFrameZero) {
    failedAt(700);
    // Every value is moved off its starting point, so the checks can tell what a retry resets from
    // what it leaves alone.
    g.runnerX = 420;
    g.runnerY = 210;
    // Speed counts upwards while y grows downwards, so -5 means falling: the next frame takes her
    // from 210 to 215.
    g.runnerVY = -5;
    g.runnerAirborne = 1;
    g.skyX[0] = -100;
    g.skyX[1] = 700;
    g.obstacles[3] = {350, 2, 1};

    step(kConfirm);
    EXPECT_EQ(plays("SE\\idou.ogg"), 1);
    // The counter is put at 0 and the loop then counts the frame, the same start that
    // enterRunner() sets up.
    EXPECT_EQ(g.frameCounter, 1);
    EXPECT_EQ(g.runnerFailed, 0);
    EXPECT_EQ(g.runnerVisible, 1);
    EXPECT_EQ(g.runnerX, 300);
    EXPECT_EQ(obstaclesOfKind(2), 0);
    EXPECT_EQ(g.scene, SCENE_RUNNER);
    // Her height, her jump and the sky carry on from where the run stopped.
    EXPECT_EQ(g.runnerY, 210);
    EXPECT_EQ(g.runnerAirborne, 1);
    EXPECT_EQ(g.skyX[0], -100);

    step(0);
    EXPECT_EQ(plays("BGM\\vovu_tema.ogg"), 1) << "the theme starts again";
    EXPECT_EQ(g.runnerY, 215) << "the jump goes on";
    // The frame of the retry did not scroll the sky, so the first frame of the new run draws it
    // where it had stopped.
    EXPECT_EQ(draws(kSky)[0].x, -100);
}

TEST_F(Runner, GivingUpReturnsToTheTitleKeepingTheTheme) {
    failedAt(700);
    g.musicFlags[13] = 1;
    // Selects giving up; the settings page and fade below are set to other values so that their
    // clearing can be seen.
    g.runnerChoice = 1;
    g.runnerX = 420;
    g.obstacles[3] = {350, 2, 1};
    g.settingsPage = 1;
    g.fadeAlpha = 255;

    step(kConfirm);
    EXPECT_EQ(plays("SE\\idou.ogg"), 1);
    EXPECT_EQ(g.scene, SCENE_TITLE);
    EXPECT_EQ(g.fadeAlpha, 0);
    EXPECT_EQ(g.settingsPage, 0);
    EXPECT_EQ(g.runnerChoice, 0);
    // The failure flag outlives the return to the title, and enterRunner() clears it as the story
    // does.
    EXPECT_EQ(g.runnerFailed, 1) << "until the story starts the runner again";
    EXPECT_EQ(g.runnerX, 300);
    EXPECT_EQ(obstaclesOfKind(2), 0);
    EXPECT_TRUE(saveFileExists("mdata.dat"));
    EXPECT_FALSE(saveFileExists("cdata.dat")) << "only the music flags are written";
    EXPECT_FALSE(saveFileExists("pdata.dat"));
    EXPECT_FALSE(saveFileExists("save.dat"));

    // The theme is unlocked on disk.
    auto fresh = makeGameState();
    // Read into a state that has played nothing, so a flag of 1 can only have come from the save
    // folder.
    readUnlockRecords(*fresh);
    EXPECT_EQ(fresh->musicFlags[13], 1);
}

// --- The goal ------------------------------------------------------------------------------------

TEST_F(Runner, GoalHandsOverToTheStoryAfterTheRun) {
    midRun(4290);
    g.storyChapter = 3;  // whatever it held: the goal always leads on to the same chapter
    outOfReach();
    while (g.scene == SCENE_RUNNER && g.frameCounter <= 4300) step(0);
    EXPECT_EQ(g.frameCounter, 4301) << "the goal is frame 4300";
    EXPECT_EQ(g.scene, SCENE_STORY);
    EXPECT_EQ(g.storyChapter, 8);
    EXPECT_EQ(draws(kRunnerSprite).size(), 1u) << "the goal frame still draws the run";
}

TEST_F(Runner, NextRunStartsCleanAfterAGoal) {
    midRun(4299);
    // Frame 4300 is the second step below. Position, speed and sky are all left mid-jump and
    // mid-scroll; unlike a retry, a run after the goal must carry none of it over.
    g.runnerX = 700;
    g.runnerY = 230;
    g.runnerVY = 6;
    g.runnerAirborne = 1;
    g.skyX[0] = -350;
    g.skyX[1] = 450;
    step(0);
    step(0);
    ASSERT_EQ(g.scene, SCENE_STORY);

    // Sets only the scene, the counter and the failure flag, so the values checked next were reset
    // by the game and not by the test.
    enterRunner();
    step(0);
    expectStartOfRun();
    EXPECT_EQ(g.runnerAirborne, 0);
    EXPECT_EQ(g.runnerVY, 0);
}

}  // namespace
}  // namespace orv::test
