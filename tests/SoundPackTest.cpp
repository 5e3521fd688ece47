// The pack's music and sound effects, read from their Ogg headers: the tunes are stereo, a
// minute or two long; the effects are short and mono.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct OggFacts {
    int channels = 0;
    uint32_t rate = 0;
    double seconds = 0;
};

uint64_t littleEndian(const std::string& bytes, size_t at, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The Vorbis identification header gives channels and rate; the last page's granule position
// is the number of samples.
OggFacts readOgg(const std::string& name) {
    std::ifstream file(std::string(ORVENNA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    OggFacts facts;
    const size_t id = bytes.find("\x01vorbis");
    const size_t lastPage = bytes.rfind("OggS");
    if (id == std::string::npos || lastPage == std::string::npos || bytes.size() < id + 16 ||
        bytes.size() < lastPage + 14)
        return facts;
    facts.channels = static_cast<unsigned char>(bytes[id + 11]);
    facts.rate = static_cast<uint32_t>(littleEndian(bytes, id + 12, 4));
    if (facts.rate > 0) facts.seconds = double(littleEndian(bytes, lastPage + 6, 8)) / facts.rate;
    return facts;
}

// What every file of a folder must be.
struct SoundKind {
    const char* folder;
    std::vector<const char*> names;
    int channels;
    double shortest, longest;  // seconds
};

TEST(SoundPack, TunesAreStereoLoopsOfOneToTwoMinutesAndEffectsShortMonoSounds) {
    const SoundKind kinds[] = {
        {"BGM",
         {"miraduna_piano", "kieyukukioku", "kieyukukioku_strings", "sakura", "morinoseirei",
          "komorebi", "miraduna_boss", "kieyukukioku_boss", "sakura_boss", "komorebi_boss",
          "oukaranman", "morinoseirei_boss", "op", "vovu_tema"},
         2,
         60,
         120},
        {"SE",
         {"teki_kougeki", "bakuhatsu2", "miko_kougeki", "shutoku", "miko_atari", "shutoku2",
          "boss_kougeki", "bakuhatsu", "ohuda", "akuryoutaisan", "hissatsu", "idou", "kyanseru",
          "kettei", "jump"},
         1,
         0.02,
         3},
    };
    for (const SoundKind& kind : kinds)
        for (const char* name : kind.names) {
            const std::string path = std::string(kind.folder) + "/" + name + ".ogg";
            SCOPED_TRACE(path);
            const OggFacts facts = readOgg(path);
            EXPECT_EQ(facts.channels, kind.channels);
            EXPECT_EQ(facts.rate, 44100u);
            EXPECT_GE(facts.seconds, kind.shortest);
            EXPECT_LE(facts.seconds, kind.longest);
        }
}

}  // namespace
