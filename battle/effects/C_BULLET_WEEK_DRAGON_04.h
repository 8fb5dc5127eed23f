#pragma once
// The week dragon's light shot: it homes on the hero.
#include "battle/effects/C_WEEK_DRAGON_SHOT.h"

class C_BULLET_WEEK_DRAGON_04 : public C_WEEK_DRAGON_SHOT {
public:
    void setBullet(float atk, int prop, int kind) override;
};
