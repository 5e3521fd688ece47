/*
 * Loads a game state from its JSON dump by walking the state's fields with a reader as the
 * visitor. Each visited field checks its key and parses its value straight into the state; slot
 * arrays find their element by the indices written beside it. All steps share a position, a comma
 * flag and the first error. Afterwards the bullet pools' live ends are recomputed, and the state
 * is written again and compared with the input. The idle-slot pass belongs after the full one,
 * which settles which slots are live.
 */
#include "state/StateReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstring>
#include <limits>
#include <span>
#include <sstream>
#include <type_traits>
#include <utility>

#include "platform/Cp932.h"
#include "state/StateDump.h"

namespace orv {
namespace {

// Where a slot is: the indices outside the slot number (group, snake...), then the slot.
using Place = std::array<int, 3>;

// Follows the dump's own order through visitFields, reading each field in place. visitFields
// hands fields over as const (the dump only looks); the reader is always given a state it owns,
// so it writes through them. The first problem stops the reading: every later call does nothing.
class JsonFieldReader {
  public:
    // With `idleSlots`, reads what writeIdleSlotsJson writes: slots that are not live, and no
    // other field.
    JsonFieldReader(std::string_view text, bool idleSlots) : text_(text), idleSlots_(idleSlots) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    template <class T>
    void field(std::string_view name, const T& x) {
        // Skipping has to come before the key check: in the idle-slot pass a field outside a slot
        // is not in the text, and looking for its key would fail the reading.
        if (skipped() || !key(name)) return;
        value(const_cast<T&>(x));
    }

    template <std::integral I>
    void unlessZero(std::string_view name, const I& x) {
        // The member may be missing, which means 0, so its key is looked at before it is consumed.
        // Once the reading has failed this must return early, or a missing key would still write a
        // 0 into the state.
        if (skipped() || failed()) return;
        if (nextKeyIs(name)) {
            field(name, x);
        } else {
            const_cast<I&>(x) = 0;
        }
    }

    template <class T>
    void slots(std::string_view name, const T& x) {
        slotArray(name, const_cast<T&>(x), {});
    }

    template <class T, size_t Keys>
    void slots(std::string_view name, const T& x, const char* const (&outerKeys)[Keys]) {
        slotArray(name, const_cast<T&>(x), outerKeys);
    }

    template <size_t Lines, size_t Bytes>
    void text(std::string_view name, const char (&lines)[Lines][Bytes]) {
        if (skipped() || !key(name) || !expect('[')) return;
        auto& writable = const_cast<char(&)[Lines][Bytes]>(lines);
        for (size_t i = 0; i < Lines && !failed(); ++i) {
            if (i > 0 && !expect(',')) return;
            const std::string line = utf8ToCp932(readString());
            if (failed()) return;
            // A line may fill at most Bytes - 1 bytes, counted in code page 932 and not in UTF-8,
            // to leave room for the closing zero. A zero inside the line would end it early.
            if (line.size() >= Bytes || line.find('\0') != std::string::npos) {
                return fail(std::string(name) + ": a line the message window cannot hold");
            }
            std::memset(writable[i], 0, Bytes);
            std::memcpy(writable[i], line.data(), line.size());
        }
        expect(']');
    }

    // The whole object around the fields, and nothing after it but the closing newline.
    void begin() { expect('{'); }
    void end() {
        if (!expect('}')) return;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        if (!failed() && pos_ != text_.size()) fail("text after the state");
    }

  private:
    bool skipped() const { return idleSlots_ && !inSlot_; }

    void fail(std::string what) {
        if (!failed()) error_ = std::move(what);
    }

