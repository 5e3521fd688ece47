/*
 * Turns the game state into one line of JSON by way of a visitor: visitFields hands each field to
 * JsonFieldWriter, which writes it and calls visitFields again for nested records. Both public
 * functions take this same path and differ only in SlotsWritten, which decides the slots chosen
 * and whether fields outside them appear. Slot arrays are walked recursively, with the indices
 * gathered on the way down so that each written slot can name its place.
 */
#include "state/StateDump.h"

#include <array>
#include <concepts>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/Cp932.h"
#include "state/JsonWriter.h"

namespace orv {
namespace {

// Indices that place one slot: the array dimensions, plus one inside each bullet pool.
template <class T>
constexpr size_t kSlotIndices =
    std::rank_v<T> + std::is_same_v<std::remove_all_extents_t<T>, BulletPool>;

// Enough for two outer indices and the slot number, as in snakes.
constexpr size_t kMaxSlotIndices = 3;
using SlotPlace = std::array<int, kMaxSlotIndices>;

// Which slots a record of slots is written with.
enum class SlotsWritten {
    Live,  // those live, among every other field
    Idle,  // those not live that hold anything, and no other field
};

// Writes the fields handed over by visitFields as members of the JSON object being written.
class JsonFieldWriter {
  public:
    JsonFieldWriter(JsonWriter& json, SlotsWritten written) : json_(json), written_(written) {}

    template <class T>
    void field(std::string_view name, const T& x) {
        if (skipped()) return;
        json_.key(name);
        value(x);
    }

    template <std::integral I>
    void unlessZero(std::string_view name, I x) {
        if (x != 0) field(name, x);
    }

    template <class T>
    void slots(std::string_view name, const T& x) {
        static_assert(kSlotIndices<T> == 1, "outer indices need their keys");
        liveSlotArray(name, x, {});
    }

    template <class T, size_t Keys>
    void slots(std::string_view name, const T& x, const char* const (&outerKeys)[Keys]) {
        static_assert(kSlotIndices<T> == Keys + 1, "one key for each index outside the slot");
        liveSlotArray(name, x, outerKeys);
    }

    template <size_t Lines, size_t Bytes>
    void text(std::string_view name, const char (&lines)[Lines][Bytes]) {
        if (skipped()) return;
        json_.key(name);
        json_.beginArray();
        // strnlen stops at the buffer's end, so a line that fills all its bytes without a
        // terminator is still read within bounds.
        for (const auto& line : lines) json_.string(cp932ToUtf8({line, strnlen(line, Bytes)}));
        json_.endArray();
    }

  private:
    // Fields outside the slots, when only the idle slots are written.
    bool skipped() const { return written_ == SlotsWritten::Idle && !inSlot_; }

    template <class Slot>
    bool written(const Slot& slot) const {
        if (written_ == SlotsWritten::Live) return slot.active != 0;
        static const Slot empty{};
        // Compares raw bytes with a value-initialised slot, so any differing byte makes an idle
        // slot count as holding something, even a -0.0.
        return slot.active == 0 && std::memcmp(&slot, &empty, sizeof slot) != 0;
    }

    template <std::integral I>
    void value(I x) {
        json_.integer(x);
    }
    void value(double x) { json_.number(x); }
    // Scale is a class and would also fit the Record overload below; being no template, this one
    // wins, and a Scale comes out as a plain number.
    void value(Scale s) { json_.number(s.value()); }

    template <class T, size_t N>
    void value(const T (&array)[N]) {
        json_.beginArray();
        for (const T& element : array) value(element);
        json_.endArray();
    }

    template <class Record>
    requires std::is_class_v<Record>
    void value(const Record& record) {
        json_.beginObject();
        visitFields(record, *this);
        json_.endObject();
    }

    template <class T>
    void liveSlotArray(std::string_view name, const T& x, std::span<const char* const> outerKeys) {
        static_assert(kSlotIndices<T> <= kMaxSlotIndices);
        // Not guarded by skipped(): the key appears in both modes, with an empty array when no
        // slot qualifies.
        json_.key(name);
        json_.beginArray();
        SlotPlace place{};
        liveSlots(x, outerKeys, place, 0);
        json_.endArray();
    }

    template <class T, size_t N>
    void liveSlots(const T (&array)[N], std::span<const char* const> outerKeys, SlotPlace& place,
                   size_t depth) {
        for (size_t i = 0; i < N; ++i) {
            // Deeper levels overwrite only their own entries, so the outer indices stay valid for
            // every slot below.
            place[depth] = static_cast<int>(i);
            liveSlots(array[i], outerKeys, place, depth + 1);
        }
    }

    void liveSlots(const BulletPool& pool, std::span<const char* const> outerKeys, SlotPlace& place,
                   size_t depth) {
        // Depth is not raised here; the pool's slots array adds the level.
        liveSlots(pool.slots, outerKeys, place, depth);
    }

    template <class Slot>
    requires std::is_class_v<Slot>
    void liveSlots(const Slot& slot, std::span<const char* const> outerKeys, const SlotPlace& place,
                   size_t depth) {
        if (!written(slot)) return;
        json_.beginObject();
        for (size_t level = 0; level < outerKeys.size(); ++level) {
            json_.key(outerKeys[level]);
            json_.integer(place[level]);
        }
        json_.key("slot");
        // The last index filled is the slot number: slot 5 of enemyBullets[2] starts with
        // "pool":2,"slot":5.
        json_.integer(place[depth - 1]);
        // Lets the slot's own fields past skipped() in Idle mode; cleared afterwards so that later
        // fields outside the slots are dropped again.
        inSlot_ = true;
        visitFields(slot, *this);
        inSlot_ = false;
        json_.endObject();
    }

    JsonWriter& json_;
    SlotsWritten written_;
    bool inSlot_ = false;
};

void writeJson(const GameState& g, std::ostream& out, SlotsWritten written) {
    JsonWriter json(out);
    JsonFieldWriter fields(json, written);
    json.beginObject();
    visitFields(g, fields);
    json.endObject();
    out.put('\n');
}

}  // namespace

void writeStateJson(const GameState& g, std::ostream& out) {
    writeJson(g, out, SlotsWritten::Live);
}

void writeIdleSlotsJson(const GameState& g, std::ostream& out) {
    writeJson(g, out, SlotsWritten::Idle);
}

}  // namespace orv
