#pragma once
// The stage bosses' strike area: laid like the plain area but with a (hidden) warning, and struck
// by a table of (monster id, hit type): an impact animation of the boss's skill, and for some
// skills a split of the damage over several hits in quick succession while the area moves.
#include <initializer_list>
#include <string>

#include "battle/effects/C_MON_SKILL.h"

class C_MON_SKILL_02 : public C_MON_SKILL {
public:
    void setSkill(float damage) override { m_dDamage = damage; }
    void setSkill(float damage, eng::Sprite* sprite) override;
    void setSkill(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position, float delay,
                  int hitMode, bool isRect, float width, float height, float diameter, bool facingRight) override;
    void setDelete() override;
    void collison() override;
    // One further hit of a split skill (the rushing ones move the area first).
    void setAttackAdd();
    // Hides the impact animation.
    void setViewClose();

private:
    // The row of the strike table for the stored id and hit type.
    void strikeByTable();
    // The impact skeleton at (hit box x + dx, y), scaled (sx, sy), mirrored when the row says so
    // and the area faces right.
    void effect(const std::string& path, const std::string& animation, bool loop, float sx, float sy, float dx,
                float y, bool top, bool mirrors);
    // The damage split over n hits, the first now and the others after the given waits.
    void splitHits(int n, std::initializer_list<float> waits);
    void logBoxX();
};
