#pragma once
// A quick falling body: a quarter-second drop close to the target and an orange burst.
#include "battle/effects/C_MON_FALLING_SKILL.h"

class C_MON_SKILL_04 : public C_MON_FALLING_SKILL {
protected:
    Look look() const override {
        return {"skill_img_basic.png", 5, 5, false, 25, 50, 0.25f, false, false,
                "images/skill/skill_03/skeleton", 0.25f, 20, 80, true};
    }
};
