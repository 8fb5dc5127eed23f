#pragma once
// The warrior skills' short-lived damage area: for 0.9 s it strikes every monster near its box, every frame.
#include "battle/effects/C_BULLET.h"

class C_BULLET_03 : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;
    // Cast by an arena opponent: the area strikes the hero side instead of the monsters.
    void setStrikesHeroSide(bool b) { m_isHeroSide = b; }
    bool strikesHeroSide() const { return m_isHeroSide; }

private:
    bool m_isHeroSide = false;
};
