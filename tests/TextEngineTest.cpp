/*
 * Types small rows of text through the story frame, or through the message window for dialogue,
 * and checks the game state and the recorded draws, sounds, waits and movies. A test hands its
 * rows to the fixture, runs frames with a set of held keys, then reads the state in g and what the
 * last frame recorded. Rows have to be installed before the first frame, because each frame reads
 * the fixture's table. Most expectations are exact frame counts, so moving typing, key handling or
 * drawing within a frame shows up here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>

#include "TextFixture.h"
#include "state/Language.h"

namespace orv::test {
namespace {

using TextEngine = TextFixture;

// Counts whole characters by halving the bytes, since these rows hold only two-byte characters
// once their marks are taken out. The length is bounded by the line buffer, so a line filled to
// its last byte is still measured without reading past it.
int charactersOn(const GameState& g, int line) {
    return static_cast<int>(strnlen(g.messageLines[line], kMessageLineBytes) / 2);
}

TEST_F(TextEngine, TypesOneCharacterAFrameAndOpensANewLineAfterEveryThirtyThird) {
    // 127 characters are 254 bytes, which leaves room for a terminator in a 256-byte row. They
    // split as 33 + 33 + 33 + 28, so the text ends on the fourth line.
    useRows({kanaRow(127)});
    frames(126);
    EXPECT_EQ(g.typedChars, 126);
    EXPECT_EQ(g.pageComplete, 0);

    frame();
    EXPECT_EQ(g.pageComplete, 1);
    EXPECT_EQ(g.lineNumber, 4);
    EXPECT_EQ(charactersOn(g, 0), 33);
    // Strings here are UTF-8 with three bytes to a kana, so cutting 33 * 3 bytes from a
    // 66-character run drops exactly the first line. Character 33 is the second of the repeating
    // eight, which means a line that restarted the row would not match.
    EXPECT_EQ(charactersOn(g, 1), 33);
    EXPECT_EQ(charactersOn(g, 2), 33);
    EXPECT_EQ(charactersOn(g, 3), 28);
    EXPECT_EQ(charactersOn(g, 4), 0) << "one row never reaches the fifth line";
    EXPECT_EQ(line(1), kanaRow(33 + 33).substr(33 * 3)) << "the second line goes on from the first";

    // Each line is drawn white at (20, 430 + 25 per line) over a grey shadow 2 pixels off.
    const std::vector<DrawCall>& draws = lastFrame().draws;
    std::vector<DrawCall> texts;
    for (const DrawCall& draw : draws) {
        if (draw.op == DrawCall::Op::Text) texts.push_back(draw);
    }
    // Four lines give eight texts: first the four shadows, then the four white lines. That order
    // matters, since a shadow drawn later would cover the text beside it. The assertion also
    // guards the indexing up to 4 + i below.
    ASSERT_EQ(texts.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].x, 22);
        EXPECT_EQ(texts[i].y, 432 + 25 * i);
        EXPECT_EQ(texts[i].colour, (Colour{100, 100, 100}));
        EXPECT_EQ(texts[4 + i].x, 20);
        EXPECT_EQ(texts[4 + i].y, 430 + 25 * i);
        EXPECT_EQ(texts[4 + i].colour, (Colour{255, 255, 255}));
        EXPECT_EQ(texts[4 + i].fontSize, 22);
    }
}

// One row length and where the page cursor must stand after it. The name becomes the suffix of the
// test's name, so it has to be unique within the suite and made of letters, digits or underscores,
// as in the other case tables.
struct CursorCase {
    const char* name;
    int characters;
    int x, y;
};

class PageCursor : public TextFixture, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(PageCursor, StandsAfterTheLastCharacterOfACompletePage) {
    const CursorCase& c = GetParam();
    useRows({kanaRow(c.characters)});
    // One frame per character completes the page. The six extra frames run with no key held, so
    // they show that the page stays complete and that a single cursor is drawn on it.
    frames(c.characters + 6);
    EXPECT_EQ(g.pageComplete, 1);
    const std::vector<DrawCall> cursors = draws("chara\\charaicon.bmp");
    ASSERT_EQ(cursors.size(), 1u);
    EXPECT_EQ(cursors[0].x, c.x);
    EXPECT_EQ(cursors[0].y, c.y);
    EXPECT_TRUE(cursors[0].transparent);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PageCursor,
    ::testing::Values(CursorCase{"OneCharacter", 1, 43, 430},
                      // Stays after the text: the end of the row is not a character of its own.
                      CursorCase{"OneShortOfAFullLine", 32, 756, 430},
                      CursorCase{"FullFirstLine", 33, 20, 455},
                      CursorCase{"LongestRow", 127, 20 + 23 * 28, 505}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEngine, CursorAnimatesThroughFourFramesTwoFramesEach) {
    useRows({"あ"});
    frames(3);
    // Each frame draws the animation frame chosen at the end of the frame before.
    const int before = g.frameCounter - 1;
    // Eight frames cover one whole cycle from whatever count it starts at. If before is 2, the
    // expected animation frames are 1, 1, 2, 2, 3, 3, 0, 0.
    for (int i = 0; i < 8; ++i) {
        frame();
        const std::vector<DrawCall> cursors = draws("chara\\charaicon.bmp");
        ASSERT_EQ(cursors.size(), 1u);
        EXPECT_EQ(cursors[0].frame, (before + i) % 8 / 2) << "frame " << i;
    }
}

// The waits expected from a number of frames run with the same keys held throughout. They are
// compared as one flat list, so their order is checked but not which frame recorded each of them.
struct WaitCase {
    const char* name;
    TextKind kind;
    const char* row;
    KeySet keys;
    int textWaitMs;
    int frames;
    std::vector<int> waits;
};

class TextWaits : public TextFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(TextWaits, AreRecordedInMilliseconds) {
    const WaitCase& c = GetParam();
    g.settings.textWaitMs = c.textWaitMs;
    useRows({c.row}, c.kind);
    std::vector<int> waits;
    for (int i = 0; i < c.frames; ++i) {
        frame(c.keys);
        // The record covers a single frame, so its waits have to be collected before the next
        // frame runs.
        waits.insert(waits.end(), lastFrame().waits.begin(), lastFrame().waits.end());
    }
    EXPECT_EQ(waits, c.waits);
}

// Two characters run for four frames still give four waits, so a complete page keeps its pace. In
// MarkAddsTwoHundred the 200 of the mark comes on top of the three frame waits, which makes four
// entries for three frames. Skip drops the mark's wait as well, while dialogue records nothing but
// the mark's.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWaits,
    ::testing::Values(
        WaitCase{"StoryWaitsEveryFrame", TextKind::Story, "あい", 0, 100, 4, {100, 100, 100, 100}},
        WaitCase{"SlowestSpeed", TextKind::Story, "あ", 0, 150, 2, {150, 150}},
        WaitCase{"MarkAddsTwoHundred", TextKind::Story, "あwい", 0, 100, 3, {100, 200, 100, 100}},
        WaitCase{"SkipWaitsForNothing", TextKind::Story, "あwい", kSkip, 100, 3, {}},
        WaitCase{"AdvanceStillWaits", TextKind::Story, "あい", kAdvance, 50, 2, {50, 50}},
        WaitCase{"DialogueOnlyWaitsAtMarks", TextKind::Dialogue, "あwい", 0, 100, 3, {200}}),
    [](const auto& info) { return std::string(info.param.name); });

// What one control letter leaves behind after a single frame. A storyRow of 1 means that the
// letter moved on to the next row, and 0 that it did not, or that the row was reset.
struct LetterCase {
    const char* name;
    const char* letter;
    const char* loops;  // the music looped, if any
    int musicFlag;      // the music-room entry set, -1 for none
    int musicId;        // 3 before the letter
    int storyRow;
    int waitFrames;
    int holdAdvance;
    int scene;
    int stillStep;  // 4 before the letter
    bool stopsMusic;
    bool playsMovie;
};

class ControlLetter : public TextFixture, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(ControlLetter, ActsInTheFrameItIsReached) {
    const LetterCase& c = GetParam();
    useRows({c.letter, "あ"});
    // Start values other than zero tell a letter that leaves a field alone from one that clears
    // it: NextStill keeps music 3 and steps the still from 4 to 5, while Ending takes both to 0.
    g.musicId = 3;
    g.stillStep = 4;
    g.runnerFailed = 1;
    frame();

    int stops = 0;
    std::vector<std::string> loops;
    for (const SoundCall& call : lastFrame().sounds) {
        if (call.op == SoundCall::Op::Stop) ++stops;
        if (call.op == SoundCall::Op::Loop) loops.push_back(call.sound);
    }
    // Stopping the music shows as 14 Stop calls in one frame, so a lower count would mean that
    // some sounds were left running.
    EXPECT_EQ(stops, c.stopsMusic ? 14 : 0);
    EXPECT_EQ(loops, c.loops ? std::vector<std::string>{c.loops} : std::vector<std::string>{});
    // Every entry is compared, so a letter that unlocks a wrong or an extra entry fails too. A
    // musicFlag of -1 matches no index and therefore expects all of them to stay 0.
    for (int flag = 0; flag < kMusicFlagCount; ++flag) {
        EXPECT_EQ(g.musicFlags[flag], flag == c.musicFlag ? 1 : 0) << "music-room entry " << flag;
    }
    EXPECT_EQ(g.musicId, c.musicId);
    EXPECT_EQ(g.storyRow, c.storyRow);
    EXPECT_EQ(g.waitFrames, c.waitFrames);
    EXPECT_EQ(g.holdAdvance, c.holdAdvance);
    EXPECT_EQ(g.scene, c.scene);
    EXPECT_EQ(g.stillStep, c.stillStep);
    EXPECT_EQ(lastFrame().movies,
              c.playsMovie ? std::vector<std::string>{"OP.mpeg"} : std::vector<std::string>{});
    // Only the letter that starts the runner clears the failure flag. Even the ending, which
    // resets the story, leaves it at 1.
    EXPECT_EQ(g.runnerFailed, std::string(c.letter) == "y" ? 0 : 1);
}

constexpr int kStory = SCENE_STORY;

// Looping a track and unlocking its music-room entry are separate: letters 1, 7 and 8 loop music
// but set no entry, while the movie loops nothing and sets entry 0. Letters that leave for the
// credits or the runner stay on their row and hold advance.
INSTANTIATE_TEST_SUITE_P(
    Letters, ControlLetter,
    ::testing::Values(
        LetterCase{"Silence", "0", nullptr, -1, 0, 1, 0, 0, kStory, 4, true, false},
        LetterCase{"ThemeOnPiano", "1", "BGM\\miraduna_piano.ogg", -1, 1, 1, 0, 0, kStory, 4, true,
                   false},
        LetterCase{"FadingMemory", "2", "BGM\\kieyukukioku.ogg", 3, 2, 1, 0, 0, kStory, 4, true,
                   false},
        LetterCase{"FadingMemoryStrings", "3", "BGM\\kieyukukioku_strings.ogg", 4, 3, 1, 0, 0,
                   kStory, 4, true, false},
        LetterCase{"ForestSpirit", "4", "BGM\\morinoseirei.ogg", 6, 4, 1, 0, 0, kStory, 4, true,
                   false},
        LetterCase{"Sunlight", "5", "BGM\\komorebi.ogg", 8, 5, 1, 0, 0, kStory, 4, true, false},
        LetterCase{"Sakura", "6", "BGM\\sakura.ogg", 10, 6, 1, 0, 0, kStory, 4, true, false},
        LetterCase{"OpeningTheme", "7", "BGM\\op.ogg", -1, 7, 1, 1, 0, kStory, 4, true, false},
        LetterCase{"RunnersTheme", "8", "BGM\\vovu_tema.ogg", -1, 8, 1, 0, 0, kStory, 4, true,
                   false},
        LetterCase{"NextStill", "c", nullptr, -1, 3, 1, 35, 0, kStory, 5, false, false},
        LetterCase{"Pause", "t", nullptr, -1, 3, 1, 35, 1, kStory, 4, false, false},
        LetterCase{"OpeningMovie", "m", nullptr, 0, 0, 1, 0, 0, kStory, 4, true, true},
        LetterCase{"Credits", "o", nullptr, -1, 3, 0, 35, 1, SCENE_CREDITS, 4, true, false},
        LetterCase{"Runner", "y", nullptr, -1, 3, 0, 0, 1, SCENE_RUNNER, 4, true, false},
        // The ending starts a new game: no pause, no held advance, no music to resume.
        LetterCase{"Ending", "e", nullptr, -1, 0, 0, 0, 0, SCENE_TITLE, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEngine, TheOpeningMovieIsLetteredInTheGamesLanguage) {
    g.language = LANGUAGE_ENGLISH;
    useRows({"m", "あ"});
    frame();
    EXPECT_EQ(lastFrame().movies, std::vector<std::string>{"en\\OP.mpeg"});
}

TEST_F(TextEngine, TheEndingRecordsTheClearedGameAndGoesBackToTheTitle) {
    useRows({"e"});
    // Values a finished game could carry over, all different from what the title expects, so that
    // each reset can be seen.
    g.settingsPage = 1;
    g.settingsItem = 2;
    g.fadeAlpha = 255;
    g.cgFlags[7] = 1;
    frame();
    EXPECT_EQ(g.stageRecords.gameCleared, 1);
    EXPECT_EQ(g.fadeAlpha, 0);
    EXPECT_EQ(g.settingsPage, 0);
    EXPECT_EQ(g.settingsItem, 0);

    std::ifstream records(saveFolder.path() / "pdata.dat", std::ios::binary);
    int32_t values[6] = {};
    // The read fails if the file is missing or holds fewer than six integers. The sixth is the
    // cleared flag.
    records.read(reinterpret_cast<char*>(values), sizeof values);
    EXPECT_TRUE(records) << "the stage records are written";
    EXPECT_EQ(values[5], 1) << "with the game cleared";
    std::ifstream gallery(saveFolder.path() / "cdata.dat", std::ios::binary);
    int32_t flags[16] = {};
    gallery.read(reinterpret_cast<char*>(flags), sizeof flags);
    // The array starts as zeros, so a gallery file that was not written fails here as well.
    EXPECT_EQ(flags[7], 1) << "and the unlocks with them";
}

// Shared by two suites: turns means that the page turns in AdvanceKeys and that typing goes on in
// WaitMark.
struct KeysCase {
    const char* name;
    KeySet keys;
    bool turns;
};

class AdvanceKeys : public TextFixture, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(AdvanceKeys, TurnACompletePage) {
    const KeysCase& c = GetParam();
    useRows({"あい", "うえ"});
    frame(c.keys);
    EXPECT_EQ(g.storyRow, 0) << "a page being typed is never turned";
    frame(c.keys);
    EXPECT_EQ(g.storyRow, c.turns ? 1 : 0);
    EXPECT_EQ(line(0), c.turns ? "" : "あい");
    EXPECT_EQ(textsDrawn().back(), "あい") << "the complete page was shown before it turned";
}

// Advance and skip held together do not turn a page, although the same pair does release a wait
// mark in the suite below.
INSTANTIATE_TEST_SUITE_P(Keys, AdvanceKeys,
                         ::testing::Values(KeysCase{"Advance", kAdvance, true},
                                           KeysCase{"Skip", kSkip, true},
                                           KeysCase{"AdvanceAndSkip", kAdvance | kSkip, false},
                                           KeysCase{"Shot", keyBit(KEY_Z), false},
                                           KeysCase{"Nothing", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class WaitMark : public TextFixture, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(WaitMark, StopsTypingUntilAdvanceOrSkip) {
    const KeysCase& c = GetParam();
    useRows({"あsい"});
    // Five frames would be enough for both characters, so a single one on the line shows that the
    // mark is holding the reader and not just delaying it.
    frames(5);
    EXPECT_EQ(line(0), "あ");
    EXPECT_EQ(g.pageComplete, 0);
    const std::vector<DrawCall> waiting = draws("chara\\charaicon_b.bmp");
    ASSERT_EQ(waiting.size(), 1u) << "the waiting cursor shows after the text";
    EXPECT_EQ(waiting[0].x, 43);
    EXPECT_EQ(waiting[0].y, 430);

    // The keys are held for one frame and released for the next, so one press is enough to get
    // past the mark.
    frame(c.keys);
    frame();
    EXPECT_EQ(line(0), c.turns ? "あい" : "あ");
}

INSTANTIATE_TEST_SUITE_P(Keys, WaitMark,
                         ::testing::Values(KeysCase{"Advance", kAdvance, true},
                                           KeysCase{"Skip", kSkip, true},
                                           KeysCase{"AdvanceAndSkip", kAdvance | kSkip, true},
                                           KeysCase{"Shot", keyBit(KEY_Z), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row of one control letter moves on to the next row in the frame it is read. With advance held
// that frame must not also turn the page, or the page after the letter would never be shown.
TEST_F(TextEngine, HoldingAdvanceShowsEveryPageAfterAControlRow) {
    useRows({"あ", "2", "い", "c", "う", "t", "え", "m", "お", "7", "か"});
    std::set<std::string> shown;
    // Advance is held from the first frame, so each one-character page is typed, drawn and turned
    // as early as possible. The limit of 200 ends the loop if a row never moves on, and the
    // comparison of the sets then fails.
    for (int i = 0; i < 200 && g.storyRow < 11; ++i) {
        frame(kAdvance);
        for (const std::string& text : textsDrawn()) shown.insert(text);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"あ", "い", "う", "え", "お", "か"}));
}

TEST_F(TextEngine, PauseOpensOnlyOnACompletePageAndItsFrameStillReadsTheStory) {
    useRows({"あい"});
    frame(kPause);
    EXPECT_EQ(g.scene, SCENE_STORY) << "Esc does nothing while the page is typed";
    // The pause key is looked at before the text is typed. The second character completes the page
    // only after that, so the menu has to wait for the next frame.
    frame(kPause);
    EXPECT_EQ(g.scene, SCENE_STORY) << "the page became complete at the end of this frame";

    g.pauseFade = 99;
    frame(kPause);
    EXPECT_EQ(g.scene, SCENE_PAUSE);
    EXPECT_EQ(g.pauseFade, 0);
    // The rest of the frame is still a story frame over the story's rows.
    EXPECT_EQ(textsDrawn().back(), "あい");
    EXPECT_EQ(lastFrame().waits, std::vector<int>{100});
    EXPECT_EQ(draws("chara\\charaicon.bmp").size(), 1u);
    EXPECT_EQ(g.pageComplete, 1);
}

// Rows are raw bytes here, so a case can break off in the middle of a character. Shorter rows are
// followed by zeros in the 256-byte slot, and column is the byte offset where the reader must come
// to rest.
struct RowBytesCase {
    const char* name;
    std::vector<std::string> rows;  // code page 932
    std::vector<int> lineCharacters;
    int column;
};

class RowEnd : public TextFixture, public ::testing::WithParamInterface<RowBytesCase> {};

// Whatever a row holds, the reader stops at its end and never takes bytes of the next row.
TEST_P(RowEnd, StopsTheReader) {
    const RowBytesCase& c = GetParam();
    useBytes(c.rows);
    // Far more frames than the longest row needs, so a reader that creeps past the end has time to
    // show it in the line lengths or the column.
    frames(300);
    for (size_t i = 0; i < c.lineCharacters.size(); ++i) {
        EXPECT_EQ(charactersOn(g, static_cast<int>(i)), c.lineCharacters[i]) << "line " << i + 1;
    }
    EXPECT_EQ(g.storyColumn, c.column);
    EXPECT_EQ(g.storyRow, 0);
    EXPECT_EQ(g.pageComplete, 1);
}

std::string cp932(const std::string& utf8) {
    return utf8ToCp932(utf8);
}

// OddNumberOfMarks takes 2 + 1 + 2 bytes and stops at 5. NoTerminator fills all 256 bytes with 128
// characters, 33 * 3 + 29. CharacterCutAtTheLastByte has 1 + 254 bytes before a lone first half at
// offset 255, which is not taken because its second half would come from the next row. The single
// byte after two characters likewise stays unread at offset 4.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowEnd,
    ::testing::Values(
        RowBytesCase{"OddNumberOfMarks", {cp932("あwい"), cp932("かき")}, {2, 0}, 5},
        RowBytesCase{"NoTerminator", {cp932(kanaRow(128)), cp932("か")}, {33, 33, 33, 29}, 256},
        RowBytesCase{"CharacterCutAtTheLastByte",
                     {"w" + cp932(kanaRow(127)) + "\x82", cp932("か")},
                     {33, 33, 33, 28},
                     255},
        RowBytesCase{"SingleByteBeforeTheEnd", {cp932("あい") + "a", cp932("か")}, {2, 0}, 4},
        RowBytesCase{"EmptyRow", {"", cp932("か")}, {0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
