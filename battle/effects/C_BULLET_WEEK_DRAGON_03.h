#pragma once
// The week dragon's red shot, fired in a fan of eight.
#include "battle/effects/C_WEEK_DRAGON_SHOT.h"

class C_BULLET_WEEK_DRAGON_03 : public C_WEEK_DRAGON_SHOT {
public:
    void setBullet(float atk, int prop, int kind) override;
};
