#pragma once

#include <cstdint>
#include <vector>

#include "support/BossFixture.h"

namespace orv::test {

// A battle with the fourth or fifth boss, which steer by a velocity.
class LateBossFixture : public BossFixture {
  protected:
    // The boss still at (x, y) with nothing in flight.
    void bossAtRest(double x, double y) {
        clearBossBullets(g);
        g.bossX = x;
        g.bossY = y;
        g.bossStepX = 0;
        g.bossStepY = 0;
    }

    // Slots holding a live bullet of motion `kind`, in slot order.
    std::vector<int> liveSlotsOfKind(int32_t kind) const {
        std::vector<int> slots;
        for (int s = 0; s < kBulletPoolSize; ++s) {
            const Bullet& b = g.bossBullets.slots[s];
            if (b.active == 1 && b.kind == kind) slots.push_back(s);
        }
        return slots;
    }
};

}  // namespace orv::test
