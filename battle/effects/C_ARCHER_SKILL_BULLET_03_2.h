#pragma once
// The homing arrow of archer skill 8 (projectile type 20032): it hunts a random monster, takes a
// new random one after each of its five strikes, vanishes from view (but can still strike) when
// its prey dies or is removed, and ends when no monster is left or after 3 s. It never ends at
// the ground.
#include "battle/effects/C_ARCHER_ARROW.h"
#include "battle/units/C_UNIT_HANDLE.h"

class C_ARCHER_SKILL_BULLET_03_2 : public C_ARCHER_ARROW {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setHitAnimation() override;
    C_UNIT* getTarget() const { return m_target.get(); }

private:
    // A drawn prey; none (the registry may give none while monsters live) means draw again.
    void hunt(C_UNIT* prey);

    C_UNIT_HANDLE m_target;
    bool m_hasTarget = false;
};
