/*
 * Checks that readStateJson takes back what writeStateJson wrote and refuses a text that was
 * altered. The round trip plays the game to some moment, dumps it, reads the text into a fresh
 * state and compares a second dump with the first. The refusal tests replace one piece of a good
 * dump and look at the start of the error message. Both work on the dump's exact spelling, so a
 * change of the format has to be followed here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "shell/StartingPoint.h"
#include "state/StateDump.h"
#include "state/StateReader.h"
#include "support/GameFixture.h"

namespace orv::test {
namespace {

std::string dumpOf(const GameState& g) {
    std::ostringstream out;
    writeStateJson(g, out);
    return out.str();
}

struct Moment {
    const char* name;
    int boss;  // 0: the first stage's field
    int frames;
};

// GoogleTest finds this by its name and the parameter's type, and prints the case's name instead
// of its raw bytes.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

class StateRoundTrip : public GameFixture, public ::testing::WithParamInterface<Moment> {};

// Every field the dump writes reads back: bullets of every pool, the fourth boss's snakes, the
// message window's Japanese text.
TEST_P(StateRoundTrip, ReadsBackWhatTheDumpWrote) {
    startGame();
    if (GetParam().boss == 0)
        startAtStage(g, platform, 1);
    else
        startAtBoss(g, platform, GetParam().boss);
    hold(keyBit(KEY_Z));
    runFrames(GetParam().frames);
    const std::string text = dumpOf(g);

    auto read = makeGameState();
    std::string error;
    ASSERT_TRUE(readStateJson(text, *read, error)) << error;
    // Comparing the two texts covers whatever the dump lists, without naming the fields here.
    EXPECT_EQ(dumpOf(*read), text);
    // liveEnd is not in the dump, so equal texts say nothing about it. The reader has to rebuild
    // it, and it must match the value the running game had.
    for (int pool = 0; pool < kEnemySlots; ++pool) {
        EXPECT_EQ(read->enemyBullets[pool].liveEnd, g.enemyBullets[pool].liveEnd) << pool;
    }
    EXPECT_EQ(read->bossBullets.liveEnd, g.bossBullets.liveEnd);
}

INSTANTIATE_TEST_SUITE_P(Moments, StateRoundTrip,
                         ::testing::Values(Moment{"FirstStageDialogue", 0, 3},
                                           Moment{"FirstStageField", 0, 2500},
                                           Moment{"FourthBoss", 4, 1500},
                                           Moment{"FifthBoss", 5, 1200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StateReader, KeepsWhatOnlyTheDumpsNullStandsFor) {
    auto g = makeGameState();
    // The dump writes NaN as null, and null has to be read back as NaN.
    g->stone.speed = std::nan("");
    std::strcpy(g->messageLines[0], "\x82\xa0\"\\");  // あ, a quote and a backslash
    auto read = makeGameState();
    std::string error;
    ASSERT_TRUE(readStateJson(dumpOf(*g), *read, error)) << error;
    // NaN is unequal even to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(read->stone.speed));
    EXPECT_STREQ(read->messageLines[0], g->messageLines[0]);
}

// One alteration: the first occurrence of from is replaced by to. The struct holds bare pointers,
// so a text built at run time, like kLongLine, must live as long as the tests.
struct Refusal {
    const char* name;
    const char* from;
    const char* to;
    // Only the start of the expected error; more may follow it.
    const char* message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

// The message window holds 256 bytes a line, its end included.
const std::string kLongLine = "\"messageLines\":[\"" + std::string(256, 'a') + "\"";

class StateRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(StateRefusal, NamesWhatIsWrong) {
    auto g = makeGameState();
    // Two live enemies give the slot cases an order to break: turning the 5 into 1 or 3 yields 3,
    // 1 or 3, 3, and turning it into 20 leaves the array.
    g->enemies[3].active = 1;
    g->enemies[5].active = 1;
    std::string text = dumpOf(*g);
    const size_t at = text.find(GetParam().from);
    // If the dump no longer contains the piece, the test fails here and does not go on with an
    // unaltered text.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::strlen(GetParam().from), GetParam().to);

    auto read = makeGameState();
    std::string error;
    EXPECT_FALSE(readStateJson(text, *read, error));
    // Searching backwards from position 0 can only match at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(error.rfind(GetParam().message, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, StateRefusal,
    ::testing::Values(
        Refusal{"FieldRenamed", "\"fadeAlpha\"", "\"fadeAlfa\"", "the field 'fadeAlpha' expected"},
        Refusal{"ArrayShort", "\"musicFlags\":[0,", "\"musicFlags\":[", "',' expected"},
        Refusal{"ArrayLong", "\"cgFlags\":[0,", "\"cgFlags\":[0,0,", "']' expected"},
        Refusal{"NumberTooBig", "\"scene\":0", "\"scene\":4294967296", "a whole number"},
        Refusal{"SlotOutsideItsArray", "\"slot\":5", "\"slot\":20",
                "enemies: a slot outside its array"},
        Refusal{"SlotsOutOfOrder", "\"slot\":5", "\"slot\":1", "enemies: slots out of order"},
        Refusal{"SlotTwice", "\"slot\":5", "\"slot\":3", "enemies: slots out of order"},
        Refusal{"ScaleOffItsGrid", "\"bossScale\":1", "\"bossScale\":1.00005",
                "a scale off its grid"},
        Refusal{"LineTooLong", "\"messageLines\":[\"\"", kLongLine.c_str(),
                "messageLines: a line the message window cannot hold"},
        Refusal{"TextAfterTheState", "}\n", "}\n{}", "text after the state"},
        Refusal{"SpelledOtherwise", "\"fadeAlpha\":0", "\"fadeAlpha\":-0",
                "a value is not written as the game writes it"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
