#pragma once
// The player's pet in battle (type code 4 of the unit registry): invulnerable, it follows the
// hero and, with a monster in range, aims for a second and shoots it about every two seconds.
// Its attack comes from the pet's level and the runes' pet-attack option.
#include "battle/units/C_COMPANION_UNIT.h"

class C_PET_01 : public C_COMPANION_UNIT {
public:
    C_PET_01() = default;

    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    // The battle scenes pass the selected pet number, type code 4, Rect(0, 0, 40, 30), ranged and
    // the range in f3 (140 in the stage scene).
    void setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int petNum, int level, int third, int typeCode,
                 int fifth, eng::Rect hitRect, float f1, float f2, bool ranged, float range, float f4) override;
    bool setSkillAttack(eng::Node* layer, int skill, float value) override;
    using C_COMPANION_UNIT::setSkillAttack;
    void setPotion(int potion) override;
    // One shot at the held target; pets above 4 never shoot.
    void setBulletAttack(int petNum) override;
    // Angle in radians from one point to another.
    static float getAngle(eng::Vec2 from, eng::Vec2 to);

    float searchTime = 1.0f;
    float runTime = 0;

private:
    // Inside the window's width, as the automatic fights' field reads it.
    bool shown();
};
