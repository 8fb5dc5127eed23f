#pragma once
// The plain monster strike area: invisible, it moves into place during one second after its
// delay, strikes once (hit modes 0 and 1), shakes the screen and removes itself 2.5 s later.
#include "battle/effects/C_MON_SKILL.h"

class C_MON_SKILL_01 : public C_MON_SKILL {
public:
    void setSkill(float damage) override { m_dDamage = damage; }
    void setSkill(float damage, eng::Sprite* sprite) override;
    void setSkill(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position, float delay,
                  int hitMode, bool isRect, float width, float height, float diameter, bool facingRight) override;
    void setDelete() override;
    void collison() override;
};
