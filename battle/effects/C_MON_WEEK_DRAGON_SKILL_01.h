#pragma once
// The week dragon's strike area: its warning shows from the start and plays once the delay has
// passed; the strike shows the dungeon-coloured impact and hits once.
#include "battle/effects/C_MON_SKILL.h"

class C_MON_WEEK_DRAGON_SKILL_01 : public C_MON_SKILL {
public:
    void setSkill(float damage) override { m_dDamage = damage; }
    void setSkill(float damage, eng::Sprite* sprite) override;
    void setSkill(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position, float delay,
                  int hitMode, bool isRect, float width, float height, float diameter, bool facingRight) override;
    void setDelete() override;
    void collison() override;
    // A plain further hit and the hiding of the impact; the strike schedules neither.
    void setAttackAdd() { strike(); }
    void setViewClose();
};
