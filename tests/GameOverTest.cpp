/*
 * Drives the game-over screen through the game's own frames and checks what it draws, which sounds
 * it stops, how its choice moves and what each choice does to the run and the save files. The
 * tests put hearts below zero, or let a bullet do it, run frames with chosen keys held, then read
 * the state g and the recorded last frame. The field stands still under the screen while a boss
 * battle goes on. Choosing an item restarts the stage first and only then continues, saves or goes
 * to the title.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "EnemyFieldFixture.h"
#include "StageFixture.h"
#include "support/BossFixture.h"

namespace orv::test {
namespace {

const std::string kGameOverPicture = "bg\\gameover.bmp";
constexpr Colour kFrameColour{200, 200, 200};

// Index of the first draw of `image` in the last frame, or none.
std::optional<size_t> firstDrawOf(const FrameRecord& frame, const std::string& image) {
    const auto& draws = frame.draws;
    const auto it = std::find_if(draws.begin(), draws.end(),
                                 [&](const DrawCall& d) { return d.image == image; });
    if (it == draws.end()) return std::nullopt;
    return static_cast<size_t>(it - draws.begin());
}

// The unfilled boxes of the last frame: the game-over screen's choice frame.
std::vector<DrawCall> outlineBoxes(const FrameRecord& frame) {
    std::vector<DrawCall> boxes;
    for (const DrawCall& d : frame.draws) {
        if (d.op == DrawCall::Op::Box && !d.filled) boxes.push_back(d);
    }
    return boxes;
}

// A search with rfind at position 0 is a test for the prefix, so sound effects are not counted as
// music.
bool startsAnyMusic(const FrameRecord& frame) {
    return std::any_of(frame.sounds.begin(), frame.sounds.end(), [](const SoundCall& s) {
        return s.op != SoundCall::Op::Stop && s.sound.rfind("BGM\\", 0) == 0;
    });
}

// Comparing this count with BGM_COUNT shows that the whole set of tracks was told to stop, not
// just the one playing.
int musicStops(const FrameRecord& frame) {
    return static_cast<int>(std::count_if(frame.sounds.begin(), frame.sounds.end(), [](auto& s) {
        return s.op == SoundCall::Op::Stop && s.sound.rfind("BGM\\", 0) == 0;
    }));
}

// --- The screen over the field ------------------------------------------------------------------

class GameOverInField : public FieldFixture {};

// Zero hearts is still alive: a hit at 1 heart leaves 0 and no screen, and a hit at 0 leaves -1
// and brings the screen up in that same frame.
TEST_F(GameOverInField, ShowsInTheFrameTheHeartsFallBelowZero) {
    for (const int heartsBefore : {1, 0}) {
        SCOPED_TRACE(testing::Message() << heartsBefore << " hearts before the hit");
        clearField();
        g.hearts = heartsBefore;
        // Without this the heroine could still be protected and the bullet would cost nothing.
        g.invulnerableFrames = 0;
        placeBullet(0, 0, kHeroineCentreX, kHeroineCentreY);
        runFrames(1);

        const bool shown = heartsBefore == 0;
        EXPECT_EQ(g.hearts, heartsBefore - 1);
        EXPECT_EQ(g.gameOverActive, shown ? 1 : 0);
        ASSERT_EQ(drawsOf(kGameOverPicture), shown ? 1 : 0);
        if (!shown) continue;

        const FrameRecord& frame = lastFrame();
        // The draw count asserted above guarantees that the picture is found, so the result can be
        // dereferenced.
        const DrawCall& picture = frame.draws[*firstDrawOf(frame, kGameOverPicture)];
        EXPECT_EQ(picture.x, 0);
        EXPECT_EQ(picture.y, 0);
        EXPECT_FALSE(picture.transparent);
        EXPECT_EQ(picture.blend, BLEND_ALPHA);
        // At 200 out of 255 the picture is not fully opaque, so the frame drawn under it still
        // shows faintly.
        EXPECT_EQ(picture.blendParam, 200);
        EXPECT_GT(*firstDrawOf(frame, kGameOverPicture), *firstDrawOf(frame, "bg\\bgscore.bmp"))
            << "drawn over the score panel";

        const auto boxes = outlineBoxes(frame);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].colour, kFrameColour);

        EXPECT_EQ(musicStops(frame), BGM_COUNT) << "all music stops";
        EXPECT_FALSE(startsAnyMusic(frame)) << "the screen has no music of its own";
    }
}

TEST_F(GameOverInField, HeroineAndFieldStandStillUnderTheScreen) {
    g.hearts = -1;
    g.talismans = 3;
    runFrames(1);  // the screen appears at the end of this frame
    ASSERT_EQ(g.gameOverActive, 1);
    // Placed only once the screen is up, because the frame before it appears still runs the field
    // and would move them.
    Enemy& enemy = placeEnemy(2, 400, 100);
    Bullet& bullet = placeBullet(5, 3, 100, 100);
    // A running field would carry the bullet from 100 to 109 in the three frames below; it must
    // still be at 100.
    bullet.stepX = 3;
    // Right, Z and X would move the heroine, shoot and start a bomb if the field still listened to
    // them.
    hold(keyBit(KEY_RIGHT) | keyBit(KEY_Z) | keyBit(KEY_X));

    for (int frame = 0; frame < 3; ++frame) {
        // The frame counter keeps advancing by one per frame although the field is frozen.
        const int clock = g.frameCounter;
        runFrames(1);
        EXPECT_EQ(g.frameCounter, clock + 1);
        EXPECT_EQ(drawsOf(kGameOverPicture), 1);
        EXPECT_EQ(drawsOf("bg\\bgscore.bmp"), 1) << "the panel goes on";
        EXPECT_EQ(drawsOf("bg\\bg.bmp"), 2) << "the background goes on";
        EXPECT_EQ(musicStops(lastFrame()), BGM_COUNT) << "music stops in every frame";
    }
    EXPECT_EQ(drawsOf("chara\\heroine.bmp"), 0);
    EXPECT_EQ(g.playerX, 250) << "the heroine does not move";
    EXPECT_EQ(g.playerShots[0][0].active, 0) << "nor shoot";
    EXPECT_EQ(g.bombTimer, 0) << "nor start a bomb";
    EXPECT_EQ(g.talismans, 3);
    EXPECT_EQ(drawsOf("chara\\fireball_r.bmp"), 0);
    EXPECT_EQ(enemy.x, 400);
    EXPECT_EQ(bullet.x, 100);
    EXPECT_EQ(bullet.active, 1);
}

// --- Choosing ----------------------------------------------------------------------------------

struct SelectionCase {
    const char* name;
    // The chosen item, from 0 at the top to 2 at the bottom, and the countdown that must reach
    // zero before a held key moves the choice again.
    int index, repeat;  // before
    KeySet keys;
    int frames;
    int expectIndex, expectRepeat;
};

class GameOverSelection : public FieldFixture,
                          public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(GameOverSelection, MovesWithKeyRepeat) {
    const SelectionCase& c = GetParam();
    // Setting hearts below zero is enough to bring up the screen, and the held keys already act in
    // its first frame.
    g.hearts = -1;
    g.gameOverIndex = c.index;
    g.gameOverRepeat = c.repeat;
    hold(c.keys);
    runFrames(c.frames);
    EXPECT_EQ(g.gameOverIndex, c.expectIndex);
    EXPECT_EQ(g.gameOverRepeat, c.expectRepeat);
}

constexpr KeySet kUp = keyBit(KEY_UP);
constexpr KeySet kDown = keyBit(KEY_DOWN);

// With Down held from item 0, frame 1 moves to item 1 and sets the countdown to 20, frames 2 to 21
// count it down to 0, and frame 22 moves to item 2 and sets 20 again. The choice does not wrap at
// either end: a key pressing against the end clears the countdown, as does releasing the keys.
INSTANTIATE_TEST_SUITE_P(
    Keys, GameOverSelection,
    ::testing::Values(SelectionCase{"DownMovesAtOnce", 0, 0, kDown, 1, 1, 20},
                      SelectionCase{"UpMovesAtOnce", 2, 0, kUp, 1, 1, 20},
                      SelectionCase{"HeldDownWaitsTwentyFrames", 0, 0, kDown, 21, 1, 0},
                      SelectionCase{"HeldDownMovesAgainOnTheTwentySecondFrame", 0, 0, kDown, 22, 2,
                                    20},
                      SelectionCase{"HeldKeyWaitsOutTheCountdown", 1, 5, kDown, 5, 1, 0},
                      SelectionCase{"UpOnTheFirstChoiceClearsTheCountdown", 0, 7, kUp, 1, 0, 0},
                      SelectionCase{"DownOnTheLastChoiceClearsTheCountdown", 2, 7, kDown, 1, 2, 0},
                      SelectionCase{"ReleasingClearsTheCountdown", 1, 15, 0, 1, 1, 0},
                      SelectionCase{"UpWinsOverDown", 1, 0, kUp | kDown, 1, 0, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameOverInField, FrameSurroundsTheChosenItem) {
    const struct {
        int index;
        // The three boxes are 35 pixels high and 65 apart, at 360, 425 and 490; only their left
        // and right edges vary from item to item.
        int x1, y1, x2, y2;
    } frames[] = {{0, 330, 360, 495, 395}, {1, 265, 425, 565, 460}, {2, 317, 490, 505, 525}};
    g.hearts = -1;
    for (const auto& f : frames) {
        g.gameOverIndex = f.index;
        runFrames(1);
        const auto boxes = outlineBoxes(lastFrame());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].x, f.x1) << "item " << f.index;
        EXPECT_EQ(boxes[0].y, f.y1) << "item " << f.index;
        EXPECT_EQ(boxes[0].x2, f.x2) << "item " << f.index;
        EXPECT_EQ(boxes[0].y2, f.y2) << "item " << f.index;
    }
}

// --- The three choices and what they write --------------------------------------------------

struct ChoiceCase {
    const char* name;
    int choice;
    int expectScene;
    // Whether save.dat is replaced. When it is not, the older save must come through unchanged.
    bool writesSlot;
    // Whether mdata.dat, cdata.dat and pdata.dat are written, which hold the unlocks and best
    // scores gained during the lost run.
    bool writesUnlocks;
    int expectTalismans;
};

class GameOverChoice : public StageFixture, public ::testing::WithParamInterface<ChoiceCase> {
  protected:
    std::filesystem::path file(const char* name) const { return saveFolder.path() / name; }
};

// Lost in the second stage's boss battle, with unlocks gained on the way and an older save.
TEST_P(GameOverChoice, RestartsTheStageThenActs) {
    const ChoiceCase& c = GetParam();
    // Values unlike those of the new save, so that an overwritten slot cannot be mistaken for an
    // untouched one.
    const std::vector<int32_t> olderSave = {7, 7, 7, 7, 7, 4};
    writeInts("save.dat", olderSave);
    enterQuietBossStep(2);
    g.storyChapter = 1;
    g.stillStep = 26;
    g.musicId = 3;
    // Several hits can take hearts well below -1; the restart must give back 3 all the same.
    g.hearts = -3;
    g.talismans = 6;
    g.score = 4321;
    g.musicFlags[5] = 1;
    g.cgFlags[3] = 1;
    g.stageRecords.bestScores[0] = 900;
    // The settings position and the fade are given leftover values, so the zeros expected after
    // going to the title can only come from its reset.
    g.settingsPage = 2;
    g.settingsItem = 1;
    g.fadeAlpha = 255;
    g.gameOverIndex = c.choice;

    hold(keyBit(KEY_SPACE));  // held as the screen appears: it acts at once
    runFrames(1);

    EXPECT_EQ(g.scene, c.expectScene);
    EXPECT_EQ(g.chapter, 3) << "back to the stage's opening dialogue";
    EXPECT_EQ(g.playMode, PLAY_DIALOGUE);
    EXPECT_EQ(g.hearts, 3);
    // Continue turns the 6 talismans into 5, while both ways to the title give the 3 of a new run.
    EXPECT_EQ(g.talismans, c.expectTalismans);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.gameOverActive, 0);
    EXPECT_EQ(g.gameOverIndex, 0);

    // The slot is written after the restart, so it holds the stage's opening step, 3, and not the
    // boss step where the run was lost. The 26 and the 1 are the stillStep and storyChapter set
    // above.
    const std::vector<int32_t> newSave = {0, 26, 3, 3, 1, SCENE_STAGE};
    EXPECT_EQ(readInts("save.dat"), c.writesSlot ? newSave : olderSave);
    ASSERT_EQ(std::filesystem::exists(file("mdata.dat")), c.writesUnlocks);
    ASSERT_EQ(std::filesystem::exists(file("cdata.dat")), c.writesUnlocks);
    ASSERT_EQ(std::filesystem::exists(file("pdata.dat")), c.writesUnlocks);
    if (c.writesUnlocks) {
        // The indexes and values are those of the flag and score set before the loss, so progress
        // made in a lost run is kept.
        EXPECT_EQ(readInts("mdata.dat").at(5), 1);
        EXPECT_EQ(readInts("cdata.dat").at(3), 1);
        EXPECT_EQ(readInts("pdata.dat").at(0), 900);
    }

    if (c.expectScene == SCENE_TITLE) {
        EXPECT_EQ(g.fadeAlpha, 0) << "the title resets the run as it fades in";
        EXPECT_EQ(g.settingsPage, 0);
        EXPECT_EQ(g.settingsItem, 0);
        EXPECT_EQ(g.storyChapter, 0);
    } else {
        EXPECT_EQ(g.storyChapter, 1);
        // Space is released so that the next frame shows the stage itself, not the effect of a key
        // still down.
        hold(0);
        runFrames(1);
        EXPECT_TRUE(draws(kGameOverPicture).empty()) << "the stage plays again";
        EXPECT_EQ(draws("chara\\heroine.bmp").size(), 1u);
    }
}

// Continue touches no file, saving writes the slot and the unlocks, and the plain return writes
// the unlocks but leaves the older slot alone.
INSTANTIATE_TEST_SUITE_P(
    Choices, GameOverChoice,
    ::testing::Values(ChoiceCase{"Continue", 0, SCENE_STAGE, false, false, 5},
                      ChoiceCase{"SaveAndReturnToTitle", 1, SCENE_TITLE, true, true, 3},
                      ChoiceCase{"ReturnToTitle", 2, SCENE_TITLE, false, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A heart lost in the frame the boss falls leaves the closing dialogue begun and a bomb held up
// by it. The stage must reopen on a clean message window, with no bomb left to go off.
TEST_F(GameOverChoice, ContinueClearsTheDialogueAndAHeldUpBomb) {
    enterQuietBossStep(1);
    g.hearts = -1;
    g.talismans = 2;
    // This text and the reader fields below are all set to values other than those of a fresh
    // window, so a field the restart forgets will show up.
    std::strcpy(g.messageLines[0], "\x82\xa0\x82\xa2");
    g.storyRow = 4;
    g.storyColumn = 12;
    g.typedChars = 6;
    g.lineNumber = 2;
    g.cursorColumn = 5;
    g.rowLength = 30;
    g.markCount = 1;
    g.waitFrames = 20;
    g.holdAdvance = 1;
    g.bombTimer = 80;

    // gameOverIndex is left at the first item, so Space chooses Continue.
    hold(keyBit(KEY_SPACE));
    runFrames(1);

    ASSERT_EQ(g.scene, SCENE_STAGE);
    EXPECT_EQ(g.messageLines[0][0], '\0');
    // The reader at the first byte of row 0 with line 1 to fill: row, column, typed characters,
    // line, cursor column, row length, marks.
    EXPECT_EQ((std::vector<int>{g.storyRow, g.storyColumn, g.typedChars, g.lineNumber,
                                g.cursorColumn, g.rowLength, g.markCount}),
              (std::vector<int>{0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(g.waitFrames, 0);
    EXPECT_EQ(g.holdAdvance, 0);
    EXPECT_EQ(g.bombTimer, 0);

    // Once the field begins, no bomb goes off by itself.
    hold(0);
    // Skips the opening dialogue by hand, because a held-up bomb would only show itself once the
    // field runs.
    g.chapter = 1;
    g.playMode = PLAY_FIELD;
    runFrames(1);
    EXPECT_TRUE(draws("cg\\t_cg.bmp").empty());
    // Started with 2 talismans, the run continues with 3, and none of them has been spent.
    EXPECT_EQ(g.talismans, 3);
}

// --- The screen over a boss ----------------------------------------------------------------

class GameOverInBattle : public BossFixture {};

// Unlike the field, a boss battle is not frozen: its timer gains one per frame and the boss is
// still drawn, though the heroine is not.
TEST_F(GameOverInBattle, BattleGoesOnUnderTheScreen) {
    enter(0);
    frames(5);
    g.hearts = -1;
    const int timer = g.bossTimer;
    frames(3);
    EXPECT_EQ(g.bossTimer, timer + 3) << "the battle keeps running";
    const FrameRecord& frame = lastFrame();
    const auto boss = firstDrawOf(frame, "chara\\boss1.bmp");
    const auto picture = firstDrawOf(frame, kGameOverPicture);
    // Both must be present before their positions are compared, since either may be none.
    ASSERT_TRUE(boss && picture);
    EXPECT_LT(*boss, *picture) << "the boss is drawn under the screen";
    EXPECT_TRUE(drawsOf("chara\\heroine.bmp").empty());
}

// The drawing order differs from that of a living boss: the explosion comes after the picture and
// so lies on top of it.
TEST_F(GameOverInBattle, ExplosionOfAFallenBossIsDrawnOverTheScreen) {
    enter(0);
    g.playMode = PLAY_DIALOGUE;  // the boss fell in the frame the last heart went
    g.bossHp = 0;
    g.bossExplosion = 5;
    g.hearts = -1;
    frame();
    const auto picture = firstDrawOf(lastFrame(), kGameOverPicture);
    const auto explosion = firstDrawOf(lastFrame(), "cg\\explosion.bmp");
    ASSERT_TRUE(picture && explosion);
    EXPECT_LT(*picture, *explosion);
}

}  // namespace
}  // namespace orv::test
