// The score reader of the asset generator: timing of melodies, patterns over the harmony, and
// mistakes reported with their file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Score.h"

namespace {

namespace fs = std::filesystem;
using orv::gen::Arrangement;
using orv::gen::readScore;

// A fixture that turns score text into files and hands them to readScore. Each test composes a
// short score, usually after the three lines of kHeader, passes it to read(), and checks the
// resulting Arrangement's parts and notes in seconds, keys and velocities; the mistake cases at
// the end expect an exception instead. The folder carries the running test's name, so tests do not
// see each other's files.
class ScoreTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("orvenna-score-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A parameterised test's name holds a slash, so the path can be two levels deep and both
        // must be created.
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // readScore opens it.
        std::ofstream(folder_ / (name + ".txt")) << text;
    }
    // The fixed name "tune" is also what the mistake tests look for in the error text.
    Arrangement read(const std::string& text) {
        write("tune", text);
        return readScore(folder_.string(), "tune");
    }

    fs::path folder_;
};

// At 120 to the minute a quarter note lasts half a second.
constexpr const char* kHeader = "tempo 120\nmeter 4\nbars 2\n";

TEST_F(ScoreTest, MelodyNotesFallOnTheirBeatsAndSoundForTheirGate) {
    const Arrangement a = read(std::string(kHeader) +
                               "part lead program 73 volume 90 pan 30\n"
                               "play o4 q8 c4 d8 e8 r4 l8 f+ g- | o5 a2 ^4 b-4\n");
    ASSERT_EQ(a.parts.size(), 1u);
    EXPECT_EQ(a.parts[0].program, 73);
    EXPECT_EQ(a.parts[0].volume, 90);
    EXPECT_EQ(a.parts[0].pan, 30);
    // Two bars of four beats at half a second each.
    EXPECT_DOUBLE_EQ(a.seconds, 4.0);
    struct Expected {
        double start, length;
        int key;
    };
    // After the rest, l8 gives f+ and g- their eighths, and both land on key 66. The tie adds a
    // quarter to a2: 1.0 + 0.5 = 1.5 seconds.
    const Expected expected[] = {{0, 0.5, 60},    {0.5, 0.25, 62},  {0.75, 0.25, 64},
                                 {1.5, 0.25, 66}, {1.75, 0.25, 66}, {2.0, 1.5, 81},
                                 {3.5, 0.5, 82}};
    // Fatal on a mismatch, since the loop indexes expected by the notes' count.
    ASSERT_EQ(a.notes.size(), std::size(expected));
    for (size_t i = 0; i < a.notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(a.notes[i].start, expected[i].start);
        EXPECT_DOUBLE_EQ(a.notes[i].length, expected[i].length);
        EXPECT_EQ(a.notes[i].key, expected[i].key);
    }
}

TEST_F(ScoreTest, MacrosRepeatsAndBarJumpsExpandInPlace) {
    write("shared", "define RISE c8 d8\ndefine RISE e4\n");
    const Arrangement a = read(std::string(kHeader) +
                               "include shared\n"
                               "part lead program 0\n"
                               "play @2 o4 q4 g1\n"
                               "play @1 [$RISE]2 |\n");
    // The second define adds to the first, so RISE is c8 d8 e4; twice that is six notes, plus the
    // g1.
    ASSERT_EQ(a.notes.size(), 7u);
    // Notes keep the order of the play lines, so bar 2's g comes before bar 1's notes.
    EXPECT_EQ(a.notes[0].key, 67);
    EXPECT_DOUBLE_EQ(a.notes[0].start, 2.0);
    EXPECT_DOUBLE_EQ(a.notes[0].length, 1.0);  // half of the whole note, by the gate
    EXPECT_EQ(a.notes[4].key, 60);
    // One pass of RISE lasts two beats, so the second starts at 1.0.
    EXPECT_DOUBLE_EQ(a.notes[4].start, 1.0);
    EXPECT_EQ(a.notes[6].key, 64);
}

