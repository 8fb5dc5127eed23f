#pragma once
// The week dragon's blue shot, fired in threes.
#include "battle/effects/C_WEEK_DRAGON_SHOT.h"

class C_BULLET_WEEK_DRAGON_02 : public C_WEEK_DRAGON_SHOT {
public:
    void setBullet(float atk, int prop, int kind) override;
};
