#pragma once
// A falling red shard that strikes once where it lands.
#include "battle/effects/C_MON_FALLING_SKILL.h"

class C_MON_SKILL_05 : public C_MON_FALLING_SKILL {
protected:
    Look look() const override {
        return {"skill_ice.png", -5, 5, true, 50, 150, 0.5f, true, true,
                "images/skill/effect_smoke/skeleton", 0.15f, 0, 90, false};
    }
};
