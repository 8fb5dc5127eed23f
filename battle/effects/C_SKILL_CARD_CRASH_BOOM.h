#pragma once
// Crash boom (hero skill 21, legendary card 4): an explosion where a monster died, striking the
// monsters in its box 0.8 s later.
#include "battle/effects/C_CARD_SKILL.h"

class C_SKILL_CARD_CRASH_BOOM : public C_CARD_SKILL {
public:
    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
    void setEffect();
};
