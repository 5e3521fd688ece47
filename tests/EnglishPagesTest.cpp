/*
 * Checks how the English story is turned into rows for the game: pages are broken into lines that
 * fit the message window, and pages that cannot fit are reported. A small window with letters of
 * fixed width lets the expected breaks be counted by hand. Some tests call breakEnglishPage on a
 * single page; others convert a whole scenario with text in chapter 3 and look at its rows or at
 * the errors filed under its path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnglishPages.h"
#include "EnglishTables.h"
#include "story/ScenarioText.h"

namespace orv::scenario {
namespace {

// A window 20 letters wide and two lines deep, every letter 10 pixels.
int tenPixelsALetter(std::string_view utf8) {
    int letters = 0;
    // Bytes of the form 10xxxxxx continue a character, so leaving them out counts characters: ’
    // takes three bytes but adds one letter.
    for (const char byte : utf8) letters += (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
    return 10 * letters;
}
const EnglishWindow kWindow{200, 2, tenPixelsALetter};

std::vector<std::string> linesOf(std::string_view page, std::vector<std::string>& errors) {
    return breakEnglishPage(page, kWindow, "page: ", errors);
}

TEST(EnglishPagesTest, BreaksBetweenWordsAsFullAsTheWindowAllows) {
    std::vector<std::string> errors;
    // "The moon rose over" is 18 letters, 180 pixels; adding " the" would make 220, past the 200
    // allowed. The second line is 19 letters and just fits.
    EXPECT_EQ(linesOf("The moon rose over the shrine’s steps.", errors),
              (std::vector<std::string>{"The moon rose over", "the shrine’s steps."}));
    EXPECT_TRUE(errors.empty());
}

TEST(EnglishPagesTest, MarksTakeNoPlace) {
    std::vector<std::string> errors;
    // The first line shows 16 letters, but would measure 22 and overflow if {w} and {s} were
    // counted. The space before {w} goes, so the mark sits right behind the word it follows.
    EXPECT_EQ(linesOf("Yayoi… {w} she said.{s} “Come here.”{g}", errors),
              (std::vector<std::string>{"Yayoi…{w} she said.{s}", "“Come here.”{g}"}));
    EXPECT_TRUE(errors.empty());
}

// The English scenario with chapter 3 as given and every other file empty.
EnglishScenario convertWithChapter3(const std::string& text) {
    std::vector<SourceFile> chapters;
    for (int c = 0; c < 9; ++c) {
        chapters.push_back({"scenario/en/chapter" + std::to_string(c) + ".txt", ""});
    }
    chapters[3].text = text;
    return convertEnglishScenario(chapters, {"scenario/en/dialogue.txt", ""}, kWindow);
}

// Keeps only the errors that start with the given path, so whatever the empty files report does
// not disturb a test of chapter 3.
std::vector<std::string> errorsAbout(const EnglishScenario& scenario, const std::string& path) {
    std::vector<std::string> found;
    for (const std::string& error : scenario.errors) {
        if (error.starts_with(path)) found.push_back(error);
    }
    return found;
}

TEST(EnglishPagesTest, APageThatOverflowsFailsNamingFileLineAndPage) {
    const EnglishScenario scenario = convertWithChapter3(
        "# notes are not pages\nc\nA short page.\n\n"
        "This page has far too many words to fit in two lines.\n");
    const std::vector<std::string> errors = errorsAbout(scenario, "scenario/en/chapter3.txt");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        errors[0].starts_with("scenario/en/chapter3.txt:5: page 2: the page runs to 3 "
                              "lines; the message window holds 2"))
        << errors[0];
}

TEST(EnglishPagesTest, PagesAreSetIntoRowsTheGameTypes) {
    const EnglishScenario scenario =
        convertWithChapter3("c\nThe moon rose over the shrine’s steps.{s}\n");
    EXPECT_TRUE(errorsAbout(scenario, "scenario/en/chapter3.txt").empty());
    ASSERT_EQ(scenario.story.size(), 9u);
    // A control row and a mark both become a single byte, the letter's position in kEnglishLetters
    // added to kEnglishLetterBase. In the expected page 81 66 is the code page's ’, and the lines
    // are joined by a newline.
    const std::string still(1, static_cast<char>(kEnglishLetterBase + kEnglishLetters.find('c')));
    const std::string wait(1, static_cast<char>(kEnglishLetterBase + kEnglishLetters.find('s')));
    EXPECT_EQ(
        scenario.story[3],
        (std::vector<std::string>{still, "The moon rose over\nthe shrine\x81\x66s steps." + wait}));
}

TEST(EnglishPagesTest, AWordWiderThanTheWindowFails) {
    std::vector<std::string> errors;
    // The word has 28 letters with its mark, 280 pixels against 200, and there is no space at
    // which to break it. Only the error matters, so the returned lines are ignored.
    linesOf("Honorificabilitudinitatibus!", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("wider than the message window"), std::string::npos);
}

TEST(EnglishPagesTest, ControlRowsAndBlockHeadsAreNotPages) {
    for (const char* row : {"c", "t", "m", "o", "e", "y", "0", "8", "== 3"}) {
        EXPECT_TRUE(isControlRow(row)) << row;
    }
    // A single letter is not enough to make a control row, and a control character counts only
    // when it is the whole row: "8" is one, "8 a.m." is a page.
    for (const char* row : {"I", "a", "Oh.", "8 a.m."}) EXPECT_FALSE(isControlRow(row)) << row;
}

}  // namespace
}  // namespace orv::scenario
