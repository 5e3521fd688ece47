/*
 * Finds, claims and frees bullet slots while keeping liveEnd one past the last slot that may be
 * live.
 */
#include "field/BulletPool.h"

#include <algorithm>

namespace orv {

int findFreeSlot(const BulletPool& pool, int from) {
    for (int k = from; k < pool.liveEnd; ++k) {
        if (pool.slots[k].active != 1) return k;
    }
    // No gap was found, so the slot just past the live range is next, unless the pool ends there.
    const int end = std::max(from, pool.liveEnd);
    return end < kBulletPoolSize ? end : -1;
}

void claimSlot(BulletPool& pool, int slot) {
    pool.liveEnd = std::max(pool.liveEnd, slot + 1);
}

void freeAllSlots(BulletPool& pool) {
    for (int k = 0; k < pool.liveEnd; ++k) pool.slots[k].active = 0;
    pool.liveEnd = 0;
}

void trimLiveEnd(BulletPool& pool) {
    while (pool.liveEnd > 0 && pool.slots[pool.liveEnd - 1].active == 0) --pool.liveEnd;
}

}  // namespace orv
