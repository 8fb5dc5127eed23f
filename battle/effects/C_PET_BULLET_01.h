#pragma once
// The pet's shot: it flies by its angle at 500 px/s and strikes the first monster it meets.
#include "battle/effects/C_BULLET.h"

class C_PET_BULLET_01 : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;
};
