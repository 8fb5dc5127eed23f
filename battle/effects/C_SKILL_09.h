#pragma once
// The warrior's healing light: at once, its caster's side gains HP (mode 1 the hero side, mode 0
// the monster side of an arena opponent), with a red glow on the hero or on each opponent. It
// leaves nothing to remove: the registry clears it with the battle.
#include "battle/effects/C_HERO_SKILL.h"

class C_SKILL_09 : public C_HERO_SKILL {
public:
    using C_HERO_SKILL::setSkill;
    // Layer, skill type, attack, caster position, delay, extra value, mode, level.
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float delay, int extra, int mode,
                  int level) override;
    void collison() override;

private:
    // The glow and its sparkles on a unit's hit box, turned by `sx`.
    static void glow(C_UNIT* u, float sx);
};
