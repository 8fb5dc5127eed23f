#pragma once
// The week dragon's dark shot: it homes on the hero.
#include "battle/effects/C_WEEK_DRAGON_SHOT.h"

class C_BULLET_WEEK_DRAGON_05 : public C_WEEK_DRAGON_SHOT {
public:
    void setBullet(float atk, int prop, int kind) override;
};
