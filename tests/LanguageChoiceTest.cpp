/*
 * Checks how the game settles on a language at start and how the player changes it afterwards. The
 * locale variables, the --language option and the kept language file are first tested alone, then
 * startingLanguage has to rank them against each other. Later tests drive the title and settings
 * screens through MenuFixture and look at g.language, the drawn pictures and the file. Tests that
 * read the environment create a LocaleEnvironment first, so the locale of the machine running them
 * can't decide the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "MenuFixture.h"
#include "save/LanguageFile.h"
#include "save/SaveFiles.h"
#include "shell/CommandLine.h"
#include "shell/StartingLanguage.h"
#include "state/Language.h"
#include "state/StateDump.h"
#include "state/StateReader.h"

namespace orv {
namespace {

struct LocaleCase {
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores; hence "CUtf8" for "C.UTF-8".
    const char* name;
    const char* locale;
    Language expected;
};

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, GivesItsLanguage) {
    EXPECT_EQ(languageOfLocale(GetParam().locale), GetParam().expected);
}

// "C", "POSIX" and an empty string name no language and give Japanese, while a language other than
// Japanese gives English, even French or German. In a colon list the first entry decides:
// "en_GB:ja" is English, "ja:en" Japanese.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTest,
    ::testing::Values(LocaleCase{"Japanese", "ja_JP.UTF-8", LANGUAGE_JAPANESE},
                      LocaleCase{"JapaneseAlone", "ja", LANGUAGE_JAPANESE},
                      LocaleCase{"C", "C", LANGUAGE_JAPANESE},
                      LocaleCase{"CUtf8", "C.UTF-8", LANGUAGE_JAPANESE},
                      LocaleCase{"Posix", "POSIX", LANGUAGE_JAPANESE},
                      LocaleCase{"Empty", "", LANGUAGE_JAPANESE},
                      LocaleCase{"AmericanEnglish", "en_US.UTF-8", LANGUAGE_ENGLISH},
                      LocaleCase{"French", "fr_FR.UTF-8", LANGUAGE_ENGLISH},
                      LocaleCase{"GermanWithModifier", "de_DE@euro", LANGUAGE_ENGLISH},
                      LocaleCase{"ListEnglishFirst", "en_GB:ja", LANGUAGE_ENGLISH},
                      LocaleCase{"ListJapaneseFirst", "ja:en", LANGUAGE_JAPANESE}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets the locale variables for one test and puts back what was there.
class LocaleEnvironment {
  public:
    // Copies each value into a string before unsetting the variable, because the pointer from
    // getenv need not stay valid after the change. An empty optional records "was not set", which
    // is kept apart from "set to an empty string".
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    // Relies on saved_ having been filled in the order of kNames, so that entry i belongs to name
    // i. A variable that was absent is removed again, not left behind as an empty one.
    ~LocaleEnvironment() {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    // The last argument makes setenv overwrite, so a test can give one variable several values in
    // turn, as with LANGUAGE below: first "", then "fr".
    void set(const char* name, const char* value) { setenv(name, value, 1); }

  private:
    // Saving, clearing and restoring all walk this list, so a further variable that should
    // influence the language has to be added here, or its value would leak into the tests.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST(LocaleEnvironmentTest, NothingSetIsJapanese) {
    LocaleEnvironment environment;
    EXPECT_EQ(languageOfEnvironment(), LANGUAGE_JAPANESE);
}

// The order shown is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. At first LANGUAGE is empty and passed
// over, and LC_MESSAGES (English) beats LANG (Japanese).
TEST(LocaleEnvironmentTest, TheFirstSetAndNotEmptyDecides) {
    LocaleEnvironment environment;
    environment.set("LANG", "ja_JP.UTF-8");
    environment.set("LC_MESSAGES", "en_US.UTF-8");
    environment.set("LANGUAGE", "");
    EXPECT_EQ(languageOfEnvironment(), LANGUAGE_ENGLISH);
    // "C" counts as an answer, not as a gap: were it skipped, LC_MESSAGES would still give English
    // here.
    environment.set("LC_ALL", "C");
    EXPECT_EQ(languageOfEnvironment(), LANGUAGE_JAPANESE);
    environment.set("LANGUAGE", "fr");
    EXPECT_EQ(languageOfEnvironment(), LANGUAGE_ENGLISH);
}

struct OptionCase {
    const char* name;
    const char* value;
    std::optional<Language> expected;  // nothing: refused
};

class LanguageOptionTest : public ::testing::TestWithParam<OptionCase> {};

// A refused value must leave options.language empty and name the option in the error. The one
// optional covers both outcomes: for "fr" it is empty, so parsing has to fail and no language may
// be stored.
TEST_P(LanguageOptionTest, IsReadOrRefused) {
    const char* argv[] = {"orvenna", "--language", GetParam().value};
    CommandLine options;
    std::string error;
    const bool parsed = parseCommandLine(3, argv, options, error);
    EXPECT_EQ(parsed, GetParam().expected.has_value()) << error;
    EXPECT_EQ(options.language, GetParam().expected);
    if (!parsed) {
        EXPECT_NE(error.find("--language"), std::string::npos) << error;
    }
}

// The match is exact, including case: "en" is accepted and "EN" refused. "fr" is refused as well,
// although a French locale leads to English.
INSTANTIATE_TEST_SUITE_P(Values, LanguageOptionTest,
                         ::testing::Values(OptionCase{"Japanese", "ja", LANGUAGE_JAPANESE},
                                           OptionCase{"English", "en", LANGUAGE_ENGLISH},
                                           OptionCase{"Unknown", "fr", std::nullopt},
                                           OptionCase{"Capitals", "EN", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageOptionHelpTest, HelpNamesTheOption) {
    EXPECT_NE(helpText().find("--language ja|en"), std::string::npos);
}

class LanguageFileTest : public ::testing::Test {
  protected:
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the next call reads it. Binary mode keeps the bytes as given.
    void writeFile(const std::string& text) {
        std::ofstream(folder.path() / kLanguageFile, std::ios::binary) << text;
    }
    std::string fileText() const {
        std::ifstream in(folder.path() / kLanguageFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    test::TempSaveFolder folder;
    std::string problem;
};

// A missing file is the normal state before a first choice, so it leaves the problem text empty,
// unlike a file that can't be understood.
TEST_F(LanguageFileTest, NoFileIsNoChoice) {
    EXPECT_EQ(readLanguageChoice(problem), std::nullopt);
    EXPECT_EQ(problem, "");
}

TEST_F(LanguageFileTest, AWrittenChoiceReadsBack) {
    writeLanguageChoice(LANGUAGE_ENGLISH);
    EXPECT_EQ(fileText(), "en\n");
    EXPECT_EQ(readLanguageChoice(problem), LANGUAGE_ENGLISH);
    // The second write has to replace the first. Appending would leave "en\nja\n", which the next
    // test shows is refused.
    writeLanguageChoice(LANGUAGE_JAPANESE);
    EXPECT_EQ(readLanguageChoice(problem), LANGUAGE_JAPANESE);
    EXPECT_EQ(problem, "");
}

TEST_F(LanguageFileTest, ABadFileIsNamedAndIgnored) {
    // An unknown word, an empty file, two valid lines together and bytes that are not UTF-8 are
    // all refused. An empty file is thus a bad file, not a missing one.
    for (const char* text : {"english\n", "", "en\nja\n", "\xff\xfe"}) {
        writeFile(text);
        EXPECT_EQ(readLanguageChoice(problem), std::nullopt) << text;
        EXPECT_NE(problem.find(kLanguageFile), std::string::npos) << problem;
        // The message stays on one line even when the file's own text has line breaks.
        EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
    }
}

// The check comes after the hold is lifted, so it also shows that a held-back write is dropped,
// not done later. Lifting it matters beyond this test too: the switch is not tied to an object
// that would reset it.
TEST_F(LanguageFileTest, NothingIsWrittenWhileWritesAreHeldBack) {
    holdBackSaveWrites(true);
    writeLanguageChoice(LANGUAGE_ENGLISH);
    holdBackSaveWrites(false);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kLanguageFile));
}

// Each step gives the stronger source a different language from the weaker one, so the result
// tells which one won: locale English, then kept Japanese, then option English.
TEST_F(LanguageFileTest, TheOptionBeatsTheKeptChoiceWhichBeatsTheLocale) {
    LocaleEnvironment environment;
    environment.set("LANG", "en_US.UTF-8");
    std::ostringstream errors;
    EXPECT_EQ(startingLanguage(std::nullopt, errors), LANGUAGE_ENGLISH);
    writeLanguageChoice(LANGUAGE_JAPANESE);
    EXPECT_EQ(startingLanguage(std::nullopt, errors), LANGUAGE_JAPANESE);
    EXPECT_EQ(startingLanguage(LANGUAGE_ENGLISH, errors), LANGUAGE_ENGLISH);
    EXPECT_EQ(errors.str(), "");
    // An unreadable choice falls through to the locale, here English, and is reported on the error
    // stream, which was still empty up to this point.
    writeFile("klingon\n");
    EXPECT_EQ(startingLanguage(std::nullopt, errors), LANGUAGE_ENGLISH);
    EXPECT_NE(errors.str().find(kLanguageFile), std::string::npos);
}

// Japanese is the default and is left out of the dump, so dumps without the field still read
// correctly. English is written as 1.
TEST(LanguageDumpTest, JapaneseLeavesTheDumpAsItWasAndEnglishIsKept) {
    auto state = makeGameState();
    std::ostringstream japanese;
    writeStateJson(*state, japanese);
    EXPECT_EQ(japanese.str().find("language"), std::string::npos);

    state->language = LANGUAGE_ENGLISH;
    std::ostringstream english;
    writeStateJson(*state, english);
    EXPECT_NE(english.str().find("\"stageRecords\":{\"bestScores\":[0,0,0,0,0],\"gameCleared\":0},"
                                 "\"language\":1,"),
              std::string::npos);

    std::string error;
    auto read = makeGameState();
    ASSERT_TRUE(readStateJson(english.str(), *read, error)) << error;
    EXPECT_EQ(read->language, LANGUAGE_ENGLISH);
    // The target still holds English from the previous read, so this proves that a missing field
    // sets Japanese instead of leaving the old value.
    ASSERT_TRUE(readStateJson(japanese.str(), *read, error)) << error;
    EXPECT_EQ(read->language, LANGUAGE_JAPANESE);
}

class LanguageSwitchTest : public test::MenuFixture {
  protected:
    // Compares the whole string, so a longer text that merely contains the word doesn't count.
    bool drewText(const std::string& text) const {
        for (const DrawCall& draw : texts()) {
            if (draw.text == text) return true;
        }
        return false;
    }
    // Two presses of Down lead from the first title item to the settings item. The idle frames
    // release the confirm key and let the new screen come up.
    void openSettings() {
        openTitleMenu();
        chooseItem(2);
        step(0, 40);
    }
};

TEST_F(LanguageSwitchTest, TheTitleShowsTheSwitchInBothLanguages) {
    openTitleMenu();
    step(0);
    EXPECT_TRUE(drewText("日本語"));
    EXPECT_TRUE(drewText("English"));
}

// The second Right follows without a release, so it is the same press and must stay silent. Left
// is a different key and acts at once. The file is read straight after each press, so the choice
// has to be stored in that very frame.
TEST_F(LanguageSwitchTest, RightAndLeftOnTheTitleChooseAtOnceAndAreKept) {
    openTitleMenu();
    step(test::kRight);
    EXPECT_EQ(g.language, LANGUAGE_ENGLISH);
    EXPECT_EQ(plays(test::kCursorSe), 1);
    std::string problem;
    EXPECT_EQ(readLanguageChoice(problem), LANGUAGE_ENGLISH);
    step(test::kRight);
    EXPECT_EQ(plays(test::kCursorSe), 0) << "a held key chooses once";
    step(test::kLeft);
    EXPECT_EQ(g.language, LANGUAGE_JAPANESE);
    EXPECT_EQ(readLanguageChoice(problem), LANGUAGE_JAPANESE);
    EXPECT_EQ(g.titleMenuIndex, 0) << "the menu does not move";
}

// The lettered pictures follow the switch from the next frame on.
TEST_F(LanguageSwitchTest, TheTitlePictureFollowsTheSwitchAtOnce) {
    openTitleMenu();
    step(test::kRight);
    step(0);
    EXPECT_EQ(draws("en\\title\\title.bmp").size(), 1u);
    // The other picture must be gone, so the English one replaces it and is not merely drawn on
    // top.
    EXPECT_EQ(draws("title\\title.bmp").size(), 0u);
    step(test::kLeft);
    step(0);
    EXPECT_EQ(draws("title\\title.bmp").size(), 1u);
    EXPECT_EQ(draws("en\\title\\title.bmp").size(), 0u);
}

TEST_F(LanguageSwitchTest, TheSettingsPictureFollowsTheSwitchAtOnce) {
    openSettings();
    step(keyBit(KEY_PAGEDOWN));
    step(0);
    EXPECT_EQ(draws("en\\bg\\setting.bmp").size(), 1u);
    step(keyBit(KEY_PAGEUP));
    step(0);
    EXPECT_EQ(draws("bg\\setting.bmp").size(), 1u);
}

struct SwitchKeyCase {
    const char* name;
    KeySet english, japanese;
};

// Uses WithParamInterface because the fixture already brings in ::testing::Test; TestWithParam
// would add it a second time.
class SettingsSwitchTest : public LanguageSwitchTest,
                           public ::testing::WithParamInterface<SwitchKeyCase> {};

TEST_P(SettingsSwitchTest, PageKeysAndShouldersChooseOnTheSettingsScreen) {
    openSettings();
    // Stops here if the menu led elsewhere, since the keys would then prove nothing about this
    // screen.
    ASSERT_EQ(g.scene, SCENE_SETTINGS);
    EXPECT_TRUE(drewText("English"));
    step(GetParam().english);
    EXPECT_EQ(g.language, LANGUAGE_ENGLISH);
    EXPECT_EQ(g.scene, SCENE_SETTINGS);
    step(GetParam().japanese);
    EXPECT_EQ(g.language, LANGUAGE_JAPANESE);
}

// Adding to KEY_PAD1 gives an int, hence the cast back to Key. The button at offset 5 chooses
// English and the one at offset 4 Japanese.
INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsSwitchTest,
    ::testing::Values(SwitchKeyCase{"PageKeys", keyBit(KEY_PAGEDOWN), keyBit(KEY_PAGEUP)},
                      SwitchKeyCase{"PadShoulders", keyBit(static_cast<Key>(KEY_PAD1 + 5)),
                                    keyBit(static_cast<Key>(KEY_PAD1 + 4))}),
    [](const auto& info) { return std::string(info.param.name); });

// Right switches the language on the title, but here it must leave the starting Japanese alone.
TEST_F(LanguageSwitchTest, LeftAndRightDoNotChooseOnTheSettingsScreen) {
    openSettings();
    step(test::kRight);
    step(0);
    EXPECT_EQ(g.language, LANGUAGE_JAPANESE);
}

}  // namespace
}  // namespace orv
