#include "stage/BulletPool.h"

#include <algorithm>

namespace orv {

int findFreeSlot(const BulletPool& pool, int from) {
    for (int k = from; k < pool.liveEnd; ++k) {
        if (pool.slots[k].active != 1) return k;
    }
    const int end = std::max(from, pool.liveEnd);
    return end < kBulletPoolSize ? end : -1;
}

void claimSlot(BulletPool& pool, int slot) {
    // Every free slot from restFrom on holds, as far as anyone can tell, what the last
    // preparation wrote: the slot gets those values now, the first time they can be seen.
    if (slot >= pool.restFrom) {
        pool.slots[slot].age = 0;
        pool.slots[slot].imageHandle = pool.restImage;
        pool.restFrom = slot + 1;
    }
    pool.liveEnd = std::max(pool.liveEnd, slot + 1);
}

void prepareFreeSlots(BulletPool& pool, const ImageHandle* image) {
    // Slots below restFrom hold their own values and are written now. The rest of the pool (all
    // free, none of them read before claimSlot) gets the same two values lazily. Only free
    // slots' age and picture are written here, and of a free slot nothing reads them until it is
    // taken again: the bullet pass and the hit tests skip free slots, a volley's staging write
    // touches only `angle`, and the talisman bomb and the stage restart write only `active`.
    for (int k = 0; k < pool.restFrom; ++k) {
        Bullet& slot = pool.slots[k];
        if (slot.active == 1) continue;
        slot.age = 0;
        if (image) slot.imageHandle = *image;
    }
    if (image) {
        // The slots between liveEnd and restFrom now hold the rest's values: the rest can begin
        // at liveEnd again.
        pool.restImage = *image;
        pool.restFrom = pool.liveEnd;
    }
}

void freeAllSlots(BulletPool& pool) {
    for (int k = 0; k < pool.liveEnd; ++k) pool.slots[k].active = 0;
    pool.liveEnd = 0;
}

void trimLiveEnd(BulletPool& pool) {
    while (pool.liveEnd > 0 && pool.slots[pool.liveEnd - 1].active == 0) --pool.liveEnd;
}

}  // namespace orv
