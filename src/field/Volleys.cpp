#include "field/Volleys.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "field/BulletPool.h"
#include "field/Enemies.h"

namespace orv {
namespace {

constexpr double kPi = std::numbers::pi;

// How a volley member's bullet is set up in the slot it takes.
enum class Placement {
    Aimed,          // at the heroine's centre; no staging
    Launch,         // launchFromSlot
    LaunchFacing,   // launchFromSlot, heading along its direction
    LaunchTurning,  // launchFromSlot, with a turn a quarter circle to the side
    SpeedPairs,     // from the staging cell, at 3 and 6 alternately, with a turn
    FromCell,       // from the staging cell, heading along its direction
};

// Member j's angle is (2 pi / divisions) j + offset + ageTurn x the enemy's age.
struct Pattern {
    int members;
    int divisions;
    double offset;
    double ageTurn;
    Placement placement;
    int32_t kind;
    int32_t reload;
};

constexpr Pattern kPatterns[] = {
    {1, 1, 0, 0, Placement::Aimed, 0, 40},
    {16, 16, 0, 0, Placement::Launch, 1, 50},
    {16, 16, 0, 0, Placement::LaunchFacing, 2, 100},
    {16, 16, 0, 0.01, Placement::Launch, 3, 10},
    {16, 16, 0, -0.01, Placement::Launch, 3, 10},
    {70, 70, 0, 0, Placement::LaunchTurning, 4, 10},
    {9, 16, 0, 0, Placement::LaunchFacing, 5, 15},  // the lower half circle
    {24, 24, 0, 0.01, Placement::Launch, 6, 70},
    {8, 8, 0, 0, Placement::LaunchFacing, 7, 50},
    {32, 32, 0, 0.01, Placement::LaunchTurning, 8, 50},
    {10, 10, kPi / 2, 0, Placement::SpeedPairs, 9, 200},
    {100, 125, kPi / 3, 0.01, Placement::FromCell, 10, 10},
    {16, 145, kPi / 2, 0.01, Placement::FromCell, 11, 2},
};

constexpr int kBulletImageCount = 10;

// The picture an enemy's bullets start with, or none for an index outside the ten pictures.
const ImageHandle* bulletPicture(const GameState& g, const Enemy& enemy) {
    if (enemy.bulletImage < 0 || enemy.bulletImage >= kBulletImageCount) return nullptr;
    return &g.bulletImages[enemy.bulletImage];
}

void prepareSlot(Bullet& slot, const ImageHandle* picture) {
    slot.age = 0;
    if (picture) slot.imageHandle = *picture;
}

double memberAngle(const Pattern& p, int j, int32_t enemyAge) {
    return (2 * kPi / p.divisions) * j + p.offset + p.ageTurn * enemyAge;
}

// Neighbours turn in opposite senses: even members a quarter circle clockwise, odd ones back.
void setTurn(Bullet& b, double angle, int j) {
    const double turn = j % 2 == 0 ? angle + kPi / 2 : angle - kPi / 2;
    b.turnX = std::cos(turn);
    b.turnY = std::sin(turn);
}

void fromEnemy(Bullet& b, const Enemy& enemy) {
    b.x = enemy.x;
    b.y = enemy.y;
}

void place(const Pattern& p, const GameState& g, BulletPool& pool, const Enemy& enemy, int s, int j,
           double angle) {
    Bullet& b = pool.slots[s];
    switch (p.placement) {
        case Placement::Aimed:
            fromEnemy(b, enemy);
            b.dirX = heroineCentreX(g) - b.x;
            b.dirY = heroineCentreY(g) - b.y;
            b.angle = std::atan2(b.dirY, b.dirX);
            b.active = 1;
            break;
        case Placement::Launch:
            launchFromSlot(pool, enemy, s, j);
            break;
        case Placement::LaunchFacing:
            launchFromSlot(pool, enemy, s, j);
            b.angle = std::atan2(b.dirY, b.dirX);
            break;
        case Placement::LaunchTurning:
            launchFromSlot(pool, enemy, s, j);
            setTurn(b, angle, j);
            break;
        case Placement::SpeedPairs: {
            const double staged = pool.slots[j].angle;
            fromEnemy(b, enemy);
            b.speed = j % 2 == 0 ? 3 : 6;
            setTurn(b, staged, j);
            b.dirX = std::cos(staged);
            b.dirY = std::sin(staged);
            b.active = 1;
            break;
        }
        case Placement::FromCell: {
            const double staged = pool.slots[j].angle;
            fromEnemy(b, enemy);
            b.dirX = std::cos(staged);
            b.dirY = std::sin(staged);
            b.angle = std::atan2(b.dirY, b.dirX);
            b.active = 1;
            break;
        }
    }
    b.kind = p.kind;
}

}  // namespace

// Of a free slot nothing reads `age` or `imageHandle` until a volley takes it: the bullet pass and
// the hit tests skip free slots, a staging write touches only `angle`, and the talisman bomb and
// the stage restart write only `active`. A volley takes a slot only for a ready enemy, whose pool
// is prepared earlier in the same frame. So only the live range is prepared here, and a slot
// beyond it is given the same two values when a volley takes it. (An enemy with no picture would
// leave such a slot with the picture it had when it was last live, instead of the one another
// enemy's preparation gave it since; the stage scripts give every enemy a picture.)
void prepareFreeSlots(GameState& g) {
    for (int i = 0; i < kEnemySlots; ++i) {
        const Enemy& enemy = g.enemies[i];
        if (!isReady(enemy)) continue;
        const ImageHandle* picture = bulletPicture(g, enemy);
        BulletPool& pool = g.enemyBullets[i];
        for (int k = 0; k < pool.liveEnd; ++k) {
            if (pool.slots[k].active != 1) prepareSlot(pool.slots[k], picture);
        }
    }
}

void launchFromSlot(BulletPool& pool, const Enemy& enemy, int k, int j) {
    Bullet& b = pool.slots[k];
    fromEnemy(b, enemy);
    b.dirX = std::cos(pool.slots[j].angle);
    b.dirY = std::sin(pool.slots[j].angle);
    b.active = 1;
}

int fireVolley(GameState& g, Platform& platform, int enemySlot) {
    const Enemy& enemy = g.enemies[enemySlot];
    if (enemy.pattern < 0 || enemy.pattern >= static_cast<int32_t>(std::size(kPatterns))) {
        return -1;
    }
    const Pattern& p = kPatterns[enemy.pattern];
    BulletPool& pool = g.enemyBullets[enemySlot];
    // No slot is freed while a volley is placed, so each search starts after the last find.
    int searchFrom = 0;
    for (int j = 0; j < p.members; ++j) {
        const double angle = memberAngle(p, j, enemy.age);
        // The staging cell: slot j takes the angle whatever it holds, live bullet or free slot.
        if (p.placement != Placement::Aimed) pool.slots[j].angle = angle;
        const int s = findFreeSlot(pool, searchFrom);
        if (s < 0) continue;
        claimSlot(pool, s);
        prepareSlot(pool.slots[s], bulletPicture(g, enemy));
        searchFrom = s + 1;
        platform.playSound(g.seHandles[SE_ENEMY_FIRE], PlayType::Once);
        place(p, g, pool, enemy, s, j, angle);
    }
    return p.reload;
}

}  // namespace orv
