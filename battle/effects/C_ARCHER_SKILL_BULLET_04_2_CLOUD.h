#pragma once
// The cloud an archer skill-11 shot leaves where it ends (projectile type 20041): it stays where
// it was put and strikes every monster (or lobby NPC) inside it with a fifth of its attack every
// 0.5 s, for 5 s.
#include "battle/effects/C_BULLET.h"

class C_ARCHER_SKILL_BULLET_04_2_CLOUD : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    float getLifeTime() const { return m_fLifeTime; }

private:
    float m_fStrikeTime = 0.5f;
};
