#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// age := 0 and the enemy's bullet picture in every free slot of each ready enemy's pool.
void prepareFreeSlots(GameState& g);

// Slot k of the pool leaves from the enemy's centre along the angle staged in slot j.
void launchFromSlot(BulletPool& pool, const Enemy& enemy, int k, int j);

// Fires the volley of the enemy's firing pattern from its pool. Returns the pattern's reload, or
// -1 for a pattern that does not exist (nothing is fired).
int fireVolley(GameState& g, Platform& platform, int enemySlot);

}  // namespace orv
