#include "stage/FieldStep.h"

#include <iterator>

#include "field/Enemies.h"
#include "field/Items.h"
#include "stage/SpawnScripts.h"

namespace orv {
namespace {

struct FormValues {
    int32_t hp;
    int32_t points;
};

// Hit points and score value by enemy form.
constexpr FormValues kForms[] = {{3, 200}, {6, 350}, {9, 450}, {12, 500}, {15, 750}, {13, 450}};
constexpr int32_t kFormCount = std::size(kForms);

}  // namespace

void runFieldStep(GameState& g, Platform& platform) {
    runScriptStep(g);
    moveItem(g, platform);
    moveEnemies(g, platform);
    animateEnemies(g);
    resolveFieldCollisions(g, platform);
}

// The new enemy keeps its slot's velocity, volley countdown, flash, explosion and sprite.
void spawnEnemy(GameState& g) {
    for (Enemy& enemy : g.enemies) {
        if (enemy.active == 1) continue;
        const SpawnTemplate& t = g.spawnTemplate;
        enemy.form = t.form;
        enemy.kind = t.kind;
        enemy.scale = t.scale;
        enemy.bulletImage = t.bulletImage;
        enemy.pattern = t.pattern;
        enemy.age = 0;
        if (t.form >= 0 && t.form < kFormCount) {
            enemy.hp = kForms[t.form].hp;
            enemy.points = kForms[t.form].points;
        }
        enemy.x = t.x;
        enemy.y = t.y;
        enemy.active = 1;
        return;
    }
}

}  // namespace orv
