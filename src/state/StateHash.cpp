/*
 * Hashes a state by printing it: the JSON writer is given a stream whose buffer stores nothing and
 * folds each character into a running hash as it arrives.
 */
#include "state/StateHash.h"

#include <ostream>
#include <streambuf>

#include "state/StateDump.h"

namespace orv {
namespace {

// A stream sink that folds every byte written into an FNV-1a hash.
class HashingBuffer : public std::streambuf {
  public:
    uint64_t hash() const { return hash_; }

  protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) add(traits_type::to_char_type(c));
        // Returning eof here would tell the stream that the write failed, and it would then drop
        // the rest of the dump.
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        for (std::streamsize i = 0; i < count; ++i) add(text[i]);
        return count;
    }

  private:
    void add(char c) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 0x100000001b3ull;
    }

    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

uint64_t stateHash(const GameState& g) {
    HashingBuffer buffer;
    std::ostream out(&buffer);
    writeStateJson(g, out);
    return buffer.hash();
}

}  // namespace orv
