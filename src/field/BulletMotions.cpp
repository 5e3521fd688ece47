#include "field/BulletMotions.h"

#include <cmath>
#include <iterator>

#include "field/Enemies.h"

namespace orv {
namespace {

void stepBy(Bullet& b, double vx, double vy, double factor) {
    b.stepX = vx * factor;
    b.stepY = vy * factor;
}

void stop(Bullet& b) {
    b.stepX = 0;
    b.stepY = 0;
}

void aimAt(Bullet& b, double x, double y) {
    b.dirX = x - b.x;
    b.dirY = y - b.y;
}

// 0: along its heading (which a volley's staging write can turn), fast for 20 frames.
void slowingHeading(Bullet& b, int t, const AimPoints&) {
    b.speed = t < 20 ? 4 : 2;
    stepBy(b, std::cos(b.angle), std::sin(b.angle), b.speed);
}

// 1: along its direction, fast for 20 frames.
void slowingRing(Bullet& b, int t, const AimPoints&) {
    b.speed = t < 20 ? 4 : 2;
    stepAlongDir(b);
}

// 2: out for 40 frames, then one re-aim at the heroine at 5 pixels a frame. The bullet is drawn
// along its new course. Were it exactly on her centre, it leaves to the right as an aimed shot
// with nothing to aim at does.
void reaimOnce(Bullet& b, int t, const AimPoints& aim) {
    if (t < 40) {
        b.speed = 3;
        stepAlongDir(b);
    } else if (t == 40) {
        b.speed = 5;
        aimAt(b, aim.centreX, aim.centreY);
        const double d = std::sqrt(b.dirX * b.dirX + b.dirY * b.dirY);
        b.angle = std::atan2(b.dirY, b.dirX);
        if (d == 0) {
            stepBy(b, 1, 0, 5);
        } else {
            b.stepX = b.dirX / d * 5;
            b.stepY = b.dirY / d * 5;
        }
    }
}

// 3: along its direction at 3.
void steady(Bullet& b, int, const AimPoints&) {
    b.speed = 3;
    stepAlongDir(b);
}

// 4: out fast, a rest, then sideways along its turn.
void burstRestTurn(Bullet& b, int t, const AimPoints&) {
    if (t < 10) {
        b.speed = 9;
        stepAlongDir(b);
    } else if (t == 10) {
        stop(b);
    } else if (t >= 100) {
        b.speed = 3;
        b.angle = std::atan2(b.turnY, b.turnX);
        stepBy(b, b.turnX, b.turnY, 3);
    }
}

// 5: out, watching the heroine from 50 to 79, then fast toward where she was.
void trackThenDash(Bullet& b, int t, const AimPoints& aim) {
    if (t < 50) {
        b.speed = 3;
        stepAlongHeading(b);
    } else if (t < 80) {
        aimAt(b, aim.centreX, aim.centreY);
    } else {
        b.speed = 7;
        stepAlongHeading(b);
    }
}

// 6: out, then back the way it came.
void outAndBack(Bullet& b, int t, const AimPoints&) {
    if (t < 150) {
        b.speed = 3;
        stepAlongDir(b);
    } else if (t == 150) {
        b.dirX = -b.dirX;
        b.dirY = -b.dirY;
        stepBy(b, b.dirX, b.dirY, b.speed);
    }
}

// 7: out, then steering toward the heroine with a limited turn until 250.
void homing(Bullet& b, int t, const AimPoints& aim) {
    if (t < 70) {
        b.speed = 4;
        stepAlongDir(b);
    } else if (t < 250) {
        b.angle = std::atan2(b.dirY, b.dirX);
        if (aim.centreX < b.x && b.dirX > -3) b.dirX -= 0.1;
        if (aim.centreX > b.x && b.dirX < 3) b.dirX += 0.1;
        if (aim.centreY < b.y && b.dirY > -3) b.dirY -= 0.1;
        if (aim.centreY > b.y && b.dirY < 3) b.dirY += 0.1;
        stepBy(b, b.dirX, b.dirY, 1);
    }
}

// 8: spinning; out, back, sideways, then drifting the other way.
void spinningReturn(Bullet& b, int t, const AimPoints&) {
    b.angle += 0.1;
    if (t < 240) {
        b.speed = 3;
        stepBy(b, b.dirX, b.dirY, 3);
    } else if (t == 240) {
        b.dirX = -b.dirX;
        b.dirY = -b.dirY;
        b.speed = 3;
        stepBy(b, b.dirX, b.dirY, 3);
    } else if (t == 400) {
        b.speed = 2;
        stepBy(b, b.turnX, b.turnY, 2);
    } else if (t == 700) {
        stepBy(b, b.turnX, b.turnY, -1);
    }
}

// 9: spinning; out at its own speed, a rest, then along its turn.
void spinningPause(Bullet& b, int t, const AimPoints&) {
    b.angle += 0.1;
    if (t < 30) {
        stepBy(b, b.dirX, b.dirY, b.speed);
    } else if (t == 30) {
        stop(b);
    } else if (t >= 80) {
        b.speed = 3;
        stepBy(b, b.turnX, b.turnY, 3);
    }
}

// 10: along its direction at 3.
void straight(Bullet& b, int, const AimPoints&) {
    b.speed = 3;
    stepBy(b, b.dirX, b.dirY, 3);
}

// 11: out fast, turning to face the heroine from 50 to 99, then fast toward that point.
void faceThenDash(Bullet& b, int t, const AimPoints& aim) {
    if (t < 50) {
        b.speed = 6;
        stepAlongHeading(b);
    } else if (t < 100) {
        aimAt(b, aim.upperX, aim.upperY);
        b.angle = std::atan2(b.dirY, b.dirX);
        b.speed = 6;
    } else if (t > 100) {
        stepAlongHeading(b);
    }
}

using Motion = void (*)(Bullet&, int, const AimPoints&);

// By motion kind 0..11.
constexpr Motion kMotions[] = {
    slowingHeading, slowingRing, reaimOnce,      steady,        burstRestTurn, trackThenDash,
    outAndBack,     homing,      spinningReturn, spinningPause, straight,      faceThenDash,
};

}  // namespace

AimPoints aimPoints(const GameState& g) {
    return {heroineCentreX(g), heroineCentreY(g), g.playerX + 18.0, g.playerY + 17.0};
}

void stepAlongDir(Bullet& bullet) {
    bullet.angle = std::atan2(bullet.dirY, bullet.dirX);
    stepBy(bullet, bullet.dirX, bullet.dirY, bullet.speed);
}

void stepAlongHeading(Bullet& bullet) {
    bullet.angle = std::atan2(bullet.dirY, bullet.dirX);
    stepBy(bullet, std::cos(bullet.angle), std::sin(bullet.angle), bullet.speed);
}

void applyBulletMotion(Bullet& bullet, const AimPoints& aim) {
    if (bullet.kind < 0 || bullet.kind >= static_cast<int32_t>(std::size(kMotions))) return;
    kMotions[bullet.kind](bullet, bullet.age, aim);
}

}  // namespace orv
