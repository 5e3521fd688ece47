/*
 * Handles the single falling item and the small pickups that destroyed enemies release. The item
 * waits in one shared slot, filled from itemDrop and emptied when the heroine reaches it. Pickups
 * live in a group per enemy slot, fly with a fixed step and end when collected or out of the area.
 */
#include "field/Items.h"

#include <cmath>

#include "field/Player.h"

namespace orv {

namespace {

constexpr int kItemReach = 40;          // box half-size around the heroine's centre
// The reach is a little over 19 pixels: 19 squared is 361 and counts, 20 squared is 400 and does
// not.
constexpr double kPowerUpReach2 = 375;  // squared distance below which a pickup is collected
constexpr int kPowerUpsPerEnemy = 3;

enum ItemType { ITEM_HEART = 0, ITEM_TALISMAN = 1 };

bool outOfArea(const PowerUp& p) {
    return p.x <= -50 || p.x >= 600 || p.y <= -50 || p.y >= 650;
}

}  // namespace

void dropItem(GameState& g) {
    // An item still on its way is not replaced; the new drop is lost.
    if (g.item.active) return;
    g.item.x = g.itemDrop.x;
    g.item.y = g.itemDrop.y;
    g.item.type = g.itemDrop.type;
    g.item.active = 1;
}

void moveItem(GameState& g, Platform& platform) {
    Item& item = g.item;
    if (!item.active) return;
    platform.setBlend(BLEND_ALPHA, 256);
    if (item.type == ITEM_HEART) {
        platform.drawImage(static_cast<int>(item.x), static_cast<int>(item.y), g.heartItemImage,
                           true);
    } else if (item.type == ITEM_TALISMAN) {
        platform.drawImage(static_cast<int>(item.x), static_cast<int>(item.y), g.talismanItemImage,
                           true);
    }
    item.y += 1;
}

void pickUpItem(GameState& g, Platform& platform) {
    Item& item = g.item;
    if (!item.active) return;
    // The edges count: an item exactly 40 pixels away on both axes is picked up.
    if (std::fabs(item.x - (g.playerX + kPlayerCentreX)) > kItemReach ||
        std::fabs(item.y - (g.playerY + kPlayerCentreY)) > kItemReach) {
        return;
    }
    if (item.type == ITEM_HEART) g.hearts += 1;
    if (item.type == ITEM_TALISMAN) g.talismans += 1;
    platform.playSound(g.seHandles[SE_PICKUP], PlayType::Once);
    item.active = 0;
}

void releasePowerUps(GameState& g, Platform& platform, int enemySlot) {
    const Enemy& enemy = g.enemies[enemySlot];
    for (int j = 0; j < kPowerUpsPerEnemy; ++j) {
        PowerUp& p = g.powerUps[enemySlot][j];
        // A pickup still flying from an earlier enemy in this slot keeps its course, so fewer than
        // three may be released.
        if (p.active) continue;
        p.x = enemy.x;
        p.y = enemy.y;
        p.dx = platform.random(2);
        p.dy = platform.random(2);
        p.flip = platform.random(1);
        // Unflipped pickups fly up and to the left; none stands still vertically.
        if (p.flip == 0) {
            p.dx = -p.dx;
            p.dy = -p.dy;
        }
        // Done after the flip, so a zero becomes one pixel downward either way. With no step at
        // all a pickup would never leave the area and would hold its slot until collected.
        if (p.dy == 0) p.dy = 1;
        p.active = 1;
    }
}

void movePowerUps(GameState& g, Platform& platform) {
    // Four pictures of four frames each: counter 23 gives 7 / 4, picture 1.
    const int animFrame = g.frameCounter % 16 / 4;
    for (PowerUp(&group)[5] : g.powerUps) {
        for (int j = 0; j < kPowerUpsPerEnemy; ++j) {
            PowerUp& p = group[j];
            if (!p.active) continue;
            platform.setBlend(BLEND_ALPHA, 255);
            platform.drawRotated(static_cast<int>(p.x), static_cast<int>(p.y), 1.0, 0.0,
                                 g.upImages[p.animFrame], true, false);
            p.x += p.dx;
            p.y += p.dy;
            if (outOfArea(p)) p.active = 0;
        }
        // Set after drawing and for free slots too, so the new picture shows on the next pass and
        // a newly released pickup starts in step with the others.
        for (int j = 0; j < kPowerUpsPerEnemy; ++j) group[j].animFrame = animFrame;
    }
}

void collectPowerUps(GameState& g, Platform& platform) {
    const double cx = g.playerX + kPlayerCentreX;
    const double cy = g.playerY + kPlayerCentreY;
    for (PowerUp(&group)[5] : g.powerUps) {
        for (int j = 0; j < kPowerUpsPerEnemy; ++j) {
            PowerUp& p = group[j];
            if (!p.active) continue;
            const double dx = cx - p.x;
            const double dy = cy - p.y;
            if (dx * dx + dy * dy >= kPowerUpReach2) continue;
            platform.playSound(g.seHandles[SE_SMALL_PICKUP], PlayType::Once);
            g.power += 1;
            g.score += 100;
            p.active = 0;
        }
    }
}

}  // namespace orv
