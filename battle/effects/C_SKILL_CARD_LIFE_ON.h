#pragma once
// Life on (hero skill 22, legendary card 3): the blast around a hero that rose again after its
// death, striking the monsters in a 440 x 110 box around it 1.1 s later.
#include "battle/effects/C_CARD_SKILL.h"

class C_SKILL_CARD_LIFE_ON : public C_CARD_SKILL {
public:
    C_SKILL_CARD_LIFE_ON() { m_isStrikeAtOnce = true; }
    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
};
