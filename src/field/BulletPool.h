#pragma once

#include "state/GameState.h"

namespace orv {

// Helpers over a BulletPool that keep `liveEnd` right, so that every pass can stop there and
// still give the results of a scan over all 9000 slots.
//
// A slot becomes live only through findFreeSlot + claimSlot, and findFreeSlot never returns a
// slot above `liveEnd`: the live range grows one slot at a time at its end.

// The lowest slot from `from` on whose `active` is not 1, or -1 when the pool is full. A volley
// may start each search after its previous find, since no slot is freed while it places bullets.
int findFreeSlot(const BulletPool& pool, int from = 0);

// Call on the slot findFreeSlot gave, before making it live.
void claimSlot(BulletPool& pool, int slot);

// active := 0 in every slot (talisman bomb, stage restart); every other field is kept.
void freeAllSlots(BulletPool& pool);

// Lowers `liveEnd` past the free slots at the end of the live range.
void trimLiveEnd(BulletPool& pool);

// Visits every slot whose `active` is not 0, in slot order, then trims `liveEnd`. A bullet placed
// during the pass at the end of the pool is visited in the same pass, as in a full scan.
template <class Visit>
void forEachLiveSlot(BulletPool& pool, Visit visit) {
    for (int k = 0; k < pool.liveEnd; ++k) {
        if (pool.slots[k].active != 0) visit(pool.slots[k]);
    }
    trimLiveEnd(pool);
}

template <class Visit>
void forEachLiveSlot(const BulletPool& pool, Visit visit) {
    for (int k = 0; k < pool.liveEnd; ++k) {
        if (pool.slots[k].active != 0) visit(pool.slots[k]);
    }
}

}  // namespace orv
