#pragma once
// A boss bolt the hero could send back (nothing in play makes it): it strikes monsters when moved by its creator.
#include "battle/effects/C_BULLET.h"

class C_BULLET_PARRING : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;
};
