/*
 * Checks the converter that turns nine UTF-8 story chapters and one dialogue text into code page
 * 932 rows and then into C++ tables. Nearly every test starts from validSources, a small scenario
 * that passes all checks, and changes one or two lines before convert joins them and calls the
 * converter in memory. Good input must give no errors and the expected bytes; each entry of
 * kBrokenCases must give a message naming file, line and row. The last fixture runs the built tool
 * through the shell, to check its exit status, its messages and whether it writes output.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Scenario.h"
#include "TablesSource.h"
#include "support/GameFixture.h"

namespace orv::scenario {
namespace {

// The lines of each source file, edited by the cases before they are joined and converted.
struct Sources {
    // One list per chapter, in chapter order. The lines carry no newline, and the line at index i
    // is line i + 1 of the file, which is how the messages count.
    std::vector<std::vector<std::string>> chapters;
    std::vector<std::string> dialogue;
};

// The number of c rows in chapters 0 to 8. The converter demands exactly these counts: with one c
// taken out, chapter 2 is reported as having 13 where 14 are needed.
constexpr int kStillSteps[] = {18, 8, 14, 8, 8, 10, 1, 0, 0};
// Indexed by chapter. Chapters 0 to 4 leave by g into a stage, 5 by o to the credits, 6 and 8 by e
// to the title, and 7 by y to the runner. The letter may follow text or stand on a row of its own.
constexpr const char* kChapterEnds[] = {"おわりg", "おわりg", "おわりg", "おわりg", "おわりg",
                                        "o",       "e",       "y",       "e"};

// A small scenario that passes every check: each chapter with the still steps its pictures
// need, a page after each, and the letter it leaves by; each dialogue block stops the music,
// says one line and moves on.
Sources validSources() {
    Sources sources;
    for (int c = 0; c < 9; ++c) {
        std::vector<std::string> lines = {"# chapter " + std::to_string(c)};
        // The opening movie and the opening theme, both required in chapter 0. The broken cases
        // erase them by position, at index 1 and 2, so they have to stay right after the comment.
        if (c == 0) lines.insert(lines.end(), {"m", "7"});
        // Two lines for each step. Chapter 1 thus has 1 + 16 + 1 = 18 lines and its last row is
        // row 16; chapter 5 has 22 lines and ends with row 20. The expected messages rely on these
        // numbers.
        for (int s = 0; s < kStillSteps[c]; ++s) lines.insert(lines.end(), {"c", "ページ"});
        lines.push_back(kChapterEnds[c]);
        sources.chapters.push_back(lines);
    }
    for (int b = 0; b < 15; ++b) {
        sources.dialogue.insert(sources.dialogue.end(), {"== " + std::to_string(b), "0", "台詞g"});
    }
    return sources;
}

// Also the start of each message about a chapter, since the converter reports the path it was
// given.
std::string pathOf(int chapter) {
    return "chapter" + std::to_string(chapter) + ".txt";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    // Every line gets a newline, the last one too, so positions in the list and line numbers in
    // the file stay in step.
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Works on text in memory, with no files involved. A chapter's number is its place in the vector,
// and the dialogue is passed separately.
Scenario convert(const Sources& sources) {
    std::vector<SourceFile> chapters;
    for (size_t c = 0; c < sources.chapters.size(); ++c) {
        chapters.push_back({pathOf(static_cast<int>(c)), joined(sources.chapters[c])});
    }
    return convertScenario(chapters, {"dialogue.txt", joined(sources.dialogue)});
}

// The character is a string because a kana is three bytes in UTF-8, though two in code page 932,
// so the fill constructor of std::string cannot repeat it.
std::string repeated(const std::string& character, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += character;
    return text;
}

// Line of the first page of chapter 1 after its first still step, and of dialogue block 1's
// spoken line: where the cases put their pages.
constexpr int kChapter1Page = 3;  // "# chapter 1", "c", "ページ"
constexpr int kBlock1Line = 6;    // "== 0", "0", "台詞g", "== 1", "0", "台詞g"

void setChapter1Page(Sources& s, const std::string& page) {
    // The constant counts lines from 1, the vector from 0. The page replaced is row 1, after the c
    // in row 0.
    s.chapters[1][kChapter1Page - 1] = page;
}

void setBlock1Line(Sources& s, const std::string& page) {
    // Replaces the spoken line with its g, so a page put here must bring its own g or the block
    // never ends.
    s.dialogue[kBlock1Line - 1] = page;
}

TEST(ScenarioConverterTest, ValidScenarioConvertsWithoutProblems) {
    const Scenario scenario = convert(validSources());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(scenario.errors.empty()) << scenario.errors.front();
    ASSERT_EQ(scenario.story.size(), 9u);
    // One more than the source holds: block 15 has a place in the result even when no marker
    // starts it, and stays empty.
    ASSERT_EQ(scenario.dialogue.size(), 16u);
    EXPECT_EQ(scenario.story[0].front(), "m");
    EXPECT_TRUE(scenario.dialogue[15].empty());
}

TEST(ScenarioConverterTest, PagesBecomeCodePage932WithTheirLettersKept) {
    Sources sources = validSources();
    // The full-width ｚ and ｕ are ordinary text and become two bytes each, while the narrow w and s
    // are control letters and stay single bytes between them.
    setChapter1Page(sources, "あwｚｕ、sそう");
    const Scenario scenario = convert(sources);
    ASSERT_TRUE(scenario.errors.empty()) << scenario.errors.front();
    // Index 1 is the page after the c in row 0. Here あ gives 82 A0, and the w after it keeps its
    // ASCII value.
    EXPECT_EQ(scenario.story[1][1], "\x82\xa0w\x82\x9a\x82\x95\x81\x41s\x82\xbb\x82\xa4");
}

TEST(ScenarioConverterTest, CommentsBlankLinesByteOrderMarkAndCarriageReturnsAreNotPages) {
    Sources sources = validSources();
    // The byte order mark has to go before the line is examined, or the # behind it would not be
    // seen as a comment. Likewise the return after the e must be stripped for it to count as the
    // chapter's ending. Chapter 8 needs no still steps, so its lines can be replaced whole.
    sources.chapters[8] = {"\xEF\xBB\xBF# notes", "", "   ", "一枚目\r", "# more notes", "e\r"};
    const Scenario scenario = convert(sources);
    ASSERT_TRUE(scenario.errors.empty()) << scenario.errors.front();
    EXPECT_EQ(scenario.story[8], (std::vector<std::string>{"\x88\xea\x96\x87\x96\xda", "e"}));
}

TEST(ScenarioConverterTest, AFullPageOf255BytesFits) {
    Sources sources = validSources();
    // 63 and 64 kana at two bytes each, plus one byte for the w: 126 + 1 + 128 = 255, exactly the
    // limit.
    setChapter1Page(sources, repeated("あ", 63) + "w" + repeated("あ", 64));
    const Scenario scenario = convert(sources);
    ASSERT_TRUE(scenario.errors.empty()) << scenario.errors.front();
    EXPECT_EQ(scenario.story[1][1].size(), 255u);
}

// The window breaks every 33 characters; a mark may close a line and a bracket open one, and the
// one-byte letters take no place on a line.
TEST(ScenarioConverterTest, LinesMayEndWithAClosingMarkAndStartWithAnOpeningBracket) {
    Sources sources = validSources();
    // The 32 kana and 。 fill the first line with 33 characters. 「, 31 kana and 」 fill the second,
    // and う starts the third, as the w between them takes no place.
    setChapter1Page(sources, repeated("あ", 32) + "。「" + repeated("い", 31) + "」wう、え");
    setBlock1Line(sources, repeated("あ", 20) + "w" + repeated("あ", 12) + "s" + "。いg");
    const Scenario scenario = convert(sources);
    EXPECT_TRUE(scenario.errors.empty()) << scenario.errors.front();
}

// A doubled …… or ―― may end or start a line when it stays whole, and an iteration mark may
// stand anywhere but at a line's start.
TEST(ScenarioConverterTest, DoubledMarksMayStandWholeAtABreak) {
    Sources sources = validSources();
    setChapter1Page(sources, repeated("あ", 31) + "……――人々、こゝろ");
    setBlock1Line(sources, repeated("あ", 20) + "w" + repeated("あ", 13) + "――い……g");
    const Scenario scenario = convert(sources);
    EXPECT_TRUE(scenario.errors.empty()) << scenario.errors.front();
}

TEST(ScenarioConverterTest, TablesSourceWritesRowsAsEscapedLiterals) {
    Sources sources = validSources();
    setChapter1Page(sources, "あwソ");  // the second byte of ソ is a backslash
    const std::string source = tablesSource(convert(sources));
    // The bytes 82 A0 and 83 5C appear as three-digit octal escapes. An octal escape ends after
    // three digits, whereas a hexadecimal one would swallow a following c or e, which are both
    // control letters. Escaping 5C also keeps the compiler from taking it for a backslash of its
    // own.
    EXPECT_NE(source.find("\"\\202\\240w\\203\\134\","), std::string::npos);
    EXPECT_NE(source.find("kStoryText[kStoryChapters][kStoryRows][kRowBytes]"), std::string::npos);
    EXPECT_NE(source.find("kDialogueText[kDialogueBlocks][kDialogueRows][kRowBytes]"),
              std::string::npos);
}

// A broken scenario and the message that must name its fault.
struct BrokenCase {
    const char* name;
    // Gets a fresh valid scenario for each case and edits it in place, so cases do not affect each
    // other.
    std::function<void(Sources&)> breakIt;
    // Matched as a substring, so a case may give just the part of the message that matters to it.
    std::string message;
};

class ScenarioProblemTest : public ::testing::TestWithParam<BrokenCase> {};

// Passes when at least one error contains the wanted text. Further errors do not fail the test,
// since a single edit can break more than one rule.
TEST_P(ScenarioProblemTest, IsReportedWithItsPlace) {
    Sources sources = validSources();
    GetParam().breakIt(sources);
    const Scenario scenario = convert(sources);
    const bool found =
        std::any_of(scenario.errors.begin(), scenario.errors.end(), [](const std::string& error) {
            return error.find(GetParam().message) != std::string::npos;
        });
    // Collects all messages, so that a failure shows what was reported in place of the wanted
    // text.
    std::string all;
    for (const std::string& error : scenario.errors) all += "\n  " + error;
    EXPECT_TRUE(found) << "wanted: " << GetParam().message << "\ngot:" << all;
}

const std::string kPage1 = "chapter1.txt:3: chapter 1, row 1: ";
const std::string kBlock1 = "dialogue.txt:6: block 1, row 1: ";

const BrokenCase kBrokenCases[] = {
    // Pages and their characters.
    {"PageLongerThan255Bytes", [](Sources& s) { setChapter1Page(s, repeated("あ", 128)); },
     kPage1 + "the page is 256 bytes in code page 932; a page holds at most 255"},
    {"MarksCountTowardTheLength",
     [](Sources& s) { setChapter1Page(s, repeated("あ", 64) + "w" + repeated("あ", 64)); },
     kPage1 + "the page is 257 bytes"},
    {"CharacterOutsideCodePage932", [](Sources& s) { setChapter1Page(s, "あ😀い"); },
     kPage1 + "character '😀' (U+1F600) cannot be written in code page 932"},
    {"HalfWidthKatakana", [](Sources& s) { setChapter1Page(s, "ｱｲ"); },
     kPage1 + "character 'ｱ' (U+FF71) is one byte in code page 932 (half-width)"},
    {"OneByteLetterThatIsNoControlLetter", [](Sources& s) { setChapter1Page(s, "あaい"); },
     kPage1 + "one-byte character 'a' (U+0061) is not a control letter"},
    {"AsciiSpace", [](Sources& s) { setChapter1Page(s, "あ い"); },
     kPage1 + "one-byte character ' ' (U+0020) is not a control letter"},
    {"InvalidUtf8", [](Sources& s) { setChapter1Page(s, "あ\xff"); },
     kPage1 + "the text is not valid UTF-8"},
    // Lines of the window that break against the typesetter's rule.
    {"LineStartingWithAFullStop",
     [](Sources& s) { setChapter1Page(s, repeated("あ", 25) + repeated("い", 8) + "。う"); },
     kPage1 + "line 2 of the window starts with 。 (\"いいいいいいいい / 。う\"); reword"},
    {"LoneClosingQuoteAfterTheLastBreak",
     [](Sources& s) { setChapter1Page(s, "弥生『" + repeated("あ", 30) + "』"); },
     kPage1 + "line 2 of the window starts with 』"},
    {"SmallKanaOnTheThirdLine", [](Sources& s) { setChapter1Page(s, repeated("あ", 66) + "ょう"); },
     kPage1 + "line 3 of the window starts with ょ"},
    {"LongVowelBarStartingALine",
     [](Sources& s) { setChapter1Page(s, repeated("あ", 33) + "ーい"); },
     kPage1 + "line 2 of the window starts with ー"},
    {"MarksTakeNoPlaceOnALine",
     [](Sources& s) { setChapter1Page(s, repeated("あ", 20) + "w" + repeated("あ", 13) + "、い"); },
     kPage1 + "line 2 of the window starts with 、"},
    {"OpeningBracketEndingALine",
     [](Sources& s) { setChapter1Page(s, repeated("あ", 32) + "「いう」"); },
     kPage1 + "line 1 of the window ends with 「"},
    {"EllipsisSplitAcrossLines",
     [](Sources& s) { setChapter1Page(s, repeated("あ", 32) + "……い"); },
     kPage1 + "lines 1 and 2 of the window split …… (\"あああああああ… / …い\")"},
    {"DashSplitAcrossTheSecondBreak",
     [](Sources& s) { setChapter1Page(s, repeated("あ", 65) + "――い"); },
     kPage1 + "lines 2 and 3 of the window split ――"},
    {"KanjiRepeatMarkStartingALine",
     [](Sources& s) { setChapter1Page(s, repeated("あ", 32) + "人々"); },
     kPage1 + "line 2 of the window starts with 々"},
    {"KanaRepeatMarkStartingALine",
     [](Sources& s) {
         setChapter1Page(s, repeated("あ", 20) + "w" + repeated("あ", 12) + "こゝろ");
     },
     kPage1 + "line 2 of the window starts with ゝ"},
    {"ExclamationStartingALineOfADialogue",
     [](Sources& s) { setBlock1Line(s, repeated("あ", 33) + "！g"); },
     kBlock1 + "line 2 of the window starts with ！"},
    // Letters where the interpreter would misread them.
    {"StillStepInsideAPage", [](Sources& s) { setChapter1Page(s, "あcい"); },
     kPage1 + "the letter c inside a page cuts the page short"},
    {"MusicLetterStartingAPage", [](Sources& s) { setChapter1Page(s, "4森へ"); },
     kPage1 + "the letter 4 inside a page cuts the page short"},
    {"PauseAtTheStartOfAPage", [](Sources& s) { setChapter1Page(s, "wあい"); },
     kPage1 + "the mark w must stand between two characters"},
    {"WaitForKeyAtTheEndOfAPage", [](Sources& s) { setChapter1Page(s, "あいs"); },
     kPage1 + "the mark s must stand between two characters"},
    {"PauseJustBeforeTheHandOver", [](Sources& s) { s.chapters[1].back() = "おわりwg"; },
     "chapter 1, row 16: the mark w must stand between two characters"},
    {"PauseOnARowOfItsOwn", [](Sources& s) { setChapter1Page(s, "w"); },
     kPage1 + "the letter w must stand between two characters"},
    {"TextAfterTheHandOver", [](Sources& s) { s.chapters[1].back() = "おわりg。"; },
     "chapter 1, row 16: text after g is never shown"},
    // Story chapters: still steps, movie and theme, how they end and how long they are.
    {"ChapterWithAStillStepTooFew",
     [](Sources& s) { s.chapters[2].erase(s.chapters[2].begin() + 1); },
     "chapter2.txt: chapter 2: has 13 still steps (c); its pictures need exactly 14"},
    {"RunnerChapterWithAStillStep",
     [](Sources& s) { s.chapters[7].insert(s.chapters[7].begin() + 1, "c"); },
     "chapter7.txt: chapter 7: has 1 still steps (c); its pictures need exactly 0"},
    {"FirstChapterWithoutTheMovie",
     [](Sources& s) { s.chapters[0].erase(s.chapters[0].begin() + 1); },
     "chapter0.txt: chapter 0: has 0 opening movies (m)"},
    {"MovieOutsideTheFirstChapter",
     [](Sources& s) { s.chapters[3].insert(s.chapters[3].begin() + 1, "m"); },
     "chapter3.txt: chapter 3: has 1 opening movies (m); the movie plays once, in chapter 0"},
    {"FirstChapterWithoutTheOpeningTheme",
     [](Sources& s) { s.chapters[0].erase(s.chapters[0].begin() + 2); },
     "chapter0.txt: chapter 0: never plays the opening theme (7)"},
    {"LastMainChapterIntoAStage", [](Sources& s) { s.chapters[5].back() = "おわりg"; },
     "chapter5.txt:22: chapter 5, row 20: leaves by g (into the stage); chapter 5 must end "
     "with o (the credits)"},
    {"StageChapterIntoTheCredits", [](Sources& s) { s.chapters[3].back() = "o"; },
     "chapter 3 must end with g (into the stage)"},
    {"EpilogueIntoTheRunner", [](Sources& s) { s.chapters[6].back() = "y"; },
     "chapter 6 must end with e (back to the title)"},
    {"RunnerPrologueBackToTheTitle", [](Sources& s) { s.chapters[7].back() = "e"; },
     "chapter 7 must end with y (the runner)"},
    {"RunnerEndingIntoTheCredits", [](Sources& s) { s.chapters[8].back() = "o"; },
     "chapter 8 must end with e (back to the title)"},
    {"ChapterThatNeverEnds", [](Sources& s) { s.chapters[4].back() = "おわり"; },
     "chapter4.txt: chapter 4: never ends; its last page must end with g (into the stage)"},
    {"PagesAfterTheEnd", [](Sources& s) { s.chapters[6].push_back("あとがき"); },
     "chapter6.txt:5: chapter 6, row 3: never reached: the e on line 4 leaves chapter 6"},
    {"HandOverInTheMiddleOfAChapter", [](Sources& s) { setChapter1Page(s, "早すぎるg"); },
     "chapter1.txt:4: chapter 1, row 2: never reached: the g on line 3 leaves chapter 1"},
    {"ChapterOf251Pages",
     [](Sources& s) { s.chapters[8].insert(s.chapters[8].begin() + 1, 250, "ページ"); },
     "chapter8.txt:252: chapter 8, row 250: chapter 8 has 251 pages; it holds at most 250"},
    // Dialogue blocks.
    {"DialogueBlockOf11Pages",
     [](Sources& s) { s.dialogue.insert(s.dialogue.begin() + kBlock1Line - 1, 9, "台詞"); },
     "dialogue.txt:15: block 1, row 10: block 1 has 11 pages; it holds at most 10"},
    {"DialogueBlockThatNeverMovesOn", [](Sources& s) { setBlock1Line(s, "台詞"); },
     "dialogue.txt: block 1: never ends; its last page must end with g (on to the next stage "
     "step)"},
    {"BlockBeforeTheBossWithoutStoppingTheMusic",
     [](Sources& s) { s.dialogue.erase(s.dialogue.begin() + kBlock1Line - 2); },
     "dialogue.txt:5: block 1, row 0: block 1 must begin with the letter 0"},
    {"BlockAfterTheBossWithoutStoppingTheMusic",
     [](Sources& s) { s.dialogue.erase(s.dialogue.begin() + 7); },
     "block 2, row 0: block 2 must begin with the letter 0"},
    {"OpeningBlockWithoutStoppingTheMusic",
     [](Sources& s) { s.dialogue.erase(s.dialogue.begin() + 10); },
     "block 3, row 0: block 3 must begin with the letter 0"},
    {"StillStepInADialogue",
     [](Sources& s) { s.dialogue.insert(s.dialogue.begin() + kBlock1Line - 1, "c"); },
     kBlock1 + "the letter c has no place in a stage dialogue"},
    {"StoryMusicInADialogue",
     [](Sources& s) { s.dialogue.insert(s.dialogue.begin() + kBlock1Line - 1, "5"); },
     kBlock1 + "the letter 5 has no place in a stage dialogue"},
    {"MissingDialogueBlock",
     [](Sources& s) { s.dialogue.erase(s.dialogue.begin() + 12, s.dialogue.begin() + 15); },
     "dialogue.txt: block 4: never ends"},
    {"TextInTheUnreachedBlock15",
     [](Sources& s) {
         s.dialogue.insert(s.dialogue.end(), {"== 15", "0", "台詞g"});
     },
     "dialogue.txt:47: block 15, row 0: block 15 is never reached; leave it empty"},
    {"BlockMarkerOutOfRange", [](Sources& s) { s.dialogue.push_back("== 16"); },
     "dialogue.txt:46: \"== 16\" is not a block marker \"== N\" with N 0 to 15"},
    {"BlockStartedTwice", [](Sources& s) { s.dialogue.push_back("== 3"); },
     "dialogue.txt:46: block 3 was already started on line 10"},
    {"PageBeforeTheFirstBlock", [](Sources& s) { s.dialogue.insert(s.dialogue.begin(), "台詞"); },
     "dialogue.txt:1: a page before the first block marker (\"== 0\")"},
};

// The converter as the build runs it: files in, the tables' source out, or the problems listed
// and a failing exit status that stops the build.
class ScenarioTool : public ::testing::Test {
  protected:
    // Writes the sources out, runs the tool on them and returns its exit status, or -1 when it did
    // not exit by itself. The arguments are the output path, the dialogue and then the chapters in
    // order, as the tool has no other way to tell their numbers in this call than place and name.
    int run(const Sources& sources) {
        std::string arguments = quoted(output()) + " " + written("dialogue.txt", sources.dialogue);
        for (size_t c = 0; c < sources.chapters.size(); ++c) {
            arguments += " " + written(pathOf(static_cast<int>(c)), sources.chapters[c]);
        }
        // Standard error goes to a file in the same folder, where the tests read the messages
        // after the run.
        const std::string command =
            quoted(ORVENNA_SCENARIO_TOOL) + " " + arguments + " 2> " + quoted(file("problems.txt"));
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so it has to be unpacked before it
        // can be compared with 0 or 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A file that cannot be opened reads as an empty string, so the searches on it fail with a
    // plain message.
    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string file(const std::string& name) { return (folder.path() / name).string(); }
    std::string output() { return file("ScenarioText.cpp"); }

  private:
    // Single quotes keep the shell from splitting or expanding the path. The path must not contain
    // a single quote itself.
    static std::string quoted(const std::string& path) { return "'" + path + "'"; }

    std::string written(const std::string& name, const std::vector<std::string>& lines) {
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before the tool starts.
        std::ofstream(file(name), std::ios::binary) << joined(lines);
        return quoted(file(name));
    }

    test::TempSaveFolder folder;
};

TEST_F(ScenarioTool, WritesTheTablesOfAGoodScenario) {
    ASSERT_EQ(run(validSources()), 0) << read(file("problems.txt"));
    EXPECT_NE(read(output()).find("const char kDialogueText"), std::string::npos);
}

TEST_F(ScenarioTool, FailsNamingTheFileLineAndRowOfEachProblem) {
    Sources sources = validSources();
    // Three faults in two files, each caught by a different check, to show that one run lists them
    // all and does not stop at the first.
    setChapter1Page(sources, "あaい");
    sources.dialogue.push_back("== 15");
    sources.dialogue.push_back("台詞");
    setBlock1Line(sources, repeated("あ", 33) + "』g");
    EXPECT_EQ(run(sources), 1);
    const std::string problems = read(file("problems.txt"));
    // The message starts with the path as passed on the command line, folder included, so the
    // expected text is built with file().
    EXPECT_NE(problems.find(file("chapter1.txt") + ":3: chapter 1, row 1: one-byte character"),
              std::string::npos)
        << problems;
    EXPECT_NE(problems.find(file("dialogue.txt") + ":47: block 15, row 0: block 15 is never"),
              std::string::npos)
        << problems;
    EXPECT_NE(problems.find(file("dialogue.txt") + ":6: block 1, row 1: line 2 of the window " +
                            "starts with 』"),
              std::string::npos)
        << problems;
    // With any problem the tables must not be written, or a later build step could pick up a
    // broken scenario.
    EXPECT_FALSE(std::filesystem::exists(output()));
}

// The name of each case becomes the test's suffix, so a new entry needs a unique name of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Broken, ScenarioProblemTest, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace orv::scenario