    bool take(char c) {
        if (failed() || pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    bool expect(char c) {
        if (take(c)) return true;
        fail(pos_ >= text_.size()
                 ? "the state ends too early"
                 : std::string("'") + c + "' expected at byte " + std::to_string(pos_));
        return false;
    }

    // Whether the next member, after its comma, is `"name":`; reads nothing.
    bool nextKeyIs(std::string_view name) const {
        // With a member already read, the text at pos_ must be a comma and the name is compared
        // one byte further: at pos_ 10 the quote is looked for at 11.
        size_t at = pos_ + (separated_ ? 1 : 0);
        if (separated_ && (pos_ >= text_.size() || text_[pos_] != ',')) return false;
        const std::string quoted = "\"" + std::string(name) + "\":";
        return text_.substr(std::min(at, text_.size())).starts_with(quoted);
    }

    // `"name":`, after the comma that separates it from the member before, if any.
    bool key(std::string_view name) {
        if (separated_ && !expect(',')) return false;
        separated_ = true;
        if (failed()) return false;
        const size_t at = pos_;
        if (readString() != name || !expect(':')) {
            fail("the field '" + std::string(name) + "' expected at byte " + std::to_string(at));
            return false;
        }
        return true;
    }

    // The characters of a number or a literal, up to the next separator.
    std::string_view token() {
        const size_t start = pos_;
        while (pos_ < text_.size() && std::strchr(",]}:\n", text_[pos_]) == nullptr) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    int32_t readInt() {
        const std::string_view digits = token();
        int32_t x = 0;
        const auto [end, problem] =
            std::from_chars(digits.data(), digits.data() + digits.size(), x);
        // The whole token has to be used up: for 12.5 from_chars stops at the point with 12, and
        // end then differs from the token's end. An empty token gives an error code.
        if (problem != std::errc() || end != digits.data() + digits.size()) {
            fail("a whole number of 32 bits expected before byte " + std::to_string(pos_));
        }
        return x;
    }

    double readDouble() {
        const std::string_view digits = token();
        if (digits == "null") return std::numeric_limits<double>::quiet_NaN();
        double x = 0;
        const auto [end, problem] =
            std::from_chars(digits.data(), digits.data() + digits.size(), x);
        if (problem != std::errc() || end != digits.data() + digits.size() || !std::isfinite(x)) {
            fail("a number expected before byte " + std::to_string(pos_));
        }
        return x;
    }

    // A JSON string as UTF-8; \u escapes of the control characters the writer escapes only.
    std::string readString() {
        std::string out;
        if (!expect('"')) return out;
        while (!failed()) {
            if (pos_ >= text_.size()) {
                fail("a text runs to the end");
                break;
            }
            const char c = text_[pos_++];
            if (c == '"') break;
            if (c != '\\') {
                if (static_cast<unsigned char>(c) < 0x20) fail("a control character in a text");
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) continue;
            const char escaped = text_[pos_++];
            switch (escaped) {
                case '"':
                case '\\':
                case '/':
                    out += escaped;
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    unsigned code = 0;
                    // Near the end substr gives fewer than four characters, and pos_ then moves
                    // only by that many, so it cannot pass the end of the text. 001f gives 31 and
                    // is taken; 0020 gives 32 and is refused.
                    const std::string_view hex = text_.substr(pos_, 4);
                    const auto [end, problem] =
                        std::from_chars(hex.data(), hex.data() + hex.size(), code, 16);
                    if (hex.size() != 4 || problem != std::errc() || end != hex.data() + 4 ||
                        code >= 0x20) {
                        fail("an escape the state never writes at byte " + std::to_string(pos_));
                    }
                    pos_ += hex.size();
                    out += static_cast<char>(code);
                    break;
                }
                default:
                    fail("a bad escape at byte " + std::to_string(pos_));
            }
        }
        return out;
    }

    template <std::integral I>
    void value(I& x) {
        // A field narrower than 32 bits takes the number cut down: 300 becomes 44 in an unsigned
        // byte. readJson notices when the state written again says 44 where the text said 300.
        x = readInt();
    }
    void value(double& x) { x = readDouble(); }
    void value(Scale& s) {
        const double x = readDouble();
        // A scale is kept in ten-thousandths, so 1.25 becomes 12500 and must turn back into
        // exactly 1.25. The range test is a negated <= so that NaN, read from null, fails it too,
        // before the cast to int32_t, which is undefined for NaN or a number out of range.
        const double units = std::nearbyint(x * 10000.0);
        if (failed() || !(std::fabs(units) <= std::numeric_limits<int32_t>::max()) ||
            Scale{static_cast<int32_t>(units)}.value() != x) {
            return fail("a scale off its grid before byte " + std::to_string(pos_));
        }
        s.tenThousandths = static_cast<int32_t>(units);
    }

    template <class T, size_t N>
    void value(T (&array)[N]) {
        if (!expect('[')) return;
        for (size_t i = 0; i < N && !failed(); ++i) {
            if (i > 0 && !expect(',')) return;
            value(array[i]);
        }
        expect(']');
    }

    template <class Record>
    requires std::is_class_v<Record>
    void value(Record& record) {
        if (!expect('{')) return;
        // The first member of an object has no comma before it. Afterwards the record itself
        // counts as a member read, so whatever follows it in the outer object needs one.
        separated_ = false;
        visitFields(std::as_const(record), *this);
        separated_ = true;
        expect('}');
    }

    // An array of live slots, each `{"OUTER":i,...,"slot":k,FIELDS}`, in ascending places.
    template <class T>
    void slotArray(std::string_view name, T& x, std::span<const char* const> outerKeys) {
        if (!key(name) || !expect('[')) return;
        // Slots missing from the text must end up not live, so all are cleared before the listed
        // ones are read. The idle-slot pass leaves the flags alone, because it checks its entries
        // against them.
        if (!idleSlots_) setNotLive(x);
        Place previous{};
        for (bool first = true; !failed() && !take(']'); first = false) {
            if (!first && !expect(',')) return;
            if (!expect('{')) return;
            separated_ = false;
            // Unused levels stay 0: with one outer key, index 2 and slot 5 give {2, 5, 0}. A place
            // has three entries, so outerKeys may name at most two.
            Place place{};
            for (size_t level = 0; level < outerKeys.size(); ++level) {
                if (!key(outerKeys[level])) return;
                place[level] = readInt();
            }
            if (!key("slot")) return;
            place[outerKeys.size()] = readInt();
            if (failed()) return;
            // Places compare from the first index on: {1, 9, 0} then {2, 0, 0} is in order. Equal
            // places are refused as well, so no slot is read twice.
            if (!first && place <= previous)
                return fail(std::string(name) + ": slots out of order");
            auto* slot = slotAt(x, place.data());
            if (slot == nullptr) return fail(std::string(name) + ": a slot outside its array");
            // Checked before the fields are read, so a live slot is not overwritten, and again
            // afterwards, since the fields may themselves have set active.
            if (idleSlots_ && slot->active != 0) return fail(std::string(name) + ": a live slot");
            inSlot_ = true;
            visitFields(std::as_const(*slot), *this);
            inSlot_ = false;
            if (!expect('}')) return;
            if (idleSlots_ && slot->active != 0) return fail(std::string(name) + ": a live slot");
            previous = place;
        }
        separated_ = true;
    }

    template <class T, size_t N>
    static void setNotLive(T (&array)[N]) {
        for (T& element : array) setNotLive(element);
    }
    static void setNotLive(BulletPool& pool) { setNotLive(pool.slots); }
    template <class Slot>
    requires std::is_class_v<Slot>
    static void setNotLive(Slot& slot) { slot.active = 0; }

    // The slot at `place` (outer indices first), or null when one of them is outside its array.
    template <class T, size_t N>
    static auto* slotAt(T (&array)[N], const int* place) {
        using Slot = std::remove_pointer_t<decltype(slotAt(array[0], place + 1))>;
        // Each array level tests and uses one index, then passes on the rest; the overload for a
        // single slot ends the descent. The null is cast to the slot's type because auto needs
        // both returns to have the same one.
        if (*place < 0 || static_cast<size_t>(*place) >= N) return static_cast<Slot*>(nullptr);
        return slotAt(array[*place], place + 1);
    }
    static Bullet* slotAt(BulletPool& pool, const int* place) { return slotAt(pool.slots, place); }
    template <class Slot>
    requires std::is_class_v<Slot>
    static Slot* slotAt(Slot& slot, const int*) { return &slot; }

    std::string_view text_;
    size_t pos_ = 0;
    bool separated_ = false;  // a member has been read in the object being read
    bool idleSlots_;
    bool inSlot_ = false;
    std::string error_;
};

// Moves liveEnd one past the last live slot: with slots 0 and 3 live it is 4, with none it is 0.
// Free slots may lie in between.
void endLiveRanges(BulletPool& pool) {
    pool.liveEnd = 0;
    for (int k = 0; k < kBulletPoolSize; ++k) {
        if (pool.slots[k].active != 0) pool.liveEnd = k + 1;
    }
}

// Reads `text` over `g` and checks that `write` gives it back.
bool readJson(std::string_view text, GameState& g, bool idleSlots,
              void (*write)(const GameState&, std::ostream&), std::string& error) {
    JsonFieldReader reader(text, idleSlots);
    reader.begin();
    visitFields(std::as_const(g), reader);
    reader.end();
    if (reader.failed()) {
        error = reader.error();
        return false;
    }
    for (BulletPool& pool : g.enemyBullets) endLiveRanges(pool);
    endLiveRanges(g.bossBullets);

    // Comparing the bytes written again refuses another spelling of the same number, such as 1.50
    // for 1.5, which the parsing alone lets through. The text may also come without the closing
    // newline.
    std::ostringstream again;
    write(g, again);
    if (again.view() != text && again.view() != std::string(text) + "\n") {
        error = "a value is not written as the game writes it";
        return false;
    }
    return true;
}

}  // namespace

bool readStateJson(std::string_view text, GameState& g, std::string& error) {
    return readJson(text, g, false, writeStateJson, error);
}

bool readIdleSlotsJson(std::string_view text, GameState& g, std::string& error) {
    return readJson(text, g, true, writeIdleSlotsJson, error);
}

}  // namespace orv
