/*
 * Checks the text form of a run's input: lines of held keys and hash checkpoints are parsed into a
 * script that is then asked frame by frame, and a recorded run is written out and parsed again.
 * Parsing fills a script and an error string handed in by the caller and returns false on bad
 * text, so the tests assert the result before they ask the script anything. One test leaves
 * scripts aside and checks how mouse input reads as a key and as a pad button.
 */
#include <gtest/gtest.h>

#include "platform/InputScript.h"

namespace orv::test {
namespace {

TEST(InputScript, HoldsKeysOverInclusiveRanges) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        InputScript::parse("# warm up\n"
                           "3 space\n"
                           "10-12 left z   # fire while moving\n"
                           "\n"
                           "12 pad3 pad-up lshift\n",
                           script, error))
        << error;
    EXPECT_EQ(script.keysAt(2), 0u);
    EXPECT_EQ(script.keysAt(3), keyBit(KEY_SPACE));
    EXPECT_EQ(script.keysAt(10), keyBit(KEY_LEFT) | keyBit(KEY_Z));
    // Frame 12 is both the last frame of the range 10-12 and the subject of a line of its own. The
    // keys of the two lines are joined, neither replaces the other.
    EXPECT_EQ(script.keysAt(12), keyBit(KEY_LEFT) | keyBit(KEY_Z) | keyBit(padKey(3)) |
                                     keyBit(KEY_PAD_UP) | keyBit(KEY_LSHIFT));
    EXPECT_EQ(script.keysAt(13), 0u);
}

TEST(InputScript, ABadLineIsAnErrorNamingIt) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 z\n2 jump\n", "input script line 2: unknown key 'jump'"},
        {"x z\n", "input script line 1: bad frame 'x'"},
        {"5-2 z\n", "input script line 1: frame range '5-2' runs backwards"},
        {"1-q up\n", "input script line 1: bad frame range '1-q'"},
        {"-4 up\n", "input script line 1: bad frame '-4'"},
        {"\n\n7- up\n", "input script line 3: bad frame range '7-'"},
        {"hash 59\n", "input script line 1: a hash line is 'hash FRAME HEX'"},
        {"hash x 00ff\n", "input script line 1: bad frame 'x'"},
        {"1 z\nhash 59 00fg\n", "input script line 2: bad hash '00fg'"},
        {"hash 59 0123456789abcdef0\n", "input script line 1: bad hash '0123456789abcdef0'"},
        {"hash 59 1\nhash 59 2\n", "input script: two hashes for frame 59"},
    };
    for (const auto& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, script, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(InputScript, ARecordingReadsBackAsTheSameKeys) {
    const std::vector<KeySet> held = {
        0,
        keyBit(KEY_Z),
        keyBit(KEY_Z),
        keyBit(KEY_Z) | keyBit(KEY_UP),
        0,
        keyBit(KEY_PAD10),
        keyBit(KEY_PAD_RIGHT) | keyBit(KEY_ESC),
    };
    const std::string text = InputScript::format(held, 77);
    // The seed is part of the text, and the parse below must still succeed with it there.
    EXPECT_NE(text.find("--seed 77"), std::string::npos);
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::parse(text, script, error)) << error << "\n" << text;
    for (int i = 0; i < static_cast<int>(held.size()); ++i) EXPECT_EQ(script.keysAt(i), held[i]);
}

TEST(InputScript, EveryKeyReadsBackByItsName) {
    // Walking the whole enum catches a key that has no name, and one that shares its name with
    // another, since a name can read back as one key only.
    for (int k = 0; k < KEY_COUNT; ++k) {
        const Key key = static_cast<Key>(k);
        EXPECT_EQ(keyFromName(keyName(key)), key) << keyName(key);
    }
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::parse("4-5 a pageup pagedown click rclick wheelup wheeldown pad8\n",
                                   script, error))
        << error;
    EXPECT_EQ(script.keysAt(5), keyBit(KEY_A) | keyBit(KEY_PAGEUP) | keyBit(KEY_PAGEDOWN) |
                                    keyBit(KEY_CLICK) | keyBit(KEY_RCLICK) |
                                    keyBit(KEY_WHEELUP) | keyBit(KEY_WHEELDOWN) |
                                    keyBit(padKey(8)));
}

TEST(InputMapper, ALeftClickIsTheSpaceKeyForItsFrame) {
    InputMapper mapper;
    mapper.assignKey(BTN_4, SCAN_SPACE);
    EXPECT_TRUE(mapper.keyDown(keyBit(KEY_CLICK), SCAN_SPACE));
    EXPECT_EQ(mapper.readPad(keyBit(KEY_CLICK), INPUT_KEY_PAD1), BTN_4);
    // The click counts as the space key, so it reaches BTN_4 where the keyboard is read along with
    // the pad, and gives nothing where the pad alone is asked.
    EXPECT_EQ(mapper.readPad(keyBit(KEY_CLICK), INPUT_PAD1), 0u);
    EXPECT_EQ(mapper.readPad(keyBit(KEY_RCLICK) | keyBit(KEY_WHEELUP), INPUT_KEY_PAD1), 0u);
}

// The hash for frame 119 stands before the one for frame 59, so hash lines need not be in frame
// order. Digits may be upper or lower case.
TEST(InputScript, HashLinesGiveTheFingerprintAfterTheirFrame) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        InputScript::parse("hash 119 00000000deadbeef\n"
                           "0-200 z\n"
                           "hash 59 FFFFFFFFFFFFFFFF  # a checkpoint\n",
                           script, error))
        << error;
    EXPECT_EQ(script.hashAfter(59), 0xffffffffffffffffull);
    EXPECT_EQ(script.hashAfter(119), 0xdeadbeefull);
    // A frame without a hash gives no value rather than 0, which could be a real fingerprint.
    EXPECT_EQ(script.hashAfter(60), std::nullopt);
    EXPECT_EQ(script.keysAt(59), keyBit(KEY_Z));
}

TEST(InputScript, ARecordingKeepsItsHashesAmongTheKeys) {
    const std::vector<KeySet> held(130, keyBit(KEY_Z));
    const std::vector<InputScript::Checkpoint> checkpoints = {{59, 0x1234}, {119, ~0ull}};
    const std::string text = InputScript::format(held, 3, checkpoints);
    // The 130 equal frames fold into one range, 0-129, and the hashes inside that range follow it
    // instead of splitting it. Each is padded to 16 lower-case digits.
    EXPECT_NE(text.find("0-129 z\nhash 59 0000000000001234\nhash 119 ffffffffffffffff\n"),
              std::string::npos)
        << text;
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::parse(text, script, error)) << error;
    for (const auto& checkpoint : checkpoints) {
        EXPECT_EQ(script.hashAfter(checkpoint.frame), checkpoint.hash);
    }
}

}  // namespace
}  // namespace orv::test
