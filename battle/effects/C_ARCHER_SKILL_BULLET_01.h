#pragma once
// The single-strike arrow of archer skills 0, 1, 3 and 12 (projectile type 2001). Its strike
// leaves the monster's arrow guard as it is; with kind 1003 it explodes where it ends and strikes
// every monster inside the enlarged blast.
#include "battle/effects/C_ARCHER_ARROW.h"

class C_ARCHER_SKILL_BULLET_01 : public C_ARCHER_ARROW {
public:
    void setBullet(float atk, int prop, int kind) override;
    void setHitAnimation() override;

protected:
    bool guardFlag() const override { return true; }
};
