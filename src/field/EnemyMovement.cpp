#include "field/EnemyMovement.h"

#include <climits>

namespace orv {
namespace {

// The left half of the playfield is x <= 275; a kind that depends on it looks every frame.
constexpr double kMiddleX = 275;

enum class Op { Keep, Set, Add };

struct Change {
    Op op;
    double value;
};

constexpr Change keep{Op::Keep, 0};
constexpr Change set(double value) {
    return {Op::Set, value};
}
constexpr Change add(double value) {
    return {Op::Add, value};
}

enum class Half { Either, Left, Right };

// From age `from` up to (not including) `to`, on the given half, the velocity changes so.
struct Phase {
    int32_t kind;
    int32_t from, to;
    Half half;
    Change x, y;
};

constexpr int32_t kOn = INT32_MAX;
using enum Half;

constexpr Phase kPhases[] = {
    // 1: down, then a swerve to the right, the left and the right again.
    {1, 0, 50, Either, set(0), set(2)},
    {1, 50, 80, Either, add(0.1), set(2)},
    {1, 80, 150, Either, add(-0.1), set(2)},
    {1, 150, kOn, Either, add(0.1), set(2)},
    // 2: the mirror of 1.
    {2, 0, 50, Either, set(0), set(2)},
    {2, 50, 80, Either, add(-0.1), set(2)},
    {2, 80, 150, Either, add(0.1), set(2)},
    {2, 150, kOn, Either, add(-0.1), set(2)},
    // 3 and 4: up from the bottom, bending right (3) or left (4).
    {3, 0, 30, Either, set(-2), set(-5)},
    {3, 30, kOn, Either, add(0.1), set(-5)},
    {4, 0, 30, Either, set(2), set(-5)},
    {4, 30, kOn, Either, add(-0.1), set(-5)},
    // 5: in from the top, a long stop, then off sideways away from the middle.
    {5, 0, 60, Either, set(0), set(5)},
    {5, 60, 300, Either, set(0), set(0)},
    {5, 300, kOn, Left, add(-0.3), set(1)},
    {5, 300, kOn, Right, add(0.3), set(1)},
    // 6 and 7: in from the side, then rising.
    {6, 0, 20, Either, set(3), set(0)},
    {6, 20, kOn, Either, set(3), add(-0.1)},
    {7, 0, 20, Either, set(-3), set(0)},
    {7, 20, kOn, Either, set(-3), add(-0.1)},
    // 8: toward the middle column, then rising around it.
    {8, 0, 20, Left, set(0.5), set(0)},
    {8, 20, kOn, Left, set(2), add(-0.05)},
    {8, 0, 20, Right, set(-0.5), set(0)},
    {8, 20, kOn, Right, set(-2), add(-0.05)},
    // 9: as 5 with a longer way in.
    {9, 0, 70, Either, set(0), set(5)},
    {9, 70, 300, Either, set(0), set(0)},
    {9, 300, kOn, Left, add(-0.3), set(1)},
    {9, 300, kOn, Right, add(0.3), set(1)},
    // 10: still, then rising toward the middle.
    {10, 0, 300, Either, set(0), set(0)},
    {10, 300, kOn, Left, set(1), add(-0.05)},
    {10, 300, kOn, Right, set(-1), add(-0.05)},
    // 11: in toward the middle, a stop, then rising.
    {11, 0, 50, Left, set(3), set(0)},
    {11, 0, 50, Right, set(-3), set(0)},
    {11, 50, 300, Either, set(0), set(0)},
    {11, 300, kOn, Either, keep, add(-0.05)},
    // 12: still while it fades in and out.
    {12, 0, kOn, Either, set(0), set(0)},
    // 13: falling faster, then slowing and rising; its first frame adds to the old fall speed.
    {13, 0, 1, Either, set(0), add(0.05)},
    {13, 1, 2, Either, set(0), set(0)},
    {13, 2, 80, Either, set(0), add(0.05)},
    {13, 80, kOn, Either, keep, add(-0.05)},
};

void apply(double& value, Change change) {
    if (change.op == Op::Set) value = change.value;
    if (change.op == Op::Add) value += change.value;
}

bool onHalf(Half half, double x) {
    if (half == Half::Left) return x <= kMiddleX;
    if (half == Half::Right) return x > kMiddleX;
    return true;
}

// Scale steps of the appearing enemies, in ten-thousandths.
constexpr int32_t kOne = 10000;
constexpr int32_t kGrowStep = 100;
constexpr int32_t kShrinkStep = 500;
constexpr int32_t kFadeStep = 100;

void grow(Scale& scale) {
    if (scale.tenThousandths < kOne) scale.tenThousandths += kGrowStep;
}

void shrink(Scale& scale) {
    if (scale.tenThousandths > kOne) scale.tenThousandths -= kShrinkStep;
}

// Kind 12 starts again from nothing, grows to full size, stays ready until 150 and fades away.
void fadeInAndOut(Enemy& enemy, int32_t t) {
    if (t == 1) enemy.scale = Scale{0};
    if (t < 150) {
        grow(enemy.scale);
    } else if (enemy.scale.tenThousandths > 0) {
        enemy.scale.tenThousandths -= kFadeStep;
    } else {
        enemy.active = 0;
    }
}

void applyScaleRule(Enemy& enemy, int32_t t) {
    switch (enemy.kind) {
        case 8:
        case 9:
            grow(enemy.scale);
            shrink(enemy.scale);
            break;
        case 10:
            grow(enemy.scale);
            break;
        case 12:
            fadeInAndOut(enemy, t);
            break;
        default:
            break;
    }
}

}  // namespace

void applyMovementKind(Enemy& enemy) {
    const int32_t t = enemy.age;
    applyScaleRule(enemy, t);
    for (const Phase& phase : kPhases) {
        if (phase.kind != enemy.kind || t < phase.from || t >= phase.to) continue;
        if (!onHalf(phase.half, enemy.x)) continue;
        apply(enemy.stepX, phase.x);
        apply(enemy.stepY, phase.y);
        return;
    }
}

}  // namespace orv
