#include <gtest/gtest.h>

#include "EnemyFieldFixture.h"

namespace orv::test {
namespace {

class HeroineHitsOff : public FieldFixture {};

// The switch a whole-game bot test turns on: nothing that touches the heroine costs a heart.
TEST_F(HeroineHitsOff, NeitherBulletsNorEnemiesHurtWhileOn) {
    for (const int switchOn : {0, 1}) {
        SCOPED_TRACE(switchOn ? "switch on" : "switch off");
        clearField();
        g.heroineHitsOff = switchOn;
        g.hearts = 0;
        g.invulnerableFrames = 0;
        g.playerX = 100;
        placeEnemy(1, 100 + 19, 500 + 28);      // on the heroine
        placeBullet(0, 0, 250 + 19, 500 + 28);  // where a hit sends her
        runFrames(1);

        EXPECT_EQ(g.hearts, switchOn ? 0 : -2);
        EXPECT_EQ(g.playerX, switchOn ? 100 : 250);
        EXPECT_EQ(soundsOf("SE\\miko_atari.ogg"), switchOn ? 0 : 2);
        EXPECT_EQ(g.gameOverActive, switchOn ? 0 : 1);
        g.hearts = 3;
        g.gameOverActive = 0;
    }
}

}  // namespace
}  // namespace orv::test
