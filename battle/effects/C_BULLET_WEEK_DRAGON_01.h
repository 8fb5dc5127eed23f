#pragma once
// The week dragon's green shot and its skill shot: coloured by the dungeon.
#include "battle/effects/C_WEEK_DRAGON_SHOT.h"

class C_BULLET_WEEK_DRAGON_01 : public C_WEEK_DRAGON_SHOT {
public:
    void setBullet(float atk, int prop, int kind) override;
};
