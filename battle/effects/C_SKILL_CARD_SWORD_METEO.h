#pragma once
// Sword meteor (hero skill 20): a sword that falls near the town-lobby heroes every 20 s,
// striking the monsters in its box three times (0.3, 0.6 and 0.7 s).
#include "battle/effects/C_CARD_SKILL.h"

class C_SKILL_CARD_SWORD_METEO : public C_CARD_SKILL {
public:
    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
    void setEffect();
};
