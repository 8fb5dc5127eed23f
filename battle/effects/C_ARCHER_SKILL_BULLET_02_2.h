#pragma once
// The arrows of archer skill 4 (projectile type 20021) that fall from above and, where they find
// no monster, lie on the ground as mines: a lying arrow strikes the first monster that comes
// within its wider reach, or vanishes when its 5 s are out. Each strikes once.
#include "battle/effects/C_ARCHER_ARROW.h"

class C_ARCHER_SKILL_BULLET_02_2 : public C_ARCHER_ARROW {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setHitAnimation() override;
    // The arrow lying on the ground.
    void setIdle();
    bool isLanded() const { return m_isLanded; }

private:
    bool m_isLanded = false;
};
