#pragma once

#include "platform/Platform.h"
#include "state/GameState.h"

namespace orv {

// One volley fired into the boss pool. Member j stages its angle in slot j (whatever that slot
// holds: a live bullet there takes the value), then takes the lowest free slot of the pool.
class BossVolley {
  public:
    BossVolley(GameState& g, Platform& platform) : g_(g), platform_(platform) {}

    // Write `a` into the angle (or angle2) field of slot `member` and return it.
    double stageAngle(int member, double a);
    double stageAngle2(int member, double a);

    // The lowest slot whose active is not 1, with the firing sound; -1 when the pool is full and
    // the member is dropped. The caller fills and activates the slot.
    int place();

  private:
    GameState& g_;
    Platform& platform_;
    // Slots below this were live when the previous member was placed; a volley frees none.
    int searchFrom_ = 0;
};

// Slot `target` starts at the boss, heading along the angle staged in slot `source`, and goes
// live. Nothing else of it is touched.
void aimFromSlot(GameState& g, int source, int target);

// A pinwheel bullet: from the boss along angle `a`, turning later at a right angle to it, one way
// for even members and the other way for odd ones. The caller sets its kind and goes live.
void launchPinwheelBullet(GameState& g, Bullet& bullet, int member, double a);

}  // namespace orv
