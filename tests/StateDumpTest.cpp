/*
 * Checks the JSON text that writeStateJson makes of a GameState. The first four tests set some
 * members, call dump() to write and parse the state, and compare the parsed values with what was
 * set. The last test writes no text: it hands visitFields a visitor that records where each listed
 * field lies in memory and looks for bytes left over. Nested records other than Scale get a
 * FieldCoverage of their own, and all of these add to one list of faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "state/StateDump.h"
#include "support/JsonReader.h"

namespace orv {
namespace {

using test::JsonValue;

class StateDumpTest : public ::testing::Test {
  protected:
    // Dumps the state and reads it back; the dump must be one line of valid JSON.
    JsonValue dump() {
        std::ostringstream out;
        writeStateJson(*g, out);
        text = out.str();
        // The first newline has to be the last character. For a text that is not empty this also
        // demands that the newline is there, because npos would not match.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << "the dump is not one line";
        auto parsed = test::parseJson(text);
        EXPECT_TRUE(parsed.has_value()) << "the dump is not valid JSON";
        // EXPECT_TRUE does not stop the test, so a failed parse goes on with a default JsonValue
        // instead of reading an empty optional.
        return parsed.value_or(JsonValue{});
    }

    // The slot test counts on a new state having no active slots, since it expects a single entry
    // per array after setting one.
    std::unique_ptr<GameState> g = std::make_unique<GameState>();
    // Kept beside the parsed value so that a test can search the raw text of the latest dump.
    std::string text;
};

TEST_F(StateDumpTest, FieldsAppearUnderTheirNamesAsNumbersArraysAndObjects) {
    g->scene = SCENE_STAGE;
    g->settings.textWaitMs = 125;
    g->saveSlot.scene = SCENE_PAUSE;
    // Several indexes here are the last of their array, such as 13 of 14 flags and 50 of 51 rope
    // pieces, so a dump that stops one element early fails.
    g->musicFlags[13] = 1;
    g->stageRecords.bestScores[4] = 98765;
    g->backgroundLayers[4][1].y = -600;
    g->miko_speed = 4;
    // Scale counts ten-thousandths and is dumped as one number: 9500 / 10000 = 0.95.
    g->bossScale = Scale{9500};
    g->item.active = 0;
    g->item.type = 1;
    g->rope[50].angle = 1.25;
    g->stone.toHand[1] = -2.5;
    g->pictureGrid[49][3] = 1;
    g->snakeImages[4][59] = 321;
    g->seHandles[SE_LAST] = 77;

    const JsonValue state = dump();

    // Scenes are written as plain numbers. The literals 2 here and 4 below pin the values of
    // SCENE_STAGE and SCENE_PAUSE, so renumbering them shows up as a change of the format.
    EXPECT_EQ(state["scene"].number(), 2);
    EXPECT_EQ(state["settings"]["textWaitMs"].number(), 125);
    EXPECT_EQ(state["saveSlot"]["scene"].number(), 4);
    EXPECT_EQ(state["musicFlags"].array().size(), 14u);
    EXPECT_EQ(state["musicFlags"][13].number(), 1);
    EXPECT_EQ(state["stageRecords"]["bestScores"][4].number(), 98765);
    EXPECT_EQ(state["backgroundLayers"][4][1]["y"].number(), -600);
    EXPECT_EQ(state["miko_speed"].number(), 4);
    EXPECT_EQ(state["bossScale"].number(), 0.95);
    // A single record is plain data even while it is not active.
    EXPECT_EQ(state["item"]["type"].number(), 1);
    EXPECT_EQ(state["rope"].array().size(), 51u);
    EXPECT_EQ(state["rope"][50]["angle"].number(), 1.25);
    EXPECT_EQ(state["stone"]["toHand"][1].number(), -2.5);
    EXPECT_EQ(state["pictureGrid"][49][3].number(), 1);
    EXPECT_EQ(state["snakeImages"][4][59].number(), 321);
    EXPECT_EQ(state["seHandles"][SE_LAST].number(), 77);
    // liveEnd is left out of the text, so whoever reads a dump has to work it out from the active
    // slots.
    EXPECT_EQ(text.find("liveEnd"), std::string::npos);
}

TEST_F(StateDumpTest, DoublesReadBackAsTheSameDouble) {
    const double cases[] = {0.1,
                            1e-300,
                            2.0 / 3.0,
                            -0.0,
                            1.0,
                            -123456.789,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max()};
    for (const double x : cases) {
        g->bossX = x;
        const JsonValue state = dump();
        // The bits are compared because == takes -0.0 and 0.0 for equal and would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<uint64_t>(state["bossX"].number()), std::bit_cast<uint64_t>(x))
            << "wrote " << text.substr(text.find("\"bossX\""), 40);
    }
    // JSON has no spelling for NaN or the infinities, so all three are written as null and cannot
    // be told apart afterwards.
    for (const double x : {std::nan(""), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
        g->bossX = x;
        EXPECT_TRUE(dump()["bossX"].isNull()) << x;
    }
}

TEST_F(StateDumpTest, SlotRecordsListOnlyLiveSlotsWithTheirPlace) {
    g->enemies[3].active = 1;
    g->enemies[3].hp = 7;
    g->enemies[5].hp = 9;  // a dead enemy's leftovers
    g->enemyBullets[2].slots[8999].active = 1;
    g->enemyBullets[2].slots[8999].x = 12.5;
    g->enemyBullets[2].liveEnd = kBulletPoolSize;
    // The pool's liveEnd is not touched here, yet the slot is expected in the dump.
    g->bossBullets.slots[0].active = 1;
    g->playerShots[4][9].active = 1;
    g->powerUps[19][2].active = 1;
    g->snakes[4][5][59].active = 1;
    g->snakes[0][0][0].x = 40;  // staged but not flying
    g->obstacles[19].active = 1;

    const JsonValue state = dump();

    // Arrays of several dimensions come out as one flat list, and each entry names its index in
    // every dimension: enemyBullets[2].slots[8999] becomes pool 2, slot 8999.
    const std::map<std::string, std::map<std::string, int>> places = {
        {"enemies", {{"slot", 3}}},
        {"enemyBullets", {{"pool", 2}, {"slot", 8999}}},
        {"bossBullets", {{"slot", 0}}},
        {"playerShots", {{"group", 4}, {"slot", 9}}},
        {"powerUps", {{"group", 19}, {"slot", 2}}},
        {"snakes", {{"group", 4}, {"snake", 5}, {"slot", 59}}},
        {"obstacles", {{"slot", 19}}},
    };
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        // A size of 1 also proves that the dead enemy 5 and the staged snake piece are left out.
        // ASSERT ends the test before [0] is read from an empty list.
        ASSERT_EQ(state[name].array().size(), 1u);
        const JsonValue& slot = state[name][0];
        for (const auto& [key, index] : place) EXPECT_EQ(slot[key].number(), index) << key;
        EXPECT_EQ(slot["active"].number(), 1);
    }
    EXPECT_EQ(state["enemies"][0]["hp"].number(), 7);
    EXPECT_EQ(state["enemyBullets"][0]["x"].number(), 12.5);
}

TEST_F(StateDumpTest, MessageLinesComeOutAsUtf8) {
    // "あ――。": the dash's second byte is a backslash in code page 932.
    std::strcpy(g->messageLines[0], "\x82\xa0\x81\x5c\x81\x5c\x81\x42");
    // The quotes need escaping in the JSON and must come back without the escapes.
    std::strcpy(g->messageLines[1], "say \"go\"");
    // A line filling its whole buffer, with no terminator.
    for (int i = 0; i < kMessageLineBytes; i += 2) {
        g->messageLines[4][i] = '\x82';
        g->messageLines[4][i + 1] = '\xa0';
    }

    const JsonValue state = dump();

    const auto& lines = state["messageLines"].array();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].string(), "あ――。");
    EXPECT_EQ(lines[1].string(), "say \"go\"");
    // A line nobody wrote to is an empty string in the list, not a missing entry.
    EXPECT_EQ(lines[2].string(), "");
    std::string fullLine;
    // Each あ takes two bytes in the buffer, so a line of 256 bytes gives 128 characters. The dump
    // has to stop at the buffer's end, as no zero byte marks it.
    for (int i = 0; i < kMessageLineBytes / 2; ++i) fullLine += "あ";
    EXPECT_EQ(lines[4].string(), fullLine);
}

// Reaches every field the dump lists inside one record and reports the bytes of the record that
// no listed field covers (beyond the padding the compiler may put before a field or at the end)
// and fields listed twice. Records met inside are checked the same way, once per field.
class FieldCoverage {
  public:
    FieldCoverage(const void* record, size_t size, size_t align, std::string path,
                  std::vector<std::string>& faults)
        : record_(static_cast<const char*>(record)),
          size_(size),
          align_(align),
          path_(std::move(path)),
          faults_(faults) {}

    // The visitor offers the calls that visitFields makes. How a field would be written makes no
    // difference here, so they all lead to reach().
    template <class T>
    void field(const char* name, const T& x) {
        reach(name, x);
    }
    template <class T>
    void slots(const char* name, const T& x) {
        reach(name, x);
    }
    template <class T, size_t Keys>
    void slots(const char* name, const T& x, const char* const (&)[Keys]) {
        reach(name, x);
    }
    template <class T>
    void text(const char* name, const T& x) {
        reach(name, x);
    }
    template <class T>
    void unlessZero(const char* name, const T& x) {
        reach(name, x);
    }

    void check() {
        // Fields may be listed in another order than they lie in memory, and the gaps only make
        // sense in memory order.
        std::sort(reached_.begin(), reached_.end(),
                  [](const Reached& a, const Reached& b) { return a.offset < b.offset; });
        size_t end = 0;
        std::string before = "the start";
        for (const Reached& r : reached_) {
            if (r.offset < end) {
                fault("'" + r.name + "' shares bytes with " + before);
            } else if (r.offset - end >= r.align) {
                fault(std::to_string(r.offset - end) + " bytes after " + before +
                      " are not dumped");
            }
            // The maximum keeps the end from moving back when a smaller field overlaps a larger
            // one.
            end = std::max(end, r.offset + r.size);
            before = "'" + r.name + "'";
        }
        // A record's size is rounded up to its alignment, so the padding at the end is smaller
        // than align_.
        if (size_ - end >= align_) {
            fault(std::to_string(size_ - end) + " bytes at the end are not dumped");
        }
    }

  private:
    struct Reached {
        size_t offset, size, align;
        std::string name;
    };

    template <class T>
    static const auto& firstElement(const T& x) {
        // Peels off one dimension per call until a single element is left. All elements share one
        // type, so checking the first stands for the whole array.
        if constexpr (std::is_array_v<T>) {
            return firstElement(x[0]);
        } else {
            return x;
        }
    }

    template <class T>
    void reach(const char* name, const T& x) {
        const char* at = reinterpret_cast<const char*>(&x);
        // The field must lie inside the record for this offset to hold. An array is recorded as
        // one block with the size of all its elements.
        reached_.push_back({static_cast<size_t>(at - record_), sizeof(T), alignof(T), name});
        using Element = std::remove_all_extents_t<T>;
        // Scale is dumped as a single number, so it is treated as a plain value and not opened.
        if constexpr (std::is_class_v<Element> && !std::is_same_v<Element, Scale>) {
            const Element& inner = firstElement(x);
            FieldCoverage coverage(&inner, sizeof inner, alignof(Element), path_ + "." + name,
                                   faults_);
            // The two members of a pool are named by hand, so that liveEnd counts as covered
            // although the dump omits it.
            if constexpr (std::is_same_v<Element, BulletPool>) {
                coverage.field("slots", inner.slots);
                coverage.field("liveEnd", inner.liveEnd);  // left out of the dump on purpose
            } else {
                // This calls back into field(), slots() and the others on the inner visitor, which
                // descends further in the same way.
                visitFields(inner, coverage);
            }
            coverage.check();
        }
    }

    void fault(const std::string& what) { faults_.push_back(path_ + ": " + what); }

    const char* record_;
    size_t size_, align_;
    std::string path_;
    // Shared by all nested visitors, so the caller's list must outlive them.
    std::vector<std::string>& faults_;
    std::vector<Reached> reached_;
};

TEST_F(StateDumpTest, EveryFieldOfTheStateIsListedOnce) {
    std::vector<std::string> faults;
    FieldCoverage coverage(g.get(), sizeof(GameState), alignof(GameState), "GameState", faults);
    visitFields(*g, coverage);
    // Needed after the visit: reach() checks the nested records itself, but the outermost one is
    // left to the caller.
    coverage.check();
    std::string report;
    for (const auto& f : faults) report += f + "\n";
    EXPECT_TRUE(faults.empty()) << report;
}

}  // namespace
}  // namespace orv
