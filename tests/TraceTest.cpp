/*
 * Writes hand-made frame records as trace entries, parses them back as JSON and checks the members
 * and values that come out. Every test goes through traceLine, which also verifies that an entry
 * takes one line and is valid JSON. The sets of keys are compared exactly, so a member added to or
 * dropped from the trace format has to be changed here too.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "shell/Trace.h"
#include "state/GameState.h"
#include "support/JsonReader.h"

namespace orv {
namespace {

using test::JsonValue;

// The first newline has to be the last character, so that a trace can be read line by line. The
// checks do not end the test, since a function that returns a value cannot use the ASSERT forms;
// after a parse error an empty value is returned instead.
JsonValue traceLine(int frame, int scene, const FrameRecord& record) {
    std::ostringstream out;
    writeTraceLine(frame, scene, record, out);
    const std::string text = out.str();
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "the trace entry is not one line";
    auto parsed = test::parseJson(text);
    EXPECT_TRUE(parsed.has_value()) << "not valid JSON: " << text;
    return parsed.value_or(JsonValue{});
}

// Gives the names as a sorted set, so the order in which the writer puts the members does not
// matter but a missing or extra one does.
std::set<std::string> keysOf(const JsonValue& object) {
    std::set<std::string> keys;
    for (const auto& member : object.object()) keys.insert(member.first);
    return keys;
}

// Lists with nothing in them are written as empty arrays and not left out, so a reader can use
// each one without first asking whether it is there.
TEST(TraceTest, AnIterationWithoutCallsHasEveryList) {
    const JsonValue line = traceLine(7, SCENE_TITLE, FrameRecord{});
    EXPECT_EQ(keysOf(line), (std::set<std::string>{"frame", "scene", "draws", "sounds", "waits",
                                                   "rumbles", "windowModes", "movies"}));
    EXPECT_EQ(line["frame"].number(), 7);
    EXPECT_EQ(line["scene"].number(), SCENE_TITLE);
    EXPECT_TRUE(line["draws"].array().empty());
    EXPECT_TRUE(line["movies"].array().empty());
}

TEST(TraceTest, EachDrawCarriesTheMembersOfItsKind) {
    FrameRecord record;
    // All five draws exist before references to them are taken; growing the vector later could
    // leave those references dangling. The first keeps its default kind, which is written as a
    // plain image.
    record.draws.resize(5);
    auto& image = record.draws[0];
    image.image = "chara\\heroine.bmp";
    image.x = 250;
    auto& stretched = record.draws[1];
    stretched.op = DrawCall::Op::Stretched;
    stretched.image = "cg\\cg3.bmp";
    stretched.x2 = 800;
    stretched.y2 = 600;
    stretched.blend = BLEND_ALPHA;
    stretched.blendParam = 90;
    auto& rotated = record.draws[2];
    rotated.op = DrawCall::Op::Rotated;
    rotated.image = "chara\\shoot.bmp";
    rotated.frame = 3;
    rotated.scale = 0.95;
    rotated.angle = -0.1;
    rotated.mirrored = true;
    rotated.transparent = true;
    rotated.blend = BLEND_ADD;
    rotated.blendParam = 256;
    auto& box = record.draws[3];
    box.op = DrawCall::Op::Box;
    box.x2 = 10;
    box.y2 = 20;
    box.filled = true;
    box.colour = {255, 0, 128};
    auto& text = record.draws[4];
    text.op = DrawCall::Op::Text;
    // Brackets and kana take several bytes each and a backslash needs escaping in JSON, so this
    // text comes back unchanged only if both are written properly.
    text.text = "『あ』\\";
    text.colour = {1, 2, 3};
    text.fontSize = 20;

    const JsonValue line = traceLine(0, SCENE_STAGE, record);
    const auto& draws = line["draws"].array();

    // The blend parameter is written only where a blend mode is set: the stretched draw uses alpha
    // and the rotated one add, while the other three have none and so carry no param.
    const std::set<std::string> expectedKeys[] = {
        {"op", "image", "frame", "x", "y", "transparent", "blend"},
        {"op", "image", "frame", "x", "y", "x2", "y2", "transparent", "blend", "param"},
        {"op", "image", "frame", "x", "y", "scale", "angle", "transparent", "mirrored", "blend",
         "param"},
        {"op", "x", "y", "x2", "y2", "colour", "filled", "blend"},
        {"op", "x", "y", "text", "colour", "fontSize", "blend"},
    };
    const char* ops[] = {"image", "stretched", "rotated", "box", "text"};
    ASSERT_EQ(draws.size(), 5u);
    for (size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i]["op"].string(), ops[i]);
        EXPECT_EQ(keysOf(draws[i]), expectedKeys[i]) << ops[i];
    }
    EXPECT_EQ(draws[0]["image"].string(), "chara\\heroine.bmp");
    EXPECT_EQ(draws[0]["frame"].number(), -1);
    EXPECT_EQ(draws[0]["x"].number(), 250);
    EXPECT_EQ(draws[0]["blend"].string(), "none");
    EXPECT_EQ(draws[1]["blend"].string(), "alpha");
    EXPECT_EQ(draws[1]["param"].number(), 90);
    EXPECT_EQ(draws[2]["frame"].number(), 3);
    // Compared without tolerance, so the writer has to give enough digits for 0.95 and -0.1 to
    // read back as the same values.
    EXPECT_EQ(draws[2]["scale"].number(), 0.95);
    EXPECT_EQ(draws[2]["angle"].number(), -0.1);
    EXPECT_TRUE(draws[2]["mirrored"].boolean());
    EXPECT_EQ(draws[2]["blend"].string(), "add");
    EXPECT_EQ(draws[3]["colour"][2].number(), 128);
    EXPECT_TRUE(draws[3]["filled"].boolean());
    EXPECT_EQ(draws[4]["text"].string(), "『あ』\\");
    EXPECT_EQ(draws[4]["fontSize"].number(), 20);
}

TEST(TraceTest, SoundsWaitsRumblesAndMoviesKeepTheirOrder) {
    FrameRecord record;
    // The same track is set to a volume, looped and stopped around another sound, so a writer that
    // grouped calls by track or by kind would break the sequence.
    record.sounds = {{SoundCall::Op::Volume, "BGM\\op.ogg", 198},
                     {SoundCall::Op::Loop, "BGM\\op.ogg"},
                     {SoundCall::Op::Play, "SE\\kettei.ogg"},
                     {SoundCall::Op::Stop, "BGM\\op.ogg"}};
    record.waits = {200, 100};
    record.rumbles = {{1000, 500}};
    record.windowModes = {0};
    record.movies = {"OP.mpeg"};

    const JsonValue line = traceLine(1, SCENE_STORY, record);

    const auto& sounds = line["sounds"].array();
    ASSERT_EQ(sounds.size(), 4u);
    EXPECT_EQ(sounds[0]["op"].string(), "volume");
    EXPECT_EQ(sounds[0]["volume"].number(), 198);
    EXPECT_EQ(sounds[1]["op"].string(), "loop");
    // Only a volume call has a volume to report; for the loop the member is absent, not zero.
    EXPECT_FALSE(sounds[1].has("volume"));
    EXPECT_EQ(sounds[2]["op"].string(), "play");
    EXPECT_EQ(sounds[2]["sound"].string(), "SE\\kettei.ogg");
    EXPECT_EQ(sounds[3]["op"].string(), "stop");
    // The larger wait comes first, so sorting the list in ascending order would be noticed.
    EXPECT_EQ(line["waits"][0].number(), 200);
    EXPECT_EQ(line["waits"][1].number(), 100);
    EXPECT_EQ(line["rumbles"][0]["strength"].number(), 1000);
    EXPECT_EQ(line["rumbles"][0]["durationMs"].number(), 500);
    EXPECT_EQ(line["windowModes"][0].number(), 0);
    EXPECT_EQ(line["movies"][0].string(), "OP.mpeg");
}

}  // namespace
}  // namespace orv