// Chord tones are counted upwards from the lowest note given, so the voicing stays in place
// as the chords change; the bass is the slash note when there is one.
TEST_F(ScoreTest, ArpeggiosPickChordTonesAboveTheirLowestNote) {
    const Arrangement a = read(std::string(kHeader) +
                               "chords | Am | C/E G\n"
                               "part harp program 46 velocity 70\n"
                               "arp 1-2 c4 B 0 !1 2\n");
    // Over Am, counting from c4 gives C 60, E 64, A 69 for 0, 1, 2. The chord changes halfway
    // through bar 2, so steps 1 and 2 there are taken from G: D 62, G 67, B 71.
    const int expected[] = {69, 60, 64, 69, 64, 60, 67, 71};  // Am; C/E (half); G (half)
    ASSERT_EQ(a.notes.size(), std::size(expected));
    for (size_t i = 0; i < a.notes.size(); ++i) EXPECT_EQ(a.notes[i].key, expected[i]) << i;
    // The step marked with ! is louder than the part's 70.
    EXPECT_EQ(a.notes[2].velocity, 90);
    EXPECT_DOUBLE_EQ(a.notes[4].start, 2.0);
    EXPECT_DOUBLE_EQ(a.notes[5].start, 2.5);
}

TEST_F(ScoreTest, HeldStepsLengthenAndSustainedPartsRingToTheChordChange) {
    const Arrangement a = read(std::string(kHeader) +
                               "chords | C | F G\n"
                               "part pad program 89\n"
                               "arp 1-1 c4 012 - - .\n"
                               "part piano program 0 sustain\n"
                               "arp 2-2 c3 0 1 2 3\n");
    // Three notes struck together by 012, then four from the piano.
    ASSERT_EQ(a.notes.size(), 7u);
    // One step struck and two held make three beats of half a second.
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(a.notes[i].length, 1.5);
    EXPECT_DOUBLE_EQ(a.notes[3].length, 1.0);  // rings to the change to G at beat 2
    EXPECT_DOUBLE_EQ(a.notes[5].length, 1.0);  // struck on G, rings to the end of the bar
}

TEST_F(ScoreTest, DrumPatternsCycleOverTheirBars) {
    const Arrangement a = read(std::string(kHeader) +
                               "part kit drums velocity 80\n"
                               "hit 1-2 36 x.X. / o...\n");
    ASSERT_EQ(a.parts.size(), 1u);
    EXPECT_TRUE(a.parts[0].drums);
    // The slash separates bars: two hits from x.X. in bar 1, one from o... in bar 2.
    ASSERT_EQ(a.notes.size(), 3u);
    EXPECT_EQ(a.notes[1].velocity, 105);
    EXPECT_DOUBLE_EQ(a.notes[1].start, 1.0);
    EXPECT_EQ(a.notes[2].velocity, 56);  // a bar's first beat is leant on
    EXPECT_DOUBLE_EQ(a.notes[2].start, 2.0);
}

struct Mistake {
    const char* name;
    const char* body;
    const char* message;  // part of the error
};

// ScoreTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ScoreMistakeTest : public ScoreTest, public testing::WithParamInterface<Mistake> {};

TEST_P(ScoreMistakeTest, IsRefusedWithItsLine) {
    const Mistake& m = GetParam();
    try {
        read(std::string(kHeader) + "part lead program 0\n" + m.body + "\n");
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("tune.txt:5"), std::string::npos) << what;
        EXPECT_NE(what.find(m.message), std::string::npos) << what;
    }
}

// Each body breaks one rule. For example, c4 d4 e4 fills three of four beats before the bar line,
// and c1 d1 e1 needs three bars where the header gives two.
const Mistake kMistakes[] = {
    {"BarLineInsideABar", "play c4 d4 e4 | f4", "inside bar 1"},
    {"NoteAfterTheLoop", "play c1 d1 e1", "after the loop"},
    {"UnknownChord", "chords | Cxyz |", "unknown chord"},
    {"UnknownCommand", "sing c4", "unknown command"},
    {"UnknownMacro", "play $NOTHING", "unknown macro"},
    {"PatternWithoutHarmony", "arp 1-2 c4 0 1", "no chord written"},
    {"BarRangeOutsideTheLoop", "hit 2-3 36 x...", "bad bar range"},
    {"UnknownStepLetter", "hit 1-1 36 x.y.", "unknown drum step"},
    {"MissingInclude", "include nowhere", "cannot be read"},
};

INSTANTIATE_TEST_SUITE_P(Mistakes, ScoreMistakeTest, testing::ValuesIn(kMistakes),
                         [](const testing::TestParamInfo<Mistake>& info) {
                             // GoogleTest needs these names to be unique and free of spaces and
                             // punctuation.
                             return info.param.name;
                         });

}  // namespace
