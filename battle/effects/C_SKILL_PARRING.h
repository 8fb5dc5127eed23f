#pragma once
// The parry counter (hero skill 100): the slash a hero throws back when its parry meets a boss
// projectile. Half a second after the cast a fire slash runs 230 px ahead along the ground with a
// short-lived damage area; the counter strikes only through that area.
#include "battle/effects/C_CARD_SKILL.h"

class C_SKILL_PARRING : public C_CARD_SKILL {
public:
    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
};
